// One row of the emperor contest's live panel and replay list: a fight or a separator.
#pragma once

#include "Game/Arena/KingReplayRow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

class QZ_EmperorLiveData;
namespace engine {
class LayoutAnimationManager;
}

// A fight (or the size probe, without a record) reads "obj_king_rp_unit": "10000252" with both
// names, "10000253" with the winner; a new fight plays "Default Timeline" once. A separator reads
// "obj_king_rp_unit<type>" with its text. The row keeps its fight.
class QZ_NodeEmperorRpUnit : public KingReplayRow, public engine::SelectorResolver {
public:
    static QZ_NodeEmperorRpUnit* create(engine::Ref* record);
    ~QZ_NodeEmperorRpUnit() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void structData(QZ_EmperorLiveData* record, engine::LayoutAnimationManager* manager);
    void onClickReport(engine::Ref* sender, unsigned int event);

private:
    QZ_NodeEmperorRpUnit() = default;
    using QZ_LayerWindow::init;
    bool init(engine::Ref* record);

    QZ_EmperorLiveData* m_record = nullptr;  // retained
};
