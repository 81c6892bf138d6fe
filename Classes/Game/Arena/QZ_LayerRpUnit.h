// One row of the king contest's live list and history: a fight or a separator.
#pragma once

#include "Game/Arena/KingReplayRow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

class QZ_KingFightUnit;
namespace engine {
class LayoutAnimationManager;
}

// A fight (or the size probe, without an entry) reads "obj_king_rp_unit": "10000589" with both
// names, "10000590" with the winner; a new fight plays "Default Timeline" once. A separator reads
// "obj_king_rp_unit<type>" and shows its text in "m_pFighter". The row keeps its fight.
class QZ_LayerRpUnit : public KingReplayRow, public engine::SelectorResolver {
public:
    static QZ_LayerRpUnit* create(engine::Ref* entry);
    ~QZ_LayerRpUnit() override;
    QZ_DECLARE_LAYOUT_BINDING();
    // Removes every child and builds the row again for the entry.
    void reset(engine::Ref* entry);
    void structData(QZ_KingFightUnit* fight, engine::LayoutAnimationManager* manager);
    void onClickReport(engine::Ref* sender, unsigned int event);
    QZ_KingFightUnit* getFight() const { return m_fight; }

private:
    QZ_LayerRpUnit() = default;
    using QZ_LayerWindow::init;
    bool init(engine::Ref* entry);
    void build(engine::Ref* entry);

    QZ_KingFightUnit* m_fight = nullptr;  // retained
};
