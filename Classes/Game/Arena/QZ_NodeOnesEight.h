// One row of the cross-server contest's last-eight history: both players, power and wins.
#pragma once

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

class QZ_OnesRec;
class QZ_OnesRole;
namespace engine {
class LabelTTF;
}

// Layout "obj_king_rp_unit7": a player "name[server]" (the name alone for an unknown server),
// "30000611" with the formatted power and the wins; a bye shows "--" three times.
class QZ_NodeOnesEight : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static QZ_NodeOnesEight* create(QZ_OnesRec* record);
    ~QZ_NodeOnesEight() override;
    QZ_DECLARE_LAYOUT_BINDING();
    engine::Size getUnitSize() const;

private:
    QZ_NodeOnesEight() = default;
    using QZ_LayerWindow::init;
    bool init(QZ_OnesRec* record);
    static void fill(const QZ_OnesRole* role, engine::LabelTTF* name, engine::LabelTTF* power, engine::LabelTTF* score);

    engine::Node* m_cellSize = nullptr;
    engine::LabelTTF* m_pRoleOne = nullptr;
    engine::LabelTTF* m_pOnePower = nullptr;
    engine::LabelTTF* m_pOneScore = nullptr;
    engine::LabelTTF* m_pRoleTwo = nullptr;
    engine::LabelTTF* m_pTwoPower = nullptr;
    engine::LabelTTF* m_pTwoScore = nullptr;
};
