// The management popup of one member: kick, promote, demote, hand the guild over, impeach the owner.
#pragma once

#include <cstdint>
#include <string>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class Control;
class LabelTTF;
class Menu;
}

// Layout "ccbfiles/gui_coalition_manage_02.ccbi" over the guild popups' dimmed backdrop; pushed
// on the member screen from a member row. With M the member's office and P the player's, each
// button is on only when the permissions allow it (see onResetWnd). Registered for 13218, 13220,
// 13242, 13243 (the own guild pushed again: its redraw needs it) and 13265 while it lives.
class QZ_LayerGuildMemberManager : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_coalition_manage_02.ccbi";

    static QZ_LayerGuildMemberManager* create(const std::string& name, uint32_t roleId);
    ~QZ_LayerGuildMemberManager() override;
    QZ_DECLARE_LAYOUT_BINDING();

    using QZ_LayerWindow::init;

    virtual bool init(const std::string& name, uint32_t roleId);
    void onResetWnd() override;

    void onKickClicked(engine::Ref* sender, unsigned int controlEvent);
    void onTurnDownClicked(engine::Ref* sender, unsigned int controlEvent);
    void onTurnUpClicked(engine::Ref* sender, unsigned int controlEvent);
    void onTurnOverClicked(engine::Ref* sender, unsigned int controlEvent);
    void onKickClick(engine::Ref* sender, unsigned int controlEvent);
    void onCloseClicked(engine::Ref* sender);
    void onServerMsgRecv(engine::Node* node, void* response);

    const std::string& getMemberName() const { return m_name; }
    uint32_t getMemberRoleID() const { return m_roleId; }

private:
    // The hand-over prompt's first button.
    void onTurnOverConfirmed(engine::Ref* sender);

    std::string m_name;
    uint32_t m_roleId = 0;
    engine::Control* m_pButtonKick = nullptr;
    engine::Control* m_pButtonTurnDown = nullptr;
    engine::Control* m_pButtonTurnUp = nullptr;
    engine::Control* m_pButtonTurnOver = nullptr;
    engine::Control* m_pButtonTurnKick = nullptr;
    engine::LabelTTF* m_pMemberName = nullptr;
    engine::Menu* m_pBtnClose = nullptr;
};
