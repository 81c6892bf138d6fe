// Rows of the main scene, its screens, and the role's and line-up's screens (Classes/Game/Main,
// Role, Team, General).
#include "Game/General/GerData.h"
#include "Game/General/QZ_NodeRebornIntro.h"
#include "Game/Main/QZ_LayerAutoMatic.h"
#include "Game/Main/QZ_LayerHome.h"
#include "Game/Main/QZ_LayerMain.h"
#include "Game/Main/QZ_LayerMap.h"
#include "Game/Main/QZ_LayerRoleInfoHeader.h"
#include "Game/Main/QZ_NodeHome.h"
#include "Game/Main/QZ_SceneMain.h"
#include "Game/Role/QZ_LayerRebornIntro.h"
#include "Game/Role/QZ_LayerRebornMain.h"
#include "Game/Role/QZ_LayerRoleDetail.h"
#include "Game/Role/QZ_LayerRoleLevelUp.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Team/QZ_DataTeamCompare.h"
#include "Game/Team/QZ_NodeTeamCompare.h"
#include "Game/Team/QZ_SceneTeamCompare.h"
#include "ScreenTable.h"
#include "engine/Scene.h"

namespace screentest {
namespace {

// Another player's line-up of two generals.
QZ_DataTeamCompare* otherTeam() {
    // Each call builds a fresh line-up, so a run of the QZ_SceneTeamCompare row never reuses an
    // object that an earlier run's clicks may have altered.
    QZ_DataTeamCompare* t = QZ_DataTeamCompare::create();
    t->setRoleID(42);
    t->setName("Cao");
    t->setRoleLevel(55);
    t->setRoleFightPower(98765);
    // Both generals get type 1001 and differ only in level: i = 0 gives 10 and i = 1 gives 11. A
    // new GerData is created on each pass because the array must hold two distinct objects, not
    // the same one twice. The sum is an int, hence the cast down to uint16_t.
    for (int i = 0; i < 2; ++i) {
        GerData* g = GerData::create();
        g->setGerTypeID(1001);
        g->setGerLevel(static_cast<uint16_t>(10 + i));
        t->getGerArray()->addObject(g);
    }
    return t;
}

// The main scene running; its current screen or the scene's own layer.
QZ_SceneMain* mainScene(Ctx& c) {
    // The order matters: run() has to start the scene before getRunning() is asked for it. Going
    // through getRunning() also gives callers the concrete QZ_SceneMain pointer, which the
    // QZ_LayerMain row needs in order to reach getLayerMain().
    c.run(QZ_SceneMain::scene());
    return QZ_SceneMain::getRunning();
}

}  // namespace

// A row holds the screen's name, a label that tells apart rows of the same screen, a factory, and
// the expected text. The factories are lambdas, so a screen and its state are built when the row
// is run, not when the table is initialised. The expected text is one string made of adjacent
// literals: each selector's line needs its own \n, and a comma may follow only the last literal,
// since an earlier one would split the string into separate initialisers. Effects are listed on
// the selector's line, separated by commas.
QZ_SCREEN_ROWS(main) = {
    {"QZ_SceneMain", "", [](Ctx& c) -> engine::Node* { return mainScene(c); },
        "(no selectors)\n"},
    {"QZ_LayerMain", "", [](Ctx& c) -> engine::Node* {
         // This screen is not created here but taken from the running main scene, because it is
         // that scene's own layer. The expected text therefore describes clicks made with the
         // whole main scene around it.
         QZ_SceneMain* m = mainScene(c);
         // If no main scene is running, the factory yields null instead of dereferencing a null
         // pointer.
         return m ? m->getLayerMain() : nullptr; },
        "onGer1Click: +QZ_LayerGerCommand, -QZ_LayerMain\n"
        "onGer2Click: +QZ_LayerGerCommand, -QZ_LayerMain\n"
        "onGer3Click: +QZ_LayerGerCommand, -QZ_LayerMain\n"
        "onGer4Click: +QZ_LayerGerCommand, -QZ_LayerMain\n"
        "onGer5Click: +QZ_LayerGerCommand, -QZ_LayerMain\n"
        "onGer6Click: +QZ_LayerGerCommand, -QZ_LayerMain\n"
        "onIconClick: disabled\n"
        "onBattleClicked: +QZ_LayerMainCampaign, -QZ_LayerMain\n"
        "onContactClicked: +QZ_LayerMainCampaign, -QZ_LayerMain\n"
        "onHuLaoClicked: +QZ_LayerMainCampaign, -QZ_LayerMain, send 11201\n"
        "onPVPRankClicked: +QZ_LayerPVP, -QZ_LayerMain, send 10801, removeALLMessage, wait(15)\n"
        "onPVPTreasureClicked: +QZ_LayerPVP, -QZ_LayerMain\n"
        "onPVPKingClicked: +QZ_LayerPVP, -QZ_LayerMain\n"
        "onScrollGerClicked: +QZ_NodeGerList, -QZ_LayerMain\n"
        "onScrollEquipClicked: +QZ_LayerListEquip, -QZ_LayerMain\n"
        "onScrollTreasureClicked: +QZ_LayerListTreasure, -QZ_LayerMain\n"
        "onScrollItemClicked: +QZ_LayerListOther, -QZ_LayerMain\n"
        "onScrollFriendClicked: send 11701, removeALLMessage, wait(15)\n"
        "onScrollTeamClicked: send 13205, removeALLMessage, wait(16)\n"
        "onScrollHomeClicked: +QZ_LayerHome, -QZ_LayerMain\n"
        "onScrollGerLetterClicked: +QZ_LayerGerLetters, -QZ_LayerMain\n"
        "onScrollSettingClicked: +QZ_LayerSettingMain, -QZ_LayerMain\n"
        "onActivityClicked: +QZ_LayerActivityEntry, -QZ_LayerMain, send 14701, send 14801, send 13301\n"
        "OnClickOpenAuto: ran\n"
        "onMineInviteClick: send 13720\n"
        "onTitleRewardClicked: +QZ_LayerTitleReward, -QZ_LayerMain\n"
        "OnOldUserReturnClick: hidden\n"
        "onFisrtChargeClick: +QZ_LayerFirstRecharge\n"
        "OnClickSpecial: hidden\n"
        "OnClickMammon: hidden\n"
        "OnChartsClick: hidden\n"
        "OnClickEnhance: ran\n"
        "OnClickWalwere: ran\n"
        "onFactorySystemClicked: hidden\n"
        "onEvolutClick: hidden\n"
        "OnClickExplore: hidden\n"
        "OnClickPrecious: hidden\n"
        "onDailyRewardClicked: +QZ_LayerDailyReward, -QZ_LayerMain, send 11001\n"
        "onLevelRewardClicked: +QZ_LayerLevelReward, -QZ_LayerMain\n"
        "OnClickOpenMission: +QZ_LayerTask, -QZ_LayerMain\n"
        "OnClickAchievement: send 14901, removeALLMessage, wait(30)\n"
        "OnClickSign: hidden\n"
        "OnClickOpenCoin: +QZ_LayerAllEvent, -QZ_LayerMain, send 14701, send 14801, send 13301, send 13301, send 11943, "
        "send 11901, send 14701, send 14801, removeALLMessage\n"},
    {"QZ_LayerRoleInfoHeader", "", [](Ctx& c) { return c.push(QZ_LayerRoleInfoHeader::create()); },
        "onCommitClicked: +QZ_LayerRoleDetail\n"
        "onBuyEnergeClick: removeALLMessage, confirm(30000506|30000507|30000369)\n"
        "onChargeClick: +QZ_SceneMain, +QZ_LayerChatMain, -QZ_LayerRoleInfoHeader, scene QZ_SceneMain, send 11901, send 15901, send 15604, shell MISDKManager.showFlow\n"
        "onTalentClick: ran\n"
        "onPicClick: +QZ_LayerChangePic\n"},
    {"QZ_LayerHome", "", [](Ctx& c) { return c.push(QZ_LayerHome::create()); },
        "onCloseClick: ran\n"},
    {"QZ_NodeHome", "", [](Ctx& c) { return c.push(QZ_NodeHome::create()); },
        "onGerLetterClick: ran\n"
        "onMiningClick: send 13701, removeALLMessage, wait(15)\n"
        "onTerraceClick: ran\n"
        "onAchievementClick: send 14901, removeALLMessage, wait(30)\n"
        "onBountyClick: send 17601, removeALLMessage, wait(5)\n"
        "onBarrackClick: send 17705, send 17711, removeALLMessage, wait(20)\n"
        "onFurnaceClick: send 17705, send 17701, removeALLMessage, wait(20), removeALLMessage, wait(20)\n"},
    {"QZ_LayerMap", "", [](Ctx& c) { return c.add(QZ_LayerMap::create()); },
        "(no selectors)\n"},
    {"QZ_LayerAutoMatic", "", [](Ctx& c) {
         // The array is passed on as a plain pointer. Static storage keeps the eight values alive
         // after the factory returns, so the pointer stays valid while the clicks run; a local
         // array would be gone by then. It is also initialised only once, so a value changed
         // through that pointer would still be changed the next time the factory runs.
         static unsigned long long values[8] = {1, 2, 3, 4, 5, 6, 7, 8};
         return c.push(QZ_LayerAutoMatic::create(values)); },
        "onGoIndexClick: -QZ_LayerAutoMatic\n"
        "onCloseClick: -QZ_LayerAutoMatic\n"},
    {"QZ_LayerRoleDetail", "", [](Ctx& c) { return c.push(QZ_LayerRoleDetail::create()); },
        "onBuyEnergeClick: -QZ_LayerRoleDetail, removeALLMessage, confirm(30000506|30000507|30000369)\n"
        "onChargeClick: +QZ_SceneMain, +QZ_LayerChatMain, -QZ_LayerRoleDetail, scene QZ_SceneMain, send 11901, send 15901, send 15604, shell MISDKManager.showFlow\n"
        "onRebornClick: +QZ_LayerRebornMain, -QZ_LayerRoleDetail\n"
        "onCommitClicked: -QZ_LayerRoleDetail\n"
        "onDetailClicked: ran\n"
        "changeTalentClick: -QZ_LayerRoleDetail\n"
        "changePicClick: +QZ_LayerChangePic\n"},
    {"QZ_LayerRoleLevelUp", "share", [](Ctx& c) { return c.push(QZ_LayerRoleLevelUp::create(29, 10, 50)); },
        "onConfirmClicked: -QZ_LayerRoleLevelUp\n"
        "onShareClick: +QZ_LayerWeiboShare, -QZ_LayerRoleLevelUp\n"},
    {"QZ_LayerRoleLevelUp", "light", [](Ctx& c) {
         // The role's level is set on the shared QZ_RoleData instance, so it has to be in place
         // before the screen is created. Nothing in this row puts the old level back; a row that
         // depends on the level should set it itself.
         QZ_RoleData::getInstance()->setLevel(8);
         // Only the first argument differs from the "share" row: 7 here against 29 there. With 7
         // the expected text has onConfirmClicked alone, while with 29 it also has onShareClick,
         // so the pair of rows covers both forms of the screen.
         return c.push(QZ_LayerRoleLevelUp::create(7, 10, 50)); },
        "onConfirmClicked: -QZ_LayerRoleLevelUp\n"},
    {"QZ_LayerRebornMain", "", [](Ctx& c) { return c.push(QZ_LayerRebornMain::create()); },
        "onRebornClicked: toast(60000240)\n"
        "onIntroClick: +QZ_LayerRebornIntro, -QZ_LayerRebornMain\n"
        "onCloseClick: -QZ_LayerRebornMain\n"},
    {"QZ_LayerRebornIntro", "", [](Ctx& c) { return c.push(QZ_LayerRebornIntro::create()); },
        "onCloseClick: -QZ_LayerRebornIntro\n"},
    {"QZ_NodeRebornIntro", "", [](Ctx& c) { return c.add(QZ_NodeRebornIntro::create()); },
        "(no selectors)\n"},
    {"QZ_SceneTeamCompare", "", [](Ctx& c) { return c.run(QZ_SceneTeamCompare::scene(otherTeam())); },
        "onTeamClicked: ran\n"
        "onBackClicked: -QZ_SceneTeamCompare, scene none\n"},
    {"QZ_NodeTeamCompare", "", [](Ctx& c) {
         // Only the type is set, to the same 1001 that otherTeam() uses. The other fields keep
         // whatever GerData::create() gives them, so the expected text must not come to depend on
         // a level or a power.
         GerData* g = GerData::create();
         g->setGerTypeID(1001);
         return c.add(QZ_NodeTeamCompare::create(g, engine::Point(100, 100))); },
        "onDel1Clicked: send 10442, removeALLMessage, wait(30)\n"
        "onDel2Clicked: send 10442, removeALLMessage, wait(30)\n"},
};

}  // namespace screentest
