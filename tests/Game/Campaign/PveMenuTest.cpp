// The PvE menu on the main scene: its entries' bag and level checks and the screens they open,
// the tips of each mode, the floor-climbing open time asked once, the unrivaled answer, and the
// touch rule.
#include <gtest/gtest.h>

#include "CampaignFixture.h"
#include "Common/SocketClient.h"
#include "Common/SocketHeartBit.h"
#include "Game/Arena/QZ_UnrivaledManager.h"
#include "Game/Campaign/QZ_LayerPveCommand.h"
#include "Game/Dungeon/QZ_EventData2.h"
#include "Game/Dungeon/QZ_EventManager.h"
#include "Game/Dungeon/QZ_MiniGameData.h"
#include "Game/Dungeon/QZ_TerraceData.h"
#include "Game/General/GerData.h"
#include "Game/Item/ItemArray.h"
#include "Game/Item/ItemData.h"
#include "Game/Item/ItemManager.h"
#include "Game/Main/QZ_SceneMain.h"
#include "Game/Role/QZ_RoleData.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/TouchDispatcher.h"
#include "support/Prompts.h"

namespace campaigntest {
namespace {

// Local (Asia/Shanghai) 2026-06-02 10:00, the day before at 20:00, the same day at 20:30.
constexpr uint32_t kTodayTen = 1780365600;
// This is 50400 seconds, fourteen hours, before kTodayTen. It is less than a day old but falls on
// another local date, and that change of date is what the stale-begin test relies on.
constexpr uint32_t kYesterdayEight = 1780315200;
// This is 37800 seconds after kTodayTen, so the begin lies ahead on the same local date and the
// climb tip can print it as a time of day.
constexpr uint32_t kTodayHalfPastEight = 1780403400;

// Each test opens the menu through openMenu, presses an entry by its selector, and reads the
// outcome from three places: the prompts, the requests sent on the wire, and the screen the main
// scene reports.
class PveMenuTest : public CampaignTest {
protected:
    void SetUp() override {
        CampaignTest::SetUp();
        // The texts are short marks, so an expectation tells both the key used and the number put
        // into it: key 10000468 with 31 reads "K31", key 10000218 with 31 reads "L31". Some keys
        // map to themselves, and for those the key itself is what the label shows.
        loadTexts(campaignTexts() +
                  "10000468=K%d\n10000218=L%d\n10000526=W%d\n10000470=O%d:%02d\n10000472=B%d\n50000082=U%d\n"
                  "10000469=open\n10000471=now\n70000067=70000067\n80000142=80000142\n60000128=60000128\n50000014=50000014\n");
        // Level 30 is the pivot of the level tests: a limit of 31 locks an entry and a limit of 30
        // opens it, so equality counts as reached.
        role()->setLevel(30);
    }
    // Replaces whatever scene runs, so the returned main scene starts without a hub screen. The
    // step has to come before getRunning, which would otherwise be asked before the frame that
    // follows the replacement.
    QZ_SceneMain* runMain() {
        engine::Director::getInstance()->replaceScene(QZ_SceneMain::scene());
        step();
        return QZ_SceneMain::getRunning();
    }
    // The main scene with a new menu open, the record cleared.
    QZ_LayerPveCommand* openMenu() {
        // Reuses the running main scene and closes a menu that is still open, with thirty steps
        // for it to go. A menu pointer from an earlier call must therefore not be used after the
        // next one. Prompts and sent requests are cleared after the opening, so later counts cover
        // only what the test does itself.
        QZ_SceneMain* main = QZ_SceneMain::getRunning();
        if (!main) main = runMain();
        if (main->getPveCommand()) main->onCloseCommander();
        step(30);
        main->onPVEClicked(nullptr);
        step();
        clearPrompts();
        wire().clearSent();
        return main->getPveCommand();
    }
    // The hub's screen the main scene shows ("2/17"), or "-".
    std::string screen() {
        // Only main layer status 2 is reported. "-" means that no hub screen is up, not that
        // nothing is: the treasure bag, at status 1, reads "-" as well.
        QZ_SceneMain* main = QZ_SceneMain::getRunning();
        if (!main || main->getMainLayerStatus() != 2) return "-";
        return "2/" + std::to_string(main->getSubLayerStatus());
    }
    // A missing label gives "(none)", so the comparison fails with a readable value instead of a
    // null access.
    static std::string text(engine::LabelTTF* label) { return label ? label->getString() : "(none)"; }
    static bool visible(engine::Node* node) { return node && node->isVisible(); }
    // Replaces the contents of both bags with blank items, since the tests depend only on the
    // counts. The arrays hold the items after the autorelease drops the creating reference.
    void fillBags(unsigned treasures, unsigned equipment) {
        ItemManager* items = ItemManager::getInstance();
        items->treasureArray->removeAllObjects();
        items->equipArray->removeAllObjects();
        for (unsigned i = 0; i < treasures; ++i) items->treasureArray->addObject(engine::autoreleased(new ItemData()));
        for (unsigned i = 0; i < equipment; ++i) items->equipArray->addObject(engine::autoreleased(new ItemData()));
    }
    // Sets the clock that the climb tip compares the begin time with, so the date in these tests
    // does not depend on the machine.
    void serverTime(uint32_t t) { SocketClient::getInstance()->getHeartBit()->setServerTime(t); }
    // Touches the world point through the dispatcher.
    void touchAt(const engine::Point& at) {
        engine::Director::getInstance()->getTouchDispatcher()->injectTap(1, at);
        step();
    }
};

TEST_F(PveMenuTest, FullTreasureBagRefusesTheChaptersAndItsButtonOpensTheTreasureBag) {
    // Only the treasures reach 800. With ten pieces of equipment the refusal can come from the
    // treasure count alone.
    fillBags(800, 10);
    QZ_LayerPveCommand* menu = openMenu();
    ASSERT_TRUE(press(menu, "onChaptersClick"));
    step();
    EXPECT_TRUE(testsupport::promptedLine("confirm(|60000037|60000022)")) << prompts();
    EXPECT_EQ(screen(), "-");
    pressFirst();
    step();
    QZ_SceneMain* main = QZ_SceneMain::getRunning();
    // The first button of the prompt leads to main layer 1, sub layer 4, which is outside the hub,
    // so the status is read directly instead of through screen().
    EXPECT_EQ(main->getMainLayerStatus(), 1);
    EXPECT_EQ(main->getSubLayerStatus(), 4);
}

TEST_F(PveMenuTest, FullEquipmentBagRefusesTheFloorClimbing) {
    // 799 treasures are one short of the refusal and 800 pieces of equipment meet it. The prompt
    // must then name 60000038 and lead to sub layer 3, not the treasure bag's 4.
    fillBags(799, 800);
    QZ_LayerPveCommand* menu = openMenu();
    ASSERT_TRUE(press(menu, "onHuaRongClick"));
    step();
    EXPECT_TRUE(testsupport::promptedLine("confirm(|60000038|60000022)")) << prompts();
    pressFirst();
    step();
    EXPECT_EQ(QZ_SceneMain::getRunning()->getSubLayerStatus(), 3);
}

// Runs each entry twice, first with its limit at 31 and then at 30, against a role of level 30.
// The first press must only show a toast and the second must open the screen.
TEST_F(PveMenuTest, EachEntryOpensItsScreenAtItsLevelAndOneBelowShowsTheLevel) {
    struct Case {
        const char* selector;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        // Each one sets the limit that its own entry is expected to check.
        void (*limit)(QZ_RoleData*, int);
        // The toast expected at limit 31. The letter tells which text was used: onChangbanClick
        // reads key 10000472 and shows "B31", the others key 10000218 and "L31".
        const char* below;
        const char* opens;
    };
    const Case cases[] = {
        {"onAdventureClick", [](QZ_RoleData* r, int v) { r->setRoleAdventureLimit(v); }, "toast(L31)", "2/18"},
        {"onHulaoClick", [](QZ_RoleData* r, int v) { r->setCarbonLimit(v); }, "toast(L31)", "2/20"},
        {"onHuaRongClick", [](QZ_RoleData* r, int v) { r->setRoleHuaRongLimit(v); }, "toast(L31)", "2/21"},
        {"onNanManClick", [](QZ_RoleData* r, int v) { r->setRoleNanMLimit(v); }, "toast(L31)", "2/22"},
        {"onChangbanClick", [](QZ_RoleData* r, int v) { r->setRoleLongBoardLimit(v); }, "toast(B31)", "2/26"},
        {"onChallengeGodClick", [](QZ_RoleData* r, int v) { r->setRoleChallengeGodLimit(v); }, "toast(L31)", "2/25"},
    };
    for (const Case& c : cases) {
        c.limit(role(), 31);
        ASSERT_TRUE(press(openMenu(), c.selector)) << c.selector;
        step();
        EXPECT_TRUE(testsupport::promptedLine(c.below)) << c.selector << ": " << prompts();
        EXPECT_EQ(screen(), "-") << c.selector;
        c.limit(role(), 30);
        ASSERT_TRUE(press(openMenu(), c.selector)) << c.selector;
        step();
        EXPECT_EQ(screen(), c.opens) << c.selector;
        // A new main scene takes the opened screen away, so the next case can again expect "-"
        // after its refusal.
        runMain();
    }
}

// The level, 29, lies between the two limits. The boss limit of 20 would let the role in and the
// carbon limit of 30 refuses it, so "L30" shows which of them was checked.
TEST_F(PveMenuTest, FirstBossEntryChecksTheCarbonLimitNotTheBossLimit) {
    role()->setLevel(29);
    role()->setCarbonLimit(30);
    role()->setRoleHulaoLimit(20);
    ASSERT_TRUE(press(openMenu(), "onHulaoClick"));
    step();
    EXPECT_TRUE(testsupport::promptedLine("toast(L30)")) << prompts();
    EXPECT_EQ(screen(), "-");
}

TEST_F(PveMenuTest, DiviningNeedsAGeneralOfTheDiviningQuality) {
    role()->setRoleDivineLimit(5);
    GerData* ger = lineUp(0, 9001, 1001);
    // Quality 4 is one below the limit of 5, so the entry refuses. Raising the same general to 5
    // is the only change before the second half, which shows that equality is enough.
    ger->setGerQuallity(4);
    QZ_LayerPveCommand* menu = openMenu();
    EXPECT_EQ(text(menu->members().m_pDivineTip), "70000067");
    press(menu, "onDivineClick");
    step();
    EXPECT_TRUE(testsupport::promptedLine("toast(50000051)")) << prompts();
    EXPECT_EQ(screen(), "-");
    ger->setGerQuallity(5);
    menu = openMenu();
    EXPECT_EQ(text(menu->members().m_pDivineTip), "open");
    press(menu, "onDivineClick");
    step();
    EXPECT_EQ(screen(), "2/27");
}

// Without the info the press does nothing visible: no screen and no prompt. The same press opens
// the screen once the flag is set.
TEST_F(PveMenuTest, TerraceWaitsForItsInfo) {
    QZ_TerraceData::getInstance()->setIsRecvInfo(false);
    press(openMenu(), "onTerraceClick");
    step();
    EXPECT_EQ(screen(), "-");
    EXPECT_EQ(prompts(), "");
    QZ_TerraceData::getInstance()->setIsRecvInfo(true);
    press(openMenu(), "onTerraceClick");
    step();
    EXPECT_EQ(screen(), "2/29");
}

// The checks come in a fixed order: level, then guild, then the requests. Each part of the test
// removes one obstacle, and nothing is sent while one remains.
TEST_F(PveMenuTest, UnrivaledNeedsAGuildAsksThreeThingsAndOpensOnTheSchedule) {
    role()->setUnrivaledLimit(31);
    press(openMenu(), "onUnrivalClick");
    step();
    EXPECT_TRUE(testsupport::promptedLine("toast(U31)")) << prompts();
    role()->setUnrivaledLimit(30);
    role()->setClan(0);
    press(openMenu(), "onUnrivalClick");
    step();
    EXPECT_TRUE(testsupport::promptedLine("toast(50000014)")) << prompts();
    // The refusal for lack of a guild must come before the request, so the schedule is not asked
    // for.
    EXPECT_EQ(wire().sentCount(15703), 0u);
    role()->setClan(7);
    QZ_LayerPveCommand* menu = openMenu();
    EXPECT_FALSE(visible(menu->members().m_pNodeUnrivalNum));
    press(menu, "onUnrivalClick");
    step();
    // One press sends three requests and puts up a wait, but the screen opens only when 15704
    // answers.
    EXPECT_EQ(wire().sentCount(15703), 1u);
    EXPECT_EQ(wire().sentCount(15716), 1u);
    EXPECT_EQ(wire().sentCount(15705), 1u);
    EXPECT_TRUE(testsupport::promptedLine("wait(60)")) << prompts();
    // The answer carries the progress id and then the availability; the manager must hold 12 and 3
    // afterwards. A menu opened after it shows the number node that was hidden before.
    wire().reply(15704).u32(12).u32(3).push();
    step();
    EXPECT_EQ(screen(), "2/28");
    EXPECT_EQ(QZ_UnrivaledManager::getInstance()->getProgressId(), 12u);
    EXPECT_EQ(QZ_UnrivaledManager::getInstance()->getAvailability(), 3u);
    EXPECT_TRUE(visible(openMenu()->members().m_pNodeUnrivalNum));
}

// The same answer arrives twice, and only the press in between differs. An answer that nobody
// pressed for must not move the player to another screen.
TEST_F(PveMenuTest, OnlyTheEntrysOwnScheduleAnswerOpensTheMap) {
    role()->setClan(7);
    QZ_LayerPveCommand* menu = openMenu();
    wire().reply(15704).u32(12).u32(1).push();  // the map's markers ask too
    step();
    EXPECT_NE(screen(), "2/28");
    press(menu, "onUnrivalClick");
    step();
    wire().reply(15704).u32(12).u32(1).push();
    step();
    EXPECT_EQ(screen(), "2/28");
}

TEST_F(PveMenuTest, HorseRunAndPalaceEntriesSendTheirRequests) {
    role()->setPalaceTreasureLimit(40);
    QZ_LayerPveCommand* menu = openMenu();
    EXPECT_EQ(text(menu->members().m_pPalaceTipLab), "K40");
    EXPECT_FALSE(visible(menu->members().m_pPalaceTipNode));
    press(menu, "onPalaceTreasureClick");
    step();
    // The palace request goes out although the tip shows level 40 and the role is at 30. The horse
    // run below is refused on the client when its limit is 31.
    EXPECT_EQ(wire().sentCount(20301), 1u);
    role()->setQZWarLevelLimit(31);
    press(openMenu(), "onQZWarClick");
    step();
    EXPECT_TRUE(testsupport::promptedLine("toast(L31)")) << prompts();
    role()->setQZWarLevelLimit(30);
    press(openMenu(), "onQZWarClick");
    step();
    EXPECT_EQ(wire().sentCount(17101), 1u);
}

// Covers the three states of the tip: locked with its level, open with no runs left, and open with
// runs left. The number badge appears only in the last, while the tip text still prints a zero.
TEST_F(PveMenuTest, HorseRunTipShowsTheLevelOrTheRunsLeft) {
    role()->setQZWarLevelLimit(31);
    QZ_LayerPveCommand* menu = openMenu();
    EXPECT_EQ(text(menu->members().m_pQZWarTip), "W31");
    EXPECT_TRUE(visible(menu->members().m_pNodeQZWarEnable));
    role()->setQZWarLevelLimit(30);
    QZ_MiniGameData::getInstance()->setHorseRunLeftCount(0);
    menu = openMenu();
    EXPECT_EQ(text(menu->members().m_pQZWarTip), "open:0");
    EXPECT_FALSE(visible(menu->members().m_pQZWarNumber));
    QZ_MiniGameData::getInstance()->setHorseRunLeftCount(2);
    menu = openMenu();
    EXPECT_EQ(text(menu->members().m_pQZWarTip), "open:2");
    EXPECT_TRUE(visible(menu->members().m_pQZWarNumber));
}

TEST_F(PveMenuTest, LockedTipsShowTheLevelAndARoleLevelPushRefreshesThem) {
    role()->setTerraceLimit(31);
    role()->setRoleChallengeGodLimit(31);
    role()->setRoleLongBoardLimit(31);
    role()->setUnrivaledLimit(31);
    role()->setRoleHulaoLimit(31);
    QZ_LayerPveCommand* menu = openMenu();
    // The reference reads the members of this one menu, and the menu is not reopened below, so the
    // second set of expectations sees labels refreshed in place.
    const QZ_LayerPveCommand::Members& m = menu->members();
    EXPECT_EQ(text(m.m_pTerraceTip), "K31");
    EXPECT_EQ(text(m.m_pChallengeGodTip), "K31");
    EXPECT_EQ(text(m.m_pChangbanTip), "K31");
    EXPECT_EQ(text(m.m_pUnrivalTip), "K31");
    EXPECT_EQ(text(m.m_pHuLaoTip), "K31");
    role()->setLevel(31);
    // The boss tip reads "now" with the level reached and the boss online. The others need just
    // the level, and two of them then show their own text instead of "open".
    QZ_EventManager::getInstence()->setIsHulaoOnLine(true);
    wire().reply(10107).u8(31).push();
    step();
    EXPECT_EQ(text(m.m_pTerraceTip), "60000128");
    EXPECT_EQ(text(m.m_pChallengeGodTip), "open");
    EXPECT_EQ(text(m.m_pChangbanTip), "open");
    EXPECT_EQ(text(m.m_pUnrivalTip), "80000142");
    EXPECT_EQ(text(m.m_pHuLaoTip), "now");
}

TEST_F(PveMenuTest, ClimbTipBeforeTheBeginShowsItsLocalTime) {
    serverTime(kTodayTen);
    QZ_EventManager::getInstence()->getClimb()->setBeginTime(kTodayHalfPastEight);
    QZ_LayerPveCommand* menu = openMenu();
    // The hour and minute go through "O%d:%02d" in local time, so 20:30 on the server's day reads
    // "O20:30".
    EXPECT_EQ(text(menu->members().m_pHuaRongTip), "O20:30");
    EXPECT_EQ(wire().sentCount(11360), 0u);
}

// A begin time of another day asks for the open time again, once per menu: a second answer still
// of the day before does not ask again.
TEST_F(PveMenuTest, StaleClimbBeginAsksTheOpenTimeOncePerMenu) {
    serverTime(kTodayTen);
    QZ_EventManager::getInstence()->getClimb()->setBeginTime(kYesterdayEight);
    // Opens the menu by hand because openMenu clears the sent requests after opening, and the
    // request counted here is sent during the opening.
    QZ_SceneMain* main = runMain();
    wire().clearSent();
    main->onPVEClicked(nullptr);
    step();
    QZ_LayerPveCommand* menu = main->getPveCommand();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(text(menu->members().m_pHuaRongTip), "now");
    EXPECT_EQ(wire().sentCount(11360), 1u);
    // Both answers carry yesterday's begin again. If each stale answer led to a new request, the
    // client and server would go on forever; the count must stay at one.
    for (int i = 0; i < 2; ++i) {
        wire().reply(11361).u32(kYesterdayEight).u8(0).push();
        step();
    }
    EXPECT_EQ(wire().sentCount(11360), 1u);
    EXPECT_EQ(text(menu->members().m_pHuaRongTip), "now");
}

// The two taps differ only in height: one lies 5 points under the bottom edge of the scroll area
// and one 5 points over its top. The tap below comes first because the menu has to survive it for
// the second.
TEST_F(PveMenuTest, TouchBelowTheRowKeepsTheMenuAboveClosesIt) {
    QZ_LayerPveCommand* menu = openMenu();
    engine::Node* area = menu->getScrollSize();
    ASSERT_NE(area, nullptr);
    engine::Point below = area->convertToWorldSpace(engine::Point(10, -5));
    touchAt(below);
    // Thirty steps give a closing menu time to go, so finding it still there means that it was not
    // asked to close.
    step(30);
    EXPECT_NE(QZ_SceneMain::getRunning()->getPveCommand(), nullptr);
    engine::Point above = area->convertToWorldSpace(engine::Point(10, area->getContentSize().height + 5));
    touchAt(above);
    step(30);
    EXPECT_EQ(QZ_SceneMain::getRunning()->getPveCommand(), nullptr);
    EXPECT_EQ(screen(), "-");
}

}  // namespace
}  // namespace campaigntest
