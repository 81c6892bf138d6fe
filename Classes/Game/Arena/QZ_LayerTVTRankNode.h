// One row of the three-versus-three ranking.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
class Sprite;
}
struct p_teampvp_rank;

// Layout "obj_3v3_rank"; filled once from its entry (none: the layout only). The compare button
// shows another player's line-up and is hidden on the player's own row.
class QZ_LayerTVTRankNode : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static QZ_LayerTVTRankNode* create(const p_teampvp_rank* entry);
    ~QZ_LayerTVTRankNode() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onResetWnd() override {}
    uint32_t getRoleID() const { return m_roleID; }

private:
    QZ_LayerTVTRankNode() = default;
    using QZ_LayerWindow::init;
    bool init(const p_teampvp_rank* entry);
    void onCompareClick(engine::Ref* sender);

    uint32_t m_roleID = 0;
    engine::Sprite* m_pIconFrame = nullptr;
    engine::Sprite* m_pItemIcon = nullptr;
    engine::LabelTTF* m_pRoleName = nullptr;
    engine::LabelTTF* m_pRolePower = nullptr;
    engine::LabelTTF* m_pRoleScore = nullptr;
    engine::LabelTTF* m_pRoleRank = nullptr;
    engine::Node* m_pNodeCheck = nullptr;
};
