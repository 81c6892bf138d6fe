// One member of a three-versus-three squad.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
class Sprite;
}
struct p_team_member;

// Layout "obj_3v3_enemyunit" (enemy layout flag set) or "obj_3v3_myteamunit": name, level, short
// fight power, the title's face and the beaten mark. Compare shows another player's line-up; on
// the player's own unit it does nothing. The unit's menu lets touches through to the screen.
class QZ_TVTNodeItem : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static QZ_TVTNodeItem* create(const p_team_member& member, uint8_t enemyLayout, bool beaten);
    ~QZ_TVTNodeItem() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onResetWnd() override {}
    uint32_t getRoleID() const { return m_roleID; }
    void onCompareClick(engine::Ref* sender);

private:
    QZ_TVTNodeItem() = default;
    using QZ_LayerWindow::init;
    bool init(const p_team_member& member, uint8_t enemyLayout, bool beaten);

    uint32_t m_roleID = 0;
    engine::Sprite* m_pIconFrame = nullptr;
    engine::Sprite* m_pItemIcon = nullptr;
    engine::LabelTTF* m_pRoleName = nullptr;
    engine::LabelTTF* m_pRoleLevel = nullptr;
    engine::LabelTTF* m_pRolePower = nullptr;
    engine::Node* m_pNodeIsDead = nullptr;
};
