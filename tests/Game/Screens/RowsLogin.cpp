// Rows of the login road's screens and the settings units (Classes/Game/Login).
#include "Game/Login/QZ_LayerAccoutManager.h"
#include "Game/Login/QZ_LayerFirstLogin.h"
#include "Game/Login/QZ_LayerGerBuyConfirm.h"
#include "Game/Login/QZ_LayerIdentify.h"
#include "Game/Login/QZ_LayerIdentifySuccess.h"
#include "Game/Login/QZ_LayerSettingMain.h"
#include "Game/Login/QZ_LayerVersionCheck.h"
#include "Game/Login/QZ_LoginNotice.h"
#include "Game/Login/QZ_NodeServerInfo.h"
#include "Game/Login/QZ_NodeUnit91.h"
#include "Game/Login/QZ_NodeUnitCode.h"
#include "Game/Login/QZ_NodeUnitFAQ.h"
#include "Game/Login/QZ_NodeUnitLock.h"
#include "Game/Login/QZ_NodeUnitLogout.h"
#include "Game/Login/QZ_NodeUnitMusic.h"
#include "Game/Login/QZ_NodeUnitPhoneNumber.h"
#include "Game/Login/QZ_NodeUnitRegist.h"
#include "Game/Login/QZ_SceneInitGer.h"
#include "Game/Login/QZ_SceneLogin.h"
#include "Game/Login/QZ_SceneLoginBackground.h"
#include "Game/Login/QZ_SceneReconnect.h"
#include "Game/Login/QZ_SceneRegist.h"
#include "Game/Login/QZ_SceneRoleCreate.h"
#include "Game/Login/QZ_SceneServerList.h"
#include "Game/Login/QZ_SceneStart.h"
#include "Game/Login/QZ_SceneStory.h"
#include "Game/Login/QZ_ServerList.h"
#include "ScreenTable.h"
#include "engine/MenuItem.h"
#include "engine/Scene.h"

