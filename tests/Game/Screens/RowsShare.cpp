// Rows of the sharing screens (Classes/SinaWeibo, Classes/Common).
#include "Common/QZ_LayerWebChatInvite.h"
#include "ScreenTable.h"
#include "SinaWeibo/QZ_LayerWeiboBand.h"
#include "SinaWeibo/QZ_LayerWeiboShare.h"
#include "SinaWeibo/QZ_NodeUnitWeibo.h"

namespace screentest {

// Presses that leave the game are expected as "shell" followed by the manager and its method,
// while "hidden" stands for a button that the freshly built node does not show.
QZ_SCREEN_ROWS(share) = {
    {"QZ_LayerWeiboShare", "", [](Ctx& c) {
         // The text is set before the push, so the screen already holds it when onConfirmClicked
         // is pressed and passes on to the shell.
         auto* s = QZ_LayerWeiboShare::create();
         s->setString("share text", "1300");
         return c.push(s); },
        "onConfirmClicked: shell WeChatSDkManager.sendText\n"
        "onBackClicked: -QZ_LayerWeiboShare\n", 3.5f},
    {"QZ_LayerWeiboBand", "", [](Ctx& c) { return c.add(QZ_LayerWeiboBand::create()); },
        "onSinaClick: -QZ_LayerWeiboBand, shell WeiboManager.loginSina\n"
        "onTcClick: -QZ_LayerWeiboBand, shell WeiboManager.login\n"
        "onCloseClick: -QZ_LayerWeiboBand\n"},
    {"QZ_NodeUnitWeibo", "", [](Ctx& c) { return c.add(QZ_NodeUnitWeibo::create()); },
        "onSinaLoginClick: shell WeiboManager.loginSina\n"
        "onTCLoginClick: shell WeiboManager.login\n"
        "onLogOutClick: hidden\n"
        "onSinaReLoginClick: hidden\n"
        "onTCReLoginClick: hidden\n"},
    {"QZ_LayerWebChatInvite", "", [](Ctx& c) { return c.push(QZ_LayerWebChatInvite::create()); },
        "(no selectors)\n"},
};

// An entry pairs a class that has no row here with the reason for it; the reason should lead to
// the rows that cover it.
QZ_SCREEN_OMISSIONS(share) = {
    {"QZ_SDKManager", "names the platform's login layouts for the login screens, which read them and have their rows"},
};

}  // namespace screentest
