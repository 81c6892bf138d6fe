// The mining-invitation tip of the main layer: shown while invitations wait; a click asks for the
// invitation list (the main layer opens it when 13721 comes).
#pragma once

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
}

// Layout "ccbfiles/obj_mining_chat.ccbi". Clicks send 13720 once until 13721 arrives; 13719, 13721
// and "mine_msg_iv_list" redraw it.
class QZ_NodeMineInviteTip : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/obj_mining_chat.ccbi";
    static constexpr int kTag = 1001;

    static QZ_NodeMineInviteTip* create();
    ~QZ_NodeMineInviteTip() override;
    bool init() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void onResetWnd() override;
    void onServerMsgRecv(engine::Node* node, void* data);
    void onInviteListNotice(engine::Ref* object);
    void onMineInviteClick(engine::Ref* sender);
    bool isReady() const { return m_ready; }

private:
    QZ_NodeMineInviteTip() = default;

    bool m_ready = true;
    engine::Node* m_pNodeNum = nullptr;
    engine::LabelTTF* m_pInviteNum = nullptr;
};