namespace screentest {
namespace {
// "ccbfiles/gui_login_login.ccbi" serves the account login layer and the account manager; each
// resolves only its own selectors.
const char* const kLoginLayer = "QZ_SceneLogin: onLoginClicked onRegistClicked";
// Pairs with the list above: the QZ_SceneLogin row passes this one as its last field, and the
// three QZ_LayerAccoutManager rows pass the other. A selector named here is expected in that row
// as belonging to the other class, not with an outcome of its own. For example, onCommitClicked
// reads "QZ_LayerAccoutManager's" in the QZ_SceneLogin row, while onLoginClicked shows its own
// message and confirm. The eight names here and the two above make up the ten lines of each such
// row. The two literals join into one string, so the space after onFilledAccountClick must stay or
// two names would run together.
const char* const kAccountManager =
    "QZ_LayerAccoutManager: onExistAccountLogin onNewAccountRegist onChangePassword onFilledAccountClick "
    "onCommitClicked onChangeAffirmClicked onReturnBack onBackClicked";
// The first-general choice with the confirm popup of one of its four generals over it.
engine::Node* buyConfirm(Ctx& c, int button) {
    // The owner comes first because the popup's create takes it as its second argument. The popup
    // is built directly, not through a click on the choice screen, so a change in that screen's
    // click handling shows in the QZ_SceneInitGer row and not in the four rows that use this
    // helper.
    auto* owner = QZ_SceneInitGer::create();
    // Added before the popup so that the choice screen is already in place beneath it, the same
    // order as when one of the onClick selectors of QZ_SceneInitGer opens the popup.
    c.add(owner);
    // The popup is the node handed back, not its owner, so the rows list the popup's two
    // selectors, onGerBuyClick and onGerBuyCancle, and none of the choice screen's five. The rows
    // pass button 1 to 4, one for each general, and expect the same outcome from all four.
    return c.add(QZ_LayerGerBuyConfirm::create(button, owner));
}
}  // namespace

// A row gives the class, a label, a builder that puts the screen up and returns its node, and the
// expected text with one line per selector. Class and label together tell rows apart, as with
// QZ_SceneStory 1 and 2. A selector that occurs twice in one layout gets a numbered second line:
// QZ_LayerFirstLogin expects onLoginClicked hidden but onLoginClicked#2 calling the shell. Fields
// are positional, so the four rows that name another class's selectors must also write out the
// 1.5f before them. Text must match the outcomes in order, so a changed handler means editing its
// line here.
QZ_SCREEN_ROWS(login) = {
    {"QZ_SceneStart", "", [](Ctx& c) { return c.add(QZ_SceneStart::create()); },
        "(no selectors)\n"},
    {"QZ_SceneStory", "1", [](Ctx& c) { return c.add(QZ_SceneStory::create(1)); },
        "(no selectors)\n"},
    {"QZ_SceneStory", "2", [](Ctx& c) { return c.add(QZ_SceneStory::create(2)); },
        "(no selectors)\n"},
    {"QZ_SceneLoginBackground", "", [](Ctx& c) { return c.add(QZ_SceneLoginBackground::create()); },
        "(no selectors)\n"},
    {"QZ_LayerVersionCheck", "", [](Ctx& c) -> engine::Node* {
         // The pointer keeps its own class here because the wait below calls getInitButton on it.
         // The builder's declared return type then turns it into the engine::Node pointer that the
         // table works with, instead of letting the lambda's type follow from the return
         // statement.
         auto* check = QZ_LayerVersionCheck::create();
         // The layer goes into the context before the wait, since the wait steps the running
         // context until the layer's own version check has failed. The test looks for the button
         // first and asks isEnabled only when there is one, because && stops at a null pointer. It
         // runs again at each step, so it must stay free of side effects.
         c.add(check);
         // No update server answers: the retry button comes on with the failure.
         c.stepUntil([check] { return check->getInitButton() && check->getInitButton()->isEnabled(); }, 20);
         // Returned only after the wait, so the row meets the layer in its failed state with the
         // retry button on. Returning the result of c.add straight away, as most rows do, would
         // hand over the layer while the check is still under way, and the expected onInitClicked
         // line is written for the later state.
         return check; },
        "onInitClicked: ran\n"},
    {"QZ_LayerFirstLogin", "", [](Ctx& c) { return c.add(QZ_LayerFirstLogin::create()); },
        "onClickInputAccount: hidden\n"
        "onLoginClicked: hidden\n"
        "onClickInputAccountGuest: hidden\n"
        "onClickServerList: hidden\n"
        "onClickServerList#2: hidden\n"
        "onLoginClicked#2: shell MISDKManager.gologin\n"},
    {"QZ_LayerFirstLogin", "second", [](Ctx& c) { return c.add(QZ_LayerFirstLogin::create2()); },
        "onClickInputAccount: hidden\n"
        "onLoginClicked: hidden\n"
        "onClickInputAccountGuest: hidden\n"
        "onClickServerList: hidden\n"
        "onClickServerList#2: hidden\n"
        "onLoginClicked#2: shell MISDKManager.gologin\n"},
    {"QZ_SceneServerList", "", [](Ctx& c) { return c.add(QZ_SceneServerList::create()); },
        "(no selectors)\n"},
    {"QZ_NodeServerInfo", "", [](Ctx& c) { return c.add(QZ_NodeServerInfo::create("zone1", "A", 1, 1)); },
        "onZoneNodeClick: ran\n"},
    {"QZ_LayerAccoutManager", "login", [](Ctx& c) { return c.add(QZ_LayerAccoutManager::create(0)); },
        "onExistAccountLogin: ran\n"
        "onNewAccountRegist: ran\n"
        "onChangePassword: ran\n"
        "onFilledAccountClick: removeALLMessage, confirm(|10000013|10000014)\n"
        "onCommitClicked: hidden\n"
        "onChangeAffirmClicked: hidden\n"
        "onLoginClicked: QZ_SceneLogin's\n"
        "onRegistClicked: QZ_SceneLogin's\n"
        "onReturnBack: -QZ_LayerAccoutManager\n"
        "onBackClicked: -QZ_LayerAccoutManager\n", 1.5f, kLoginLayer},
    {"QZ_LayerAccoutManager", "register", [](Ctx& c) { return c.add(QZ_LayerAccoutManager::create(1)); },
        "onExistAccountLogin: ran\n"
        "onNewAccountRegist: ran\n"
        "onChangePassword: ran\n"
        "onFilledAccountClick: hidden\n"
        "onCommitClicked: removeALLMessage, confirm(|10000016|10000014)\n"
        "onChangeAffirmClicked: hidden\n"
        "onLoginClicked: QZ_SceneLogin's\n"
        "onRegistClicked: QZ_SceneLogin's\n"
        "onReturnBack: -QZ_LayerAccoutManager\n"
        "onBackClicked: -QZ_LayerAccoutManager\n", 1.5f, kLoginLayer},
    {"QZ_LayerAccoutManager", "password", [](Ctx& c) { return c.add(QZ_LayerAccoutManager::create(2)); },
        "onExistAccountLogin: ran\n"
        "onNewAccountRegist: ran\n"
        "onChangePassword: ran\n"
        "onFilledAccountClick: hidden\n"
        "onCommitClicked: hidden\n"
        "onChangeAffirmClicked: removeALLMessage, confirm(|10000013|10000014)\n"
        "onLoginClicked: QZ_SceneLogin's\n"
        "onRegistClicked: QZ_SceneLogin's\n"
        "onReturnBack: -QZ_LayerAccoutManager\n"
        "onBackClicked: -QZ_LayerAccoutManager\n", 1.5f, kLoginLayer},
    {"QZ_SceneLogin", "", [](Ctx& c) { return c.add(QZ_SceneLogin::create()); },
        "onExistAccountLogin: QZ_LayerAccoutManager's\n"
        "onNewAccountRegist: QZ_LayerAccoutManager's\n"
        "onChangePassword: QZ_LayerAccoutManager's\n"
        "onFilledAccountClick: QZ_LayerAccoutManager's\n"
        "onCommitClicked: QZ_LayerAccoutManager's\n"
        "onChangeAffirmClicked: QZ_LayerAccoutManager's\n"
        "onLoginClicked: removeALLMessage, confirm(|30000434|30000425)\n"
        "onRegistClicked: +QZ_SceneRegist, -QZ_SceneLogin\n"
        "onReturnBack: QZ_LayerAccoutManager's\n"
        "onBackClicked: QZ_LayerAccoutManager's\n", 1.5f, kAccountManager},
    {"QZ_SceneRegist", "bind", [](Ctx& c) { return c.add(QZ_SceneRegist::create(105)); },
        "onCommitClicked: removeALLMessage, confirm(|30000435|30000425)\n"
        "onBackClicked: -QZ_SceneRegist\n"},
    {"QZ_SceneRegist", "new", [](Ctx& c) { return c.add(QZ_SceneRegist::create()); },
        "onCommitClicked: removeALLMessage, confirm(|30000435|30000425)\n"
        "onBackClicked: +QZ_SceneLogin, -QZ_SceneRegist\n"},
    {"QZ_LayerIdentify", "", [](Ctx& c) { return c.add(QZ_LayerIdentify::create()); },
        "onIdentifyClick: toast(90000233)\n"},
    {"QZ_LayerIdentifySuccess", "", [](Ctx& c) { return c.add(QZ_LayerIdentifySuccess::create()); },
        "onConfirmClick: -QZ_LayerIdentifySuccess\n"},
    {"QZ_SceneRoleCreate", "", [](Ctx& c) { return c.add(QZ_SceneRoleCreate::create()); },
        "onMaleClicked: ran\n"
        "onFemaleClicked: ran\n"
        "onRandomClicked: ran\n"
        "onCommitClicked: send 10003, removeALLMessage, wait(10)\n"},
    {"QZ_SceneRoleCreate", "code", [](Ctx& c) {
         // The flag lives in the server list's shared instance and not in the screen, so it is set
         // through getInstance and ahead of create. A screen built first could read the old value
         // while it lays itself out. The plain row above leaves the flag alone, which is the
         // difference between the two rows.
         QZ_ServerList::getInstance()->setIsShowCode(1);
         // The expected text is the same as in the plain row: the code variant changes what is set
         // up, not what the four selectors do. onCommitClicked still sends 10003 and waits with
         // 10, so a change to that request has to be made in both rows.
         return c.add(QZ_SceneRoleCreate::create()); },
        "onMaleClicked: ran\n"
        "onFemaleClicked: ran\n"
        "onRandomClicked: ran\n"
        "onCommitClicked: send 10003, removeALLMessage, wait(10)\n"},
    {"QZ_SceneInitGer", "", [](Ctx& c) { return c.add(QZ_SceneInitGer::create()); },
        "onClickOne: +QZ_LayerGerBuyConfirm\n"
        "onClickTwo: +QZ_LayerGerBuyConfirm\n"
        "onClickThree: +QZ_LayerGerBuyConfirm\n"
        "onClickFour: +QZ_LayerGerBuyConfirm\n"
        "onCommitClicked: ran\n"},
    {"QZ_LayerGerBuyConfirm", "1", [](Ctx& c) { return buyConfirm(c, 1); },
        "onGerBuyClick: -QZ_LayerGerBuyConfirm, send 10182, removeALLMessage, wait(999), removeALLMessage, wait(5)\n"
        "onGerBuyCancle: -QZ_LayerGerBuyConfirm\n"},
    {"QZ_LayerGerBuyConfirm", "2", [](Ctx& c) { return buyConfirm(c, 2); },
        "onGerBuyClick: -QZ_LayerGerBuyConfirm, send 10182, removeALLMessage, wait(999), removeALLMessage, wait(5)\n"
        "onGerBuyCancle: -QZ_LayerGerBuyConfirm\n"},
    {"QZ_LayerGerBuyConfirm", "3", [](Ctx& c) { return buyConfirm(c, 3); },
        "onGerBuyClick: -QZ_LayerGerBuyConfirm, send 10182, removeALLMessage, wait(999), removeALLMessage, wait(5)\n"
        "onGerBuyCancle: -QZ_LayerGerBuyConfirm\n"},
    {"QZ_LayerGerBuyConfirm", "4", [](Ctx& c) { return buyConfirm(c, 4); },
        "onGerBuyClick: -QZ_LayerGerBuyConfirm, send 10182, removeALLMessage, wait(999), removeALLMessage, wait(5)\n"
        "onGerBuyCancle: -QZ_LayerGerBuyConfirm\n"},
    {"QZ_LoginNotice", "", [](Ctx& c) { return c.add(QZ_LoginNotice::create()); },
        "onClickEnterGame: +QZ_SceneMain, +QZ_LayerChatMain, -QZ_LoginNotice, scene QZ_SceneMain, send 11901, send 15901, send 15604, shell MISDKManager.showFlow\n"},
    {"QZ_SceneReconnect", "", [](Ctx& c) { return c.add(QZ_SceneReconnect::create()); },
        "(no selectors)\n"},
    {"QZ_LayerSettingMain", "", [](Ctx& c) { return c.push(QZ_LayerSettingMain::create()); },
        "onSoldClick: ran\n"},
    {"QZ_NodeUnit91", "", [](Ctx& c) { return c.add(QZ_NodeUnit91::create()); },
        "on91AppClick: shell MISDKManager.openBBS\n"
        "onBBSClick: shell MISDKManager.openBBS\n"},
    {"QZ_NodeUnitCode", "", [](Ctx& c) { return c.add(QZ_NodeUnitCode::create()); },
        "onCodeRewardClick: editbox(30000573|30000574|30000369)\n"},
    {"QZ_NodeUnitFAQ", "", [](Ctx& c) { return c.add(QZ_NodeUnitFAQ::create()); },
        "onFAQClick: shell MISDKManager.openBBS\n"},
    {"QZ_NodeUnitLock", "", [](Ctx& c) { return c.add(QZ_NodeUnitLock::create()); },
        "onTimeTipOpenClick: send 10150, removeALLMessage, wait(600)\n"
        "onTimeTipCloseClick: hidden\n"
        "onLockScreenOpenClick: shell WeiboManager.lockSceen\n"
        "onLockScreenCloseClick: shell WeiboManager.lockSceen\n"},
    {"QZ_NodeUnitLogout", "", [](Ctx& c) { return c.add(QZ_NodeUnitLogout::create()); },
        "onUNRegistClick: +QZ_SceneLoginBackground, -QZ_NodeUnitLogout, scene QZ_SceneLoginBackground, removeALLMessage, wait(60), removeALLMessage, wait(15), removeALLMessage, toast(10000002), shell MISDKManager.logout, shell JavaToCppHelper.getVersion, shell JavaToCppHelper.getProjectID, shell JavaToCppHelper.getProductName\n"},
    {"QZ_NodeUnitMusic", "", [](Ctx& c) { return c.add(QZ_NodeUnitMusic::create()); },
        "onMusicOnClick: hidden\n"
        "onMusicOffClick: ran\n"
        "onSoundOnClick: hidden\n"
        "onSoundOffClick: ran\n"},
    {"QZ_NodeUnitPhoneNumber", "", [](Ctx& c) { return c.add(QZ_NodeUnitPhoneNumber::create()); },
        "onShowPicClick: editbox(50000146|30000574|30000369)\n"},
    {"QZ_NodeUnitRegist", "", [](Ctx& c) { return c.add(QZ_NodeUnitRegist::create()); },
        "onRegistClick: ran\n"},
};

// Names a class that has no row above, with the reason as text. The base has no layout of its own
// to show, and the eight QZ_NodeUnit rows each build a concrete unit through its own create. A new
// settings unit therefore belongs in the rows, not here. If a class listed here gains a row, its
// entry should go.
QZ_SCREEN_OMISSIONS(login) = {
    {"QZ_NodeSettingUnit", "the base of the settings units: each unit names its layout and has its own row"},
};

}  // namespace screentest
