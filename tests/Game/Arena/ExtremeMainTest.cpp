// The extreme challenge's main screen: divisions, boxes, count-downs, list replies, rewards and
// the matching overlay.
#include <gtest/gtest.h>

#include "ExtremeScreenFixture.h"
#include "Game/Arena/QZ_LayerExtremeRankList.h"
#include "Game/Arena/QZ_LayerExtremeView.h"
#include "Game/Arena/QZ_NodeExtremeBox.h"
#include "Game/Arena/QZ_NodeExtremeMatching.h"
#include "Game/Item/RewardTempleteValue.h"
#include "Game/Main/QZ_SceneMain.h"
#include "Game/UI/QZ_LayerRewardMore.h"
#include "engine/Array.h"

namespace arenatest {
namespace {

using Bytes = std::vector<uint8_t>;

// Opens the main screen on a made-up info reply and checks what it shows, which requests its
// buttons and count-downs send, and how it reacts to later replies. The usual path is info(),
// open(), a press or a clock change, step(), then the labels and the requests counted by number.
// Requests and prompts pile up, so several tests clear them just before the action they measure.
// Loops over cases remove the screen and step before the next one, so that a screen from one case
// is gone when the next info reply arrives.
class ExtremeMainTest : public ExtremeScreenTest {
protected:
    void divisions(const std::vector<int>& scores) {
        std::string rows;
        for (int s : scores) rows += "<rank><needscore>" + std::to_string(s) + "</needscore></rank>";
        writeTable("xml/ExtremeInfo.xml", "<root>" + rows + "</root>");
        QZ_DataExtreme::getInstance()->reloadTables();
    }
    // The numbers of the division sprites shown, as "icon/name" pairs.
    static std::string shownDivisions(engine::Node* screen) {
        std::string out;
        // The loop covers sprites 1 to 6; a division with both pictures adds 3in, one with the
        // icon alone 3i, and an empty result means no picture at all.
        for (int n = 1; n <= 6; ++n) {
            bool icon = visible(screen, "m_pSpriteDivisionIcon" + std::to_string(n));
            bool name = visible(screen, "m_pSpriteDivisionName" + std::to_string(n));
            if (icon || name) out += std::to_string(n) + (icon ? "i" : "") + (name ? "n" : "");
        }
        return out;
    }
};

TEST_F(ExtremeMainTest, TheDivisionPicturesFollowTheRowsReachedByTheScore) {
    // The picture number is the count of rows reached: 200 reaches 0, 100 and 200 and gives 3,
    // while 199 gives 2. A score of 50 under a first row of 100 reaches none, and 10 reaches all
    // seven rows of the last table, one more than there are pictures, so neither shows one.
    const struct {
        std::vector<int> rows;
        uint16_t score;
        std::string shown;
    } cases[] = {{{0, 100, 200, 400, 800, 1600}, 200, "3in"},
                 {{0, 100, 200, 400, 800, 1600}, 199, "2in"},
                 {{0, 100, 200, 400, 800, 1600}, 5000, "6in"},
                 {{100, 200, 400}, 50, ""},
                 {{0, 1, 2, 3, 4, 5, 6}, 10, ""}};
    for (const auto& c : cases) {
        divisions(c.rows);
        Info in;
        in.score = c.score;
        info(in);
        QZ_LayerExtremeMain* screen = open();
        EXPECT_EQ(shownDivisions(screen), c.shown) << c.score;
        EXPECT_EQ(text(screen, "m_pLabelScore"), std::to_string(c.score));
        screen->removeFromParentAndCleanup(true);
        step();
    }
}

TEST_F(ExtremeMainTest, TheBoxButtonsAskOrExplain) {
    // The star box needs isDraw set and enough stars: 3 of 5 explains, 5 of 5 sends kind 3. The
    // free box is refused at a count of 0 and sends kind 2 at a count of 2.
    const struct {
        const char* selector;
        uint8_t freeCount, isDraw, stars, need;
        std::string toast;
        Bytes open;  // 16818 kind, position
    } cases[] = {{"onStarBoxClick", 0, 0, 0, 5, "toast(60000254)", {}},
                 {"onStarBoxClick", 0, 1, 3, 5, "toast(60000255)", {}},
                 {"onStarBoxClick", 0, 1, 5, 5, "", {3, 0}},
                 {"onFreeBoxClick", 0, 1, 0, 5, "toast(60000250)", {}},
                 {"onFreeBoxClick", 2, 1, 0, 5, "", {2, 0}}};
    for (const auto& c : cases) {
        Info in;
        in.freeCount = c.freeCount;
        in.isDraw = c.isDraw;
        in.stars = c.stars;
        in.need = c.need;
        info(in);
        QZ_LayerExtremeMain* screen = open();
        wire().clearSent();
        clearPrompts();
        ASSERT_TRUE(press(screen, c.selector));
        if (c.open.empty()) {
            EXPECT_EQ(wire().sentCount(16818), 0u) << c.selector;
            EXPECT_EQ(prompts(), c.toast) << c.selector;
        } else {
            EXPECT_EQ(bodies(16818), std::vector<Bytes>{c.open}) << c.selector;
        }
        screen->removeFromParentAndCleanup(true);
        step();
    }
}

TEST_F(ExtremeMainTest, TheBoxNodesShowTheirState) {
    Info in;
    in.freeCount = 1;
    in.isDraw = 1;
    in.stars = 2;
    in.need = 5;
    info(in);
    QZ_LayerExtremeMain* screen = open();
    EXPECT_TRUE(visible(screen, "m_pNodeFreeBoxGet"));
    EXPECT_FALSE(visible(screen, "m_pNodeFreeBoxWait"));
    EXPECT_TRUE(visible(screen, "m_pNodeStarBoxChallenge"));
    EXPECT_EQ(text(screen, "m_pLabelStarBoxOpenNeed"), "2/5");
    // The second reply reaches a screen already open, which has to switch both boxes over to
    // waiting. Times are absolute: 3661 s ahead is 1 h, 1 min and 1 s.
    in.isDraw = 0;
    in.freeCount = 0;
    in.starTime = kNow + 65;
    in.freeTime = kNow + 3661;
    info(in);
    step();
    EXPECT_TRUE(visible(screen, "m_pNodeStarBoxWait"));
    EXPECT_FALSE(visible(screen, "m_pNodeStarBoxChallenge"));
    EXPECT_TRUE(visible(screen, "m_pNodeFreeBoxWait"));
    EXPECT_EQ(text(screen, "m_pLabelStarBoxTime"), "00:01:05");
    EXPECT_EQ(text(screen, "m_pLabelFreeBoxTime"), "01:01:01");
}

TEST_F(ExtremeMainTest, CountDownsShowUnboundedHoursAndTick) {
    Info in;
    // 360005 s is 100 hours and 5 seconds, so the hours must neither wrap at 24 nor be cut to two
    // digits.
    in.endTime = kNow + 360005;
    in.freeCount = 1;  // no free-box count-down
    info(in);
    QZ_LayerExtremeMain* screen = open();
    EXPECT_EQ(text(screen, "m_pLabelEndTime"), "100:00:05");
    // The label is worked out from server time, not counted down by one: 360005 - 360003 leaves 2
    // after the next tick.
    serverTime(kNow + 360003);
    frames().runFor(1.05);
    EXPECT_EQ(text(screen, "m_pLabelEndTime"), "00:00:02");
    wire().clearSent();
    serverTime(kNow + 360005);
    frames().runFor(1.05);
    EXPECT_EQ(text(screen, "m_pLabelEndTime"), "00:00:00");
    EXPECT_EQ(wire().sentCount(16801), 1u);
    serverTime(kNow + 360009);
    frames().runFor(3.0);
    EXPECT_EQ(wire().sentCount(16801), 1u) << "an ended count-down stops";
}

// The free box's and the end's count-downs ask for the info at most once per 5 s of server time
// while the answers still carry a past time; the star box's asks nothing.
TEST_F(ExtremeMainTest, AnEndedCountDownAsksAtMostOncePerFiveSeconds) {
    Info in;
    // All three times lie in the past, so the labels must stop at zero rather than go negative,
    // and the two that ask share a single request.
    in.freeTime = kNow - 10;
    in.endTime = kNow - 10;
    in.isDraw = 0;
    in.starTime = kNow - 10;
    info(in);
    QZ_LayerExtremeMain* screen = open();
    EXPECT_EQ(text(screen, "m_pLabelFreeBoxTime"), "00:00:00");
    EXPECT_EQ(text(screen, "m_pLabelEndTime"), "00:00:00");
    EXPECT_EQ(text(screen, "m_pLabelStarBoxTime"), "00:00:00");
    EXPECT_EQ(wire().sentCount(16801), 1u);
    frames().runFor(2.0);
    EXPECT_EQ(wire().sentCount(16801), 1u) << "not again a second later";
    // The first request went out at kNow, so 4 s is too early and 5 s is just enough.
    serverTime(kNow + 4);
    info(in);
    step();
    EXPECT_EQ(wire().sentCount(16801), 1u) << "the same answer within 5 s";
    serverTime(kNow + 5);
    info(in);
    step();
    EXPECT_EQ(wire().sentCount(16801), 2u) << "5 s later";
    // The clock stands at kNow + 5, so a time of kNow + 20 leaves 15 s, and with nothing ended no
    // further request goes out.
    in.starTime = kNow + 20;
    in.freeTime = kNow + 20;
    in.endTime = kNow + 20;
    info(in);
    step();
    EXPECT_EQ(text(screen, "m_pLabelFreeBoxTime"), "00:00:15");
    EXPECT_EQ(wire().sentCount(16801), 2u);
}

TEST_F(ExtremeMainTest, TheListRepliesOpenTheirLists) {
    QZ_LayerExtremeMain* screen = open();
    ASSERT_TRUE(press(screen, "onRankClick"));
    EXPECT_EQ(wire().sentCount(16810), 1u);
    wire().reply(16811).u8(0).u16(1).u16(1).u32(7).u16(1).str("Old").str("").u64(1).u8(1).u16(9).u8(1).u16(3)
        .u16(2).u32(kOwnID).u16(1).str("me").str("").u64(1).u8(1).u16(9).u8(1).u16(3).push();
    step();
    QZ_LayerExtremeRankList* list = onRunningScene<QZ_LayerExtremeRankList>();
    ASSERT_NE(list, nullptr);
    list->onRankCloseClick(nullptr, 0);
    step();
    clearPrompts();
    wire().reply(16811).u8(1).push();
    step();
    EXPECT_EQ(prompts(), "removeALLMessage\ntoast(60000245)\nremoveALLMessage") << "the manager's, then the screen's";
    ASSERT_NE(onRunningScene<QZ_LayerExtremeRankList>(), nullptr) << "opens whatever the result";
    EXPECT_EQ(QZ_DataExtreme::getInstance()->getRankInfos().size(), 1u);
    EXPECT_EQ(QZ_DataExtreme::getInstance()->getRankInfos()[0].Name, "Old");
    onRunningScene<QZ_LayerExtremeRankList>()->onRankCloseClick(nullptr, 0);
    step();
    // Unlike the ranking, the replay list stays closed on result 1; on result 0 it opens even with
    // no entries.
    wire().reply(16814).u8(1).push();
    step();
    EXPECT_EQ(onRunningScene<QZ_LayerExtremeView>(), nullptr);
    wire().reply(16814).u8(0).u16(0).push();
    step();
    EXPECT_NE(onRunningScene<QZ_LayerExtremeView>(), nullptr);
}

TEST_F(ExtremeMainTest, AnOpenedBoxShowsItsRewardsInWireOrder) {
    QZ_LayerExtremeMain* screen = open();
    wire().reply(16819).u8(1).push();
    step();
    EXPECT_EQ(find<QZ_LayerRewardMore>(screen), nullptr);
    // Of the five leading amounts 100 and 5 are not zero, and these become the entries with ids
    // 21100 and 21101; the zeros are skipped. The item 11001 and the entry 30 follow in the order
    // sent.
    wire().reply(16819).u8(0).u32(100).u32(0).u32(0).u32(5).u32(0).u16(1).u16(11001).u8(1).u8(2).u16(2)
        .u16(1).u16(4).u16(50).u16(30).push();
    step();
    QZ_LayerRewardMore* popup = find<QZ_LayerRewardMore>(screen);
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->getRewards(), nullptr);
    std::vector<std::string> got;
    for (engine::Ref* o : *popup->getRewards()) {
        auto* v = static_cast<RewardTempleteValue*>(o);
        got.push_back(std::to_string(v->getType()) + "," + std::to_string(v->getValueID()) + "," +
                      std::to_string(v->getNumber()));
    }
    EXPECT_EQ(got, (std::vector<std::string>{"1,21100,100", "1,21101,5", "1,11001,2", "2,30,1"}));
}

TEST_F(ExtremeMainTest, TheMatchingOverlayStaysUntilCancelledOrAFightIsFound) {
    QZ_LayerExtremeMain* screen = open();
    ASSERT_TRUE(press(screen, "onMatchClick"));
    EXPECT_EQ(wire().sentCount(16806), 1u);
    wire().reply(16807).u8(1).push();
    step();
    EXPECT_EQ(screen->getChildByTag(99), nullptr);
    wire().reply(16807).u8(0).push();
    step();
    auto* overlay = dynamic_cast<QZ_NodeExtremeMatching*>(screen->getChildByTag(99));
    ASSERT_NE(overlay, nullptr);
    // The press sends the cancel request, but the overlay goes when the reply comes with result 0.
    ASSERT_TRUE(press(overlay, "onCloseClicke"));
    EXPECT_EQ(wire().sentCount(16808), 1u);
    wire().reply(16809).u8(1).push();
    step();
    EXPECT_NE(screen->getChildByTag(99), nullptr) << "a failed cancel keeps it";
    wire().reply(16809).u8(0).push();
    step();
    EXPECT_EQ(screen->getChildByTag(99), nullptr);

    wire().reply(16807).u8(0).push();
    step();
    ASSERT_NE(screen->getChildByTag(99), nullptr);
    // A found fight removes the overlay without a cancel, and its last field, 321, is the new
    // score shown at once.
    wire().push(16824).str("A").str("D").u64(77).raw(fightBody(false)).u16(321).push();
    step();
    EXPECT_EQ(screen->getChildByTag(99), nullptr);
    EXPECT_EQ(text(screen, "m_pLabelScore"), "321");
}

TEST_F(ExtremeMainTest, TheScreenHidesTheMainMenuWhileItLivesAndCloseGoesHome) {
    QZ_SceneMain* main = runMain();
    ASSERT_NE(main, nullptr);
    QZ_LayerExtremeMain* screen = QZ_LayerExtremeMain::create();
    ASSERT_NE(screen, nullptr);
    runningScene()->addChild(screen);
    EXPECT_TRUE(main->isCommandHidden());
    // The menu is asked to show again, to prove that the living screen hides it by itself.
    main->showCommand();
    frames().runFor(0.05);
    EXPECT_TRUE(main->isCommandHidden()) << "hidden again 0.01 s later";
    m_log.clear();
    screen->onCloseClick(nullptr);
    step();
    EXPECT_FALSE(main->isCommandHidden());
    EXPECT_TRUE(m_log.contains("QZ_SceneMain::enterLayer 1 0 0"));
}

TEST_F(ExtremeMainTest, BoxesOutsideTheSlotsGetNoCell) {
    Info in;
    // Slots run from 1 to 4, so positions 0 and 5 must be dropped without a cell. 24501 is used
    // three times, so it is the position that decides and not the id.
    in.boxes = {{24501, 1}, {24502, 4}, {24501, 0}, {24501, 5}};
    info(in);
    QZ_LayerExtremeMain* screen = open();
    for (int n = 1; n <= 4; ++n) {
        engine::Node* slot = member(screen, "m_pNodeBox" + std::to_string(n));
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(slot->getChildrenCount(), (n == 1 || n == 4) ? 1u : 0u) << n;
    }
    // This push names slot 4 and must remove its cell on the open screen, with no new info reply.
    wire().push(16830).u8(4).push();
    step();
    EXPECT_EQ(member(screen, "m_pNodeBox4")->getChildrenCount(), 0u);
}

}  // namespace
}  // namespace arenatest
