// The invitation screen: the own code, the inviter's code entry, the invite count, the invitee
// list and the shares of the code.
#pragma once

#include <cstdint>
#include <string>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "Game/UI/QZ_MessageEditDeleate.h"
#include "engine/SelectorResolver.h"

class ReplyReader;
namespace engine {
class LabelTTF;
class ScrollView;
}

// Layout "ccbfiles/gui_invent_help.ccbi" with "ccbfiles/obj_invent_content.ccbi" scrolled inside
// "m_pScrollView". Registered for 11802, 11821 and 11831 (the role data reads 11802 first). Made
// with the chat-app share manager's popup link cleared, so a share from here is the manager's.
class QZ_LayerInviteHelp : public QZ_LayerWindow, public engine::SelectorResolver, public QZ_MessageEditDeleate {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_invent_help.ccbi";
    static constexpr const char* kContentLayout = "ccbfiles/obj_invent_content.ccbi";

    static QZ_LayerInviteHelp* create();
    ~QZ_LayerInviteHelp() override;
    bool init() override;
    QZ_DECLARE_LAYOUT_BINDING();

    // The edit box's text: the inviter's code.
    void setString(const char* text) override;

    // Six base-36 digits of the role id, the lowest first; 'z' fills once the id is spent, higher
    // digits are dropped.
    static std::string getSelfCode(uint32_t roleId);
    // 11820: string code; refused locally when empty ("10000693") or the own code ("10000713").
    void cs_invite_input_invite_code(const std::string& code);
    // 11830, no fields.
    void cs_invite_list();
    // The share text of the variant (0 SMS and chat app, 1 microblog) filled with the server's
    // number, its name and the own code; kept as the last share text.
    const std::string& buildShareText(int variant);
    const std::string& getShareText() const { return m_shareText; }

    void onResetWnd() override;
    void onServerMsgRecv(engine::Node* node, void* data);

    void onCloseClicked(engine::Ref* sender);
    void onWeiBoSendClick(engine::Ref* sender, unsigned int event);
    void onInputCodeClick(engine::Ref* sender, unsigned int event);
    void onInvateRecordClick(engine::Ref* sender, unsigned int event);
    void onSMSSendClick(engine::Ref* sender, unsigned int event);
    void onWeiChatClicked(engine::Ref* sender, unsigned int event);
    void onWebChatFriendClick(engine::Ref* sender, unsigned int event);
    void onWebChatGroupClick(engine::Ref* sender, unsigned int event);
    // The microblog confirmation: the last share text to the chat app's group.
    void onWeiBoConfirmed(engine::Ref* sender);

    engine::LabelTTF* getIsGet() const { return m_pIsGet; }
    engine::Node* getNodeWebChat() const { return m_pNodeWebChat; }
    engine::LabelTTF* getCodeLabel() const { return m_pFXCode; }

private:
    QZ_LayerInviteHelp();
    void sc_invite_input_invite_code(ReplyReader& r);
    void sc_invite_list(ReplyReader& r);
    void showInviteCount();
    void showShareLabel();

    std::string m_shareText;
    engine::ScrollView* m_scroll = nullptr;
    engine::Node* m_pScrollView = nullptr;
    engine::Node* cellSize = nullptr;
    engine::Node* m_pNodeISGet = nullptr;
    engine::LabelTTF* m_pHasInviteNum = nullptr;
    engine::Node* m_pNodeInvite1 = nullptr;
    engine::Node* m_pNodeInvite2 = nullptr;
    engine::LabelTTF* m_pFXCode = nullptr;
    engine::LabelTTF* m_pFXInviter = nullptr;
    engine::Node* m_pNodeWebChat = nullptr;
    engine::LabelTTF* m_pIsGet = nullptr;
};
