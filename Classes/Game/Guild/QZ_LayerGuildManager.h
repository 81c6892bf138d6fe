// The guild's management popup: join requests, leaving, disbanding, the ranking and the info.
#pragma once

#include <string>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class Control;
class Menu;
}

// Layout "ccbfiles/gui_coalition_manage_01.ccbi" over the guild popups' dimmed backdrop; pushed
// as a child of the hub. The request and disband buttons show by the player's rights. Every leave
// prompt's first button leaves the guild (13223). Registered for 13251 while it lives: the
// permissions arriving again close it (the hub redraws).
class QZ_LayerGuildManager : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_coalition_manage_01.ccbi";

    static QZ_LayerGuildManager* create();
    QZ_LayerGuildManager();
    ~QZ_LayerGuildManager() override;
    QZ_DECLARE_LAYOUT_BINDING();

    bool init() override;
    void onResetWnd() override;

    void onTeamRankClicked(engine::Ref* sender, unsigned int controlEvent);
    void onTeamCodeClicked(engine::Ref* sender, unsigned int controlEvent);
    void onTeamNumberClicked(engine::Ref* sender, unsigned int controlEvent);
    void onCannelFamily(engine::Ref* sender, unsigned int controlEvent);
    void outGuild(engine::Ref* sender, unsigned int controlEvent);
    void onCloseClick(engine::Ref* sender);
    void onServerMsgRecv(engine::Node* node, void* response);

private:
    // A two-button prompt of the text key whose first button leaves the guild.
    void askToLeave(const char* textKey);
    void onLeaveConfirmed(engine::Ref* sender);

    engine::Control* m_pNodeGuildRank = nullptr;
    engine::Control* m_pNodeGuildVerify = nullptr;
    engine::Control* m_pNodeGuildMemberVerify = nullptr;
    engine::Control* m_pNodeGuildLeave = nullptr;
    engine::Control* m_pNodeGuildBreakOut = nullptr;
    engine::Menu* m_pBtnClose = nullptr;
};
