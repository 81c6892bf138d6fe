// The PvP command panel: its entries with their unlock levels, the answers they wait for, the
// state lines and its touch rule.
#include <gtest/gtest.h>

#include "ArenaFixture.h"
#include "Game/Arena/QZ_ArenaManager.h"
#include "Game/Arena/QZ_EmperorDataManager.h"
#include "Game/Arena/QZ_KingDataManager.h"
#include "Game/Arena/QZ_LayerPVP.h"
#include "Game/Arena/QZ_LayerPvpCommand.h"
#include "Game/Arena/QZ_OnesData.h"
#include "Game/Dungeon/QZ_MiningDataManager.h"
#include "Game/Main/QZ_SceneMain.h"
#include "Game/RedCliff/QZ_DataRedCliff.h"
#include "Game/Role/QZ_RoleData.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/TouchDispatcher.h"
#include "support/RedCliffSample.h"
#include "support/Prompts.h"

namespace arenatest {
namespace {

// Each test opens the panel in the running main scene, presses an entry or pushes a server answer,
// steps, and then looks at three traces: the requests sent, the prompts shown and the screen the
// main scene reports. Server frames and deferred work take effect during a step, so an expectation
// placed before its step would see the old state. Tests of the state lines skip the main scene and
// build a bare panel, whose labels can be read straight after create().
class CommandPanelTest : public ArenaTest {
protected:
    // The main scene with its panel open (the one open, or a new one).
    QZ_LayerPvpCommand* openPanel() {
        // Reuses the running scene, so a test may call this several times and keep its earlier
        // state. The wait comes before the check for an open panel, because a panel still closing
        // would otherwise be handed back and vanish under the test. Prompts and sent requests are
        // cleared last, which leaves the caller with only what its own actions cause.
        QZ_SceneMain* main = QZ_SceneMain::getRunning();
        if (!main) main = runMain();
        step(30);  // a panel closing before has gone
        if (!main->getPvpCommand()) main->onPVPClicked(nullptr);
        step();
        clearPrompts();
        wire().clearSent();
        return main->getPvpCommand();
    }
    // The screen the container shows, by the main scene's status ("3/31"), or "-".
    std::string screen() {
        // Any main status other than 3 reads as "-", so "-" means that no PvP screen is open,
        // whatever else the scene shows.
        QZ_SceneMain* main = QZ_SceneMain::getRunning();
        if (!main || main->getMainLayerStatus() != 3) return "-";
        return "3/" + std::to_string(main->getSubLayerStatus());
    }
    std::string tip(QZ_LayerPvpCommand* p, QZ_LayerPvpCommand::LineIndex i) {
        // A line without a tip label gives "(none)", so a missing label fails a comparison with
        // readable text instead of a null access.
        engine::LabelTTF* t = p->getLine(i).tip;
        return t ? t->getString() : "(none)";
    }
    std::vector<uint16_t> sentNumbers() {
        // Keeps the order of sending and drops 10013, so tests can compare the whole list or
        // expect it to be empty without that request getting in the way.
        std::vector<uint16_t> out;
        for (const auto& r : wire().sent())
            if (r.number != 10013) out.push_back(r.number);
        return out;
    }
};

// Limit setters of different widths behind one signature.
template <class T, void (QZ_RoleData::*Set)(T)>
void setAs(QZ_RoleData* r, int v) {
    (r->*Set)(static_cast<T>(v));
}

// Puts each entry's limit at 31, where it must refuse, and then at 30, where it must work, with
// the role itself unchanged. The pair pins the comparison: a limit equal to the role's level is
// enough.
TEST_F(CommandPanelTest, EachEntryOpensAtItsLevelAndOneBelowShowsTheLevel) {
    struct Case {
        const char* selector;
        // A plain function pointer; setAs turns setters that take uint8_t, uint16_t or int into
        // this one signature, so they fit in one table.
        void (*limit)(QZ_RoleData*, int);
        // The first request the click must send; 0 means that the table makes no claim about
        // requests for this entry.
        uint16_t request;
        // The screen right after the click. "-" marks entries that open nothing yet, such as those
        // that first wait for the server's answer.
        const char* opens;
    };
    // onPvpClick is the one row that both sends a request and opens its screen at once. onAidClick
    // has 0 and "-", so for it the second half checks just that no PvP screen appears.
    const Case cases[] = {
        {"onPvpClick", setAs<uint16_t, &QZ_RoleData::setRolePvpLimit>, 10801, "3/31"},
        {"onPlunderClick", setAs<uint16_t, &QZ_RoleData::setRolePlunderLimit>, 0, "3/32"},
        {"onTVTClick", setAs<int, &QZ_RoleData::setTvtLimit>, 15819, "-"},
        {"onArenaClick", setAs<int, &QZ_RoleData::setArenaLimit>, 20105, "-"},
        {"onKingClick", setAs<uint16_t, &QZ_RoleData::setRoleKingLimit>, 12101, "-"},
        {"onEmperorClick", setAs<uint8_t, &QZ_RoleData::setRoleEmperorLimit>, 12803, "-"},
        {"onOnesClick", setAs<uint16_t, &QZ_RoleData::setRoleOnesLimit>, 12920, "-"},
        {"onMiningClick", setAs<uint16_t, &QZ_RoleData::setRoleMiningLimit>, 13701, "-"},
        {"onWorldWarClick", setAs<uint16_t, &QZ_RoleData::setRoleWorldWarLimit>, 14601, "-"},
        {"onBattleshipClick", setAs<int, &QZ_RoleData::setShipLimit>, 16467, "-"},
        {"onQZWarClick", setAs<int, &QZ_RoleData::setQZWarLevelLimit>, 0, "3/48"},
        {"onExtremeClick", setAs<int, &QZ_RoleData::setExtremeLimit>, 16801, "-"},
        {"onAidClick", setAs<uint16_t, &QZ_RoleData::setRoleAidLimit>, 0, "-"},
    };
    for (const Case& c : cases) {
        // The limit is set before the press, with 31 one above what the role has. The toast must
        // name the missing level, here L31, and nothing may be sent.
        c.limit(role(), 31);
        QZ_LayerPvpCommand* panel = openPanel();
        ASSERT_TRUE(press(panel, c.selector)) << c.selector;
        step();
        EXPECT_TRUE(sentNumbers().empty()) << c.selector;
        EXPECT_TRUE(testsupport::promptedLine("toast(L31)")) << c.selector << ": " << prompts();
        EXPECT_EQ(screen(), "-") << c.selector;
        c.limit(role(), 30);
        // Calling openPanel again also wipes the refusal's toast and requests, so the second half
        // can't pass on leftovers from the first.
        panel = openPanel();
        ASSERT_TRUE(press(panel, c.selector)) << c.selector;
        step();
        std::vector<uint16_t> sent = sentNumbers();
        if (c.request) {
            // Must stop the test when the list is empty, since front() on an empty vector is
            // undefined. Only the first request is compared; an entry may send more after it.
            ASSERT_FALSE(sent.empty()) << c.selector;
            EXPECT_EQ(sent.front(), c.request) << c.selector;
        }
        EXPECT_EQ(screen(), c.opens) << c.selector;
        // A fresh main scene drops the screen just opened. Without it the next row would start at,
        // say, "3/31" and fail its "-" check.
        runMain();
    }
}

// Pushes the enter answer without any click, so the open panel has to react to 12804 by itself.
// Result 1 opens the screen, 2 and 3 each show their own toast, and 4 must leave the screen
// closed.
TEST_F(CommandPanelTest, EmperorEnterByItsResult) {
    // Indexed by the result byte, so the first slot is filler; the blanks at 1 and 4 are not
    // looked up, because the loop checks toasts for 2 and 3 alone.
    const char* shown[] = {"", "", "toast(10000246)", "toast(10000030)", ""};
    for (uint8_t result : {1, 2, 3, 4}) {
        openPanel();
        wire().reply(12804).u8(result).push();
        step();
        EXPECT_EQ(screen(), result == 1 ? "3/35" : "-") << int(result);
        if (result == 2 || result == 3) {
            EXPECT_TRUE(testsupport::promptedLine(shown[result])) << prompts();
        }
        // Result 1 leaves 3/35 open; the new scene lets results 2 to 4 start from "-".
        runMain();
    }
}

// One click buys one answer. The empty 12921 uses up the first click and is refused with a toast;
// the same kind of frame with a session is then ignored until the entry is pressed again.
TEST_F(CommandPanelTest, CrossServerInfoOpensWithAStatusOrASessionAndIsHeardOnce) {
    QZ_LayerPvpCommand* panel = openPanel();
    press(panel, "onOnesClick");
    step();
    // Carries no fields, so there is neither a status nor a session to open with.
    wire().reply(12921).push();
    step();
    EXPECT_TRUE(testsupport::promptedLine("toast(10000246)")) << prompts();
    EXPECT_EQ(screen(), "-");
    // A state of status 0 and session 3 (the last session's result).
    wire().reply(12921).u8(0).u32(0).u16(3).push();
    step();
    EXPECT_EQ(screen(), "-") << "12921 was dropped after its answer";
    // Pressing again makes the panel listen anew. The frame that follows is byte for byte the one
    // ignored above, so the click is the only difference.
    press(panel, "onOnesClick");
    step();
    wire().reply(12921).u8(0).u32(0).u16(3).push();
    step();
    EXPECT_EQ(screen(), "3/36");
}

// The history request 13740 must come from the answer, not from the click. That is why the sent
// list is cleared between the two.
TEST_F(CommandPanelTest, MineInfoOpensMiningThenAsksForItsHistory) {
    QZ_LayerPvpCommand* panel = openPanel();
    press(panel, "onMiningClick");
    step();
    wire().clearSent();
    wire().reply(13702).u8(1).push();
    step();
    EXPECT_EQ(screen(), "3/37");
    EXPECT_EQ(wire().sentCount(13740), 1u);
}

// A result byte of 0 refuses: the toast appears and no screen opens, although the entry was
// pressed as in the test above.
TEST_F(CommandPanelTest, MineRefusalToasts) {
    QZ_LayerPvpCommand* panel = openPanel();
    press(panel, "onMiningClick");
    step();
    wire().reply(13702).u8(0).push();
    step();
    EXPECT_TRUE(testsupport::promptedLine("toast(10000030)"));
    EXPECT_EQ(screen(), "-");
}

// Opening takes two answers. 14602 makes the panel ask for five lists, and the screen stays closed
// until 14605 arrives.
TEST_F(CommandPanelTest, WorldWarOnAsksItsListsThenItsFirstFiveOpenIt) {
    QZ_LayerPvpCommand* panel = openPanel();
    press(panel, "onWorldWarClick");
    step();
    wire().clearSent();
    wire().reply(14602).push();
    step();
    // Comparing whole vectors fixes both the order and the count, so a swapped, missing or
    // additional request fails here.
    EXPECT_EQ(sentNumbers(), (std::vector<uint16_t>{14607, 14613, 14623, 14625, 14604}));
    EXPECT_EQ(screen(), "-");
    wire().reply(14605).push();
    step();
    EXPECT_EQ(screen(), "3/39");
}

// The same click can be answered by 14603 instead of 14602, and that answer alone opens the
// registration, with no lists to wait for.
TEST_F(CommandPanelTest, WorldWarSignUpOpensTheRegistration) {
    QZ_LayerPvpCommand* panel = openPanel();
    press(panel, "onWorldWarClick");
    step();
    wire().reply(14603).push();
    step();
    EXPECT_EQ(screen(), "3/38");
}

// The screen must not open inside the step that delivers the answer. The first check after the
// reply expects "-", and one more step brings 3/40; merging the two steps would lose this
// distinction.
TEST_F(CommandPanelTest, CityBattleOpensOneStepAfterItsAnswer) {
    QZ_LayerPvpCommand* panel = openPanel();
    press(panel, "onCityBattleClicked");
    step();
    EXPECT_EQ(wire().sentCount(15205), 1u);
    wire().reply(15206).u8(0).push();
    step();
    EXPECT_EQ(screen(), "-");
    step();
    EXPECT_EQ(screen(), "3/40");
}

TEST_F(CommandPanelTest, CityBattleRefusals) {
    // Indexed by the result byte; slot 0 is blank because 0 is the success tested above.
    const char* toasts[] = {"", "toast(30000791)", "toast(30000792)", "toast(30000793)"};
    for (uint8_t result : {1, 2, 3}) {
        QZ_LayerPvpCommand* panel = openPanel();
        press(panel, "onCityBattleClicked");
        step();
        wire().reply(15206).u8(result).push();
        // Two steps, since a successful answer opens its screen in the second one. With a single
        // step the "-" check would pass even if a refusal opened the screen late.
        step(2);
        EXPECT_TRUE(testsupport::promptedLine(toasts[result])) << prompts();
        EXPECT_EQ(screen(), "-");
        runMain();
    }
}

// Feeds the panel answers without pressing the entries. For the battleship an empty 16411 gives
// 3/44, while one naming a running battle makes the panel ask with 16417, and the begin time in
// 16418 then chooses between 3/45 and 3/46.
TEST_F(CommandPanelTest, BattleshipAndExtremeAnswers) {
    openPanel();
    wire().reply(16411).push();
    step();
    EXPECT_EQ(screen(), "3/44");
    openPanel();
    wire().reply(16411).u8(1).u64(0).u16(0).u16(5).u16(0).push();  // battle 5 runs
    step();
    EXPECT_EQ(wire().sentCount(16417), 1u);
    testsupport::CliffMain main;
    // Thirty seconds in the future, so the battle has not begun and the waiting screen 3/45 is
    // expected.
    main.beginTime = kNow + 30;
    testsupport::WireFrame ahead = wire().reply(16418);
    testsupport::writeCliffMain(ahead, main);
    ahead.push();
    step();
    EXPECT_EQ(screen(), "3/45");
    openPanel();
    // A begin time equal to the current time already counts as begun, which pins the boundary
    // between the two screens.
    main.beginTime = kNow;
    testsupport::WireFrame begun = wire().reply(16418);
    testsupport::writeCliffMain(begun, main);
    begun.push();
    step();
    EXPECT_EQ(screen(), "3/46");
    openPanel();
    wire().reply(16802).u8(1).push();  // the mode is closed
    step();
    EXPECT_TRUE(testsupport::promptedLine("toast(60000220)"));
    // No new openPanel call here: the refusal before it must leave the panel listening, so that a
    // later 16802 with 0 still opens the mode.
    wire().reply(16802).u8(0).push();
    step();
    EXPECT_EQ(screen(), "3/47");
}

// The status is set before the panel opens. With 3 the click is refused locally, so the toast
// comes without a round trip to the server.
TEST_F(CommandPanelTest, BattleshipClosedToastsAndSendsNothing) {
    QZ_DataRedCliff::getInstance()->setStatus(3);
    QZ_LayerPvpCommand* panel = openPanel();
    press(panel, "onBattleshipClick");
    step();
    EXPECT_TRUE(testsupport::promptedLine("toast(10000246)"));
    EXPECT_TRUE(sentNumbers().empty());
}

// Each row gives the seconds left for the king and emperor lines and the tip expected for each.
// The two lines count differently: the king's tip knows days and hours, while the emperor's goes
// on to minutes and seconds.
TEST_F(CommandPanelTest, KingAndEmperorLinesCountDown) {
    struct Case {
        int64_t king, emperor;
        const char* kingTip;
        const char* emperorTip;
    };
    // 90000 s is 25 hours, so the king shows KD1, and 3599 s rounds down to KH0. For the emperor
    // 90 s is 0 hours and 1 minute, EH0:1, and 59 s is below a minute, ES59. Past times differ
    // too: the king stays at KH0, while the emperor changes to text 10000534.
    const Case cases[] = {
        {90000, 90061, "KD1", "ED1"},
        {3599, 90, "KH0", "EH0:1"},
        {-10, -1, "KH0", "10000534"},
        {7200, 59, "KH2", "ES59"},
    };
    for (const Case& c : cases) {
        // The managers take absolute times, so the offsets are added to kNow, and a negative one
        // gives a moment already past.
        QZ_KingDataManager::getInstance()->setFirstSignTime(static_cast<int32_t>(kNow + c.king));
        QZ_EmperorDataManager::getInstance()->setFirstStartTime(static_cast<uint64_t>(kNow + c.emperor));
        // The panel joins no scene and no step runs, so the tips must be filled in by create()
        // itself.
        QZ_LayerPvpCommand* p = QZ_LayerPvpCommand::create();
        EXPECT_EQ(tip(p, QZ_LayerPvpCommand::kKing), c.kingTip);
        EXPECT_EQ(tip(p, QZ_LayerPvpCommand::kEmperor), c.emperorTip);
    }
    QZ_KingDataManager::getInstance()->setFirstSignTime(0);
    QZ_KingDataManager::getInstance()->setIsJoin(true);
    QZ_EmperorDataManager::getInstance()->setFirstStartTime(0);
    QZ_LayerPvpCommand* p = QZ_LayerPvpCommand::create();
    EXPECT_EQ(tip(p, QZ_LayerPvpCommand::kKing), "10000529");
    EXPECT_EQ(tip(p, QZ_LayerPvpCommand::kEmperor), "10000533");
    // The level rule wins over the contest's state. The king is still joined, yet a limit of 40
    // turns the tip into N40.
    role()->setRoleKingLimit(40);
    p = QZ_LayerPvpCommand::create();
    EXPECT_EQ(tip(p, QZ_LayerPvpCommand::kKing), "N40");
}

TEST_F(CommandPanelTest, ArenaLineWithNoFightsLeft) {
    // The step must come before create(), so that the arena data is in place when the panel builds
    // its line.
    wire().reply(20106).u32(0).u32(kNow + 10).u16(1).u8(0).u8(10).u32(0).u64(0).u64(0).u16(0).push();
    step();
    QZ_LayerPvpCommand* p = QZ_LayerPvpCommand::create();
    const QZ_LayerPvpCommand::Line& line = p->getLine(QZ_LayerPvpCommand::kArena);
    EXPECT_EQ(line.tip->getString(), "10000469:0");
    EXPECT_EQ(line.number->getString(), "0");
    // A count of zero is still shown as "0"; it is the notice that disappears when no fights are
    // left.
    EXPECT_TRUE(line.number->isVisible());
    EXPECT_FALSE(line.notice->isVisible());
}

// Follows one panel through a change of state: three fights left show tip and notice, none left
// hide both.
TEST_F(CommandPanelTest, LadderLineOpenShowsItsNoticeSpentHidesItsTip) {
    role()->setPVPTimes(3);
    QZ_LayerPvpCommand* p = QZ_LayerPvpCommand::create();
    scene()->addChild(p);
    // Held as a reference across the update below, so the checks after it see the refreshed labels
    // of the same line.
    const QZ_LayerPvpCommand::Line& line = p->getLine(QZ_LayerPvpCommand::kPvp);
    EXPECT_EQ(line.tip->getString(), "10000527");
    EXPECT_TRUE(line.tip->isVisible());
    EXPECT_TRUE(line.notice->isVisible());
    EXPECT_FALSE(line.number->isVisible());
    role()->setPVPTimes(0);
    // The first push starts a server frame and the second delivers it. 10116 carries no fields
    // here, so the line has to take the new count from the role data set just before.
    wire().push(10116).push();
    step();
    EXPECT_FALSE(line.tip->isVisible());
    EXPECT_FALSE(line.notice->isVisible());
}

TEST_F(CommandPanelTest, AClosingPanelTakesNoTouches) {
    QZ_LayerPvpCommand* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isTouchEnabled());
    // No step follows, so touches must go off in the close call itself and not when the closing
    // timeline ends; otherwise a tap during the animation could still press an entry.
    QZ_SceneMain::getRunning()->onCloseCommander();
    EXPECT_FALSE(panel->isTouchEnabled());
    EXPECT_TRUE(testsupport::promptedLine("mask(10)"));
}

TEST_F(CommandPanelTest, ATouchAboveTheListClosesItBelowDoesNot) {
    QZ_LayerPvpCommand* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    engine::Node* area = panel->getScrollSize();
    // Given in the list's own space and converted to the world, so the points hold wherever the
    // list lies. This one is 20 above its top edge.
    engine::Point top = area->convertToWorldSpace(engine::Point(10, area->getContentSize().height + 20));
    // Just below the list, between the command bar's buttons.
    engine::Point below = area->convertToWorldSpace(engine::Point(53.5f, -3));
    engine::TouchDispatcher* touches = engine::Director::getInstance()->getTouchDispatcher();
    // The tap that must change nothing goes first, since the one above the list ends the panel and
    // nothing could be checked after it.
    touches->injectTap(3, below);
    step();
    EXPECT_EQ(QZ_SceneMain::getRunning()->getPvpCommand(), panel);
    touches->injectTap(3, top);
    step(30);
    // The main scene has to forget its pointer and the node has to leave the scene; either alone
    // would leave a stale pointer or a dead panel on screen.
    EXPECT_EQ(QZ_SceneMain::getRunning()->getPvpCommand(), nullptr);
    EXPECT_EQ(find<QZ_LayerPvpCommand>(scene()), nullptr) << "the close timeline ran and the panel went";
}

}  // namespace
}  // namespace arenatest
