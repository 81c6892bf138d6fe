// The king treasure-house page: the runner's steps and delays, the lines of a result with the
// doubling card, the skip, the hundred explorations stopping the runner, the score bar and the
// base boxes.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ActivityFixture.h"
#include "Game/Activity/CPropBox.h"
#include "Game/Activity/QZ_KingTreasuresEventManager.h"
#include "Game/Activity/QZ_LayerAllEvent.h"
#include "Game/Activity/QZ_LayerEventKingTreasure.h"
#include "Game/UI/QZ_LayerMultiBoxShow.h"
#include "Game/UI/QZ_LayerRewardOne.h"
#include "support/NodeLookup.h"
#include "support/Prompts.h"

namespace activitytest {
namespace {

using testsupport::WireFrame;
using Page = QZ_LayerEventKingTreasure;

// Fields are in wire order: four single bytes and then the value, eight bytes a card, the way
// card() writes them. pos counts from 1, while the page's lights and stops count from 0, so
// position 5 is light 4.
struct Card {
    uint8_t pos, type, kind, count;
    uint32_t value;
};
void card(WireFrame& f, const Card& c) { f.u8(c.pos).u8(c.type).u8(c.kind).u8(c.count).u32(c.value); }
// Position 5, type 1, kind 4, value 100: the page shows it as "Got Coin*100" and stops on light 4.
const Card kCoin100{5, 1, 4, 0, 100};

// Each test starts from a manager already filled by a list reply. It then pushes exploration
// replies straight at the page and reads the runner's state back, so no request has to be sent
// first.
class KingTreasurePageTest : public ActivityFixture {
protected:
    void SetUp() override {
        ActivityFixture::SetUp();
        loadTexts("10000430=Got \n10000078=Coin\n10000076=Double\n10000077=Gold\n10000348=Opened\n10000438=Doubled\n");
        // 1000 lies before the stop time of 5000 in the list below, so exploring is still running
        // in these tests.
        serverTime(1000);
        Page::seedRandom(7);
        // The manager is created before the push so that it is there to take the list reply.
        QZ_KingTreasuresEventManager::getInstance();
        // Open, no free times, box progress 2, box 1 opened; sixteen coin cards; stop 5000, end 9000.
        WireFrame list(13003);
        list.u8(1).u8(0).u8(2).u16(1).u8(1).u8(0).u32(9000).u16(16);
        // Position n holds 10 * n coins, from 10 at position 1 to 160 at position 16, so the whole
        // board is filled.
        for (uint8_t pos = 1; pos <= 16; ++pos) card(list, Card{pos, 1, 4, 0, 10u * pos});
        // After the cards come the price of one exploration (10), the price of a refresh (5) and
        // the stop time.
        list.u16(10).u16(5).u32(5000);
        push(list);
    }
    void TearDown() override {
        // The layers go first, with a step after them, while the manager they work with still
        // exists.
        scene()->removeAllChildren();
        step();
        QZ_KingTreasuresEventManager::destroyInstance();
        ActivityFixture::TearDown();
    }
    // The page the hub makes for the open event (one more when it makes none).
    Page* page() {
        // The scene holds the hub; m_hub is only a plain pointer to it, renewed by each call of
        // page().
        m_hub = QZ_LayerAllEvent::create();
        scene()->addChild(m_hub);
        step();
        Page* p = testsupport::findNode<Page>(m_hub);
        if (!p) {
            p = Page::create();
            m_hub->addChild(p);
            step();
        }
        return p;
    }
    // An exploration reply of one or more results; each result's reached cards, no replacements.
    void explore(uint16_t number, const std::vector<std::vector<Card>>& results) {
        WireFrame f(number);
        f.u8(1);
        // The ten (13010) and hundred (13026) replies have one more byte after the result code
        // than the single one (13007).
        if (number != 13007) f.u8(0);
        // The box progress, then the number of results. Each result has its own count of reached
        // cards and its own count of replacements, here 0.
        f.u8(2).u16(static_cast<uint16_t>(results.size()));
        for (const auto& reached : results) {
            f.u16(static_cast<uint16_t>(reached.size()));
            for (const Card& c : reached) card(f, c);
            f.u16(0);
        }
        push(f);
    }
    QZ_LayerAllEvent* m_hub = nullptr;
};

// In mode 1 the delay falls from 0.2 s by 0.02 a step down to 0.04 at counter 8, stays at 0.015 up
// to counter 31, then climbs by 0.07 a step from 0.09 to 0.37 over the last five. Mode 2 keeps
// 0.015 at both ends of the run.
TEST_F(KingTreasurePageTest, StepsSlowDownAtTheStartAndTheEnd) {
    struct Row {
        int mode, counter, total;
        float delay;
    } rows[] = {{1, 0, 37, 0.2f}, {1, 8, 37, 0.04f}, {1, 9, 37, 0.015f}, {1, 31, 37, 0.015f},
                {1, 32, 37, 0.09f}, {1, 36, 37, 0.37f}, {2, 0, 37, 0.015f}, {2, 36, 37, 0.015f}};
    for (const Row& r : rows) EXPECT_NEAR(Page::stepDelay(r.mode, r.counter, r.total), r.delay, 1e-6) << r.counter;
    // The 0.02 is added to the sum of the steps: 0.02 + 1.08 for counters 0 to 8 + 0.345 for the
    // 23 fast ones + 1.15 for the last five = 2.595.
    double total = 0.02;
    for (int c = 0; c < 37; ++c) total += Page::stepDelay(1, c, 37);
    EXPECT_NEAR(total, 2.595, 1e-5);
}

TEST_F(KingTreasurePageTest, TheFirstRunStartsBeforePositionOneAndStopsOnTheCard) {
    Page* p = page();
    // One number is used for each run, as extra rounds of 16 steps. Scripting them makes the step
    // totals below exact.
    Page::scriptRounds({0, 1, 0});
    explore(13007, {{kCoin100}});
    EXPECT_TRUE(p->isAnimating());
    // The first run starts from index -1: 4 - (-1) + 32 + 16 * 0 = 37.
    EXPECT_EQ(p->getStepTotal(), 37);
    EXPECT_EQ(p->getLastStop(), 4);
    frames().runFor(4.2);  // 2.595 s of delays, each rounded up to whole frames here
    EXPECT_EQ(p->getStepCounter(), 37);
    EXPECT_EQ(p->getShownLight(), 4);
    EXPECT_TRUE(p->isLightShown(4));
    EXPECT_FALSE(p->isLightShown(3));
    ASSERT_EQ(p->getLastLines().size(), 1u);
    EXPECT_EQ(p->getLastLines()[0], "Got Coin*100");
    // The page still counts as animating for a while after the last step, so more time has to pass
    // before the next run is sent.
    frames().runFor(2.1);
    EXPECT_FALSE(p->isAnimating());
    // The second run starts where the first one stopped, at light 4, and goes to position 6, which
    // is light 5.
    explore(13007, {{Card{6, 1, 4, 0, 1}}});
    EXPECT_EQ(p->getStepTotal(), 5 - 4 + 32 + 16) << "r 1 of the script";
    frames().runFor(6.5);
    ASSERT_FALSE(p->isAnimating());
    // From position 6 (index 5) to 3: 2 - 5 + 32 + 16r.
    explore(13007, {{Card{3, 1, 4, 0, 1}}});
    // The target lies behind the start here, so the difference is -3; the fixed 32 steps keep the
    // total positive and the runner still goes forward.
    EXPECT_EQ(p->getLastStop(), 2);
    EXPECT_EQ(p->getStepTotal(), 29) << "r 0 of the script";
}

TEST_F(KingTreasurePageTest, TheDoublingCardDoublesTheNextCardOfItsResultOnly) {
    Page* p = page();
    explore(13010, {{Card{3, 3, 0, 0, 0}, kCoin100}});
    // passAll finishes the result at once, so the lines can be read without running any frames.
    p->passAll();
    ASSERT_EQ(p->getLastLines().size(), 2u);
    EXPECT_EQ(p->getLastLines()[1], "Got Coin*200");
    // Here the doubling card is the last of its result. The three lines are coins, doubling and
    // the coins of the second result, which must not inherit the factor 2.
    explore(13010, {{kCoin100, Card{3, 3, 0, 0, 0}}, {kCoin100}});
    p->passAll();
    ASSERT_EQ(p->getLastLines().size(), 3u);
    EXPECT_EQ(p->getLastLines()[2], "Got Coin*100") << "a new result starts at 1";
}

TEST_F(KingTreasurePageTest, SkipShowsEveryQueuedLineAndLightsTheLastCard) {
    Page* p = page();
    // Three results with 2 + 1 + 1 cards give four lines. The last card is at position 11, so
    // light 10 has to be the only one left on.
    explore(13010, {{Card{2, 1, 4, 0, 1}, Card{9, 1, 4, 0, 2}}, {Card{4, 1, 4, 0, 3}}, {Card{11, 1, 4, 0, 4}}});
    // Half a second is well short of a whole run, so the skip comes while steps are still due.
    frames().runFor(0.5);
    ASSERT_TRUE(p->isAnimating());
    p->onPassAnimationClick(nullptr);
    EXPECT_FALSE(p->isAnimating());
    EXPECT_EQ(p->getLastLines().size(), 4u);
    EXPECT_EQ(p->getLastStop(), 10);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(p->isLightShown(i), i == 10) << i;
    // The skip also takes the results that had not started yet off the queue, so nothing is left
    // to be played later.
    EXPECT_EQ(QZ_KingTreasuresEventManager::getInstance()->getQueuedExploreCount(), 0u);
    int counter = p->getStepCounter();
    // Three seconds would be enough for any step still scheduled to fire and move the counter.
    frames().runFor(3.0);
    EXPECT_EQ(p->getStepCounter(), counter) << "no step after the skip";
}

TEST_F(KingTreasurePageTest, AHundredMidRunStopsTheRunnerAndListsTheRewards) {
    Page* p = page();
    explore(13007, {{kCoin100}});
    frames().runFor(0.5);
    ASSERT_TRUE(p->isAnimating());
    // The hundred's reply comes while the single run is under way. It has two results, the first
    // with a doubling card, and its last card is at position 8.
    explore(13026, {{Card{3, 3, 0, 0, 0}, Card{7, 1, 4, 0, 50}}, {Card{8, 2, 0, 0, 0}}});
    EXPECT_FALSE(p->isAnimating());
    int counter = p->getStepCounter();
    frames().runFor(4.0);
    EXPECT_EQ(p->getStepCounter(), counter) << "no later step";
    // Light 7 is position 8 of the hundred's last card; the interrupted run was heading for light
    // 4.
    EXPECT_EQ(p->getLastStop(), 7);
    EXPECT_NE(testsupport::findNode<QZ_LayerMultiBoxShow>(m_hub), nullptr);
}

// Results that no page played (it was left before they came, or mid-run) put their new cards on
// the board unplayed; the next page plays its own explorations only.
TEST_F(KingTreasurePageTest, ResultsOfALeftPageGoOnTheBoardAndTheNextPagePlaysOnlyItsOwn) {
    QZ_KingTreasuresEventManager* house = QZ_KingTreasuresEventManager::getInstance();
    // Gives 0 for a position with no card, which differs from every value the test expects.
    auto board = [house](uint8_t pos) {
        p_treaHouse_card c;
        return house->queryCardByPos(pos, c) ? c.value : 0u;
    };
    // Reached cards, then the replacements of each result.
    auto reply = [this](uint16_t number, const std::vector<std::pair<Card, Card>>& results) {
        WireFrame f(number);
        f.u8(1);
        if (number != 13007) f.u8(0);
        f.u8(2).u16(static_cast<uint16_t>(results.size()));
        for (const auto& r : results) {
            f.u16(1);
            card(f, r.first);
            f.u16(1);
            card(f, r.second);
        }
        push(f);
    };
    page();
    // Each replacement goes to the position of its reached card but has a value of its own (222,
    // 444), so the board shows which of the two cards it holds.
    reply(13010, {{Card{2, 1, 4, 0, 1}, Card{2, 1, 4, 0, 222}}, {Card{4, 1, 4, 0, 3}, Card{4, 1, 4, 0, 444}}});
    frames().runFor(0.5);
    m_hub->removeFromParentAndCleanup(true);  // left mid-run
    step();
    EXPECT_EQ(board(2), 222u);
    // Only the first result was being played when the page went; the second one's replacement must
    // reach the board as well.
    EXPECT_EQ(board(4), 444u) << "the result not played yet";
    reply(13007, {{Card{9, 1, 4, 0, 7}, Card{9, 1, 4, 0, 999}}});  // came after the page was left
    // With no page to play it, the result waits in the manager's queue.
    EXPECT_EQ(house->getQueuedExploreCount(), 1u);

    Page* p = page();
    // Opening the page empties the queue and puts the waiting replacement on the board, without a
    // run.
    EXPECT_EQ(house->getQueuedExploreCount(), 0u);
    EXPECT_EQ(board(9), 999u);
    explore(13007, {{Card{3, 1, 4, 0, 100}}});
    p->passAll();
    // One line only: the coins of position 9, worth 7, must not show up among this page's lines.
    ASSERT_EQ(p->getLastLines().size(), 1u);
    EXPECT_EQ(p->getLastLines()[0], "Got Coin*100");
    EXPECT_EQ(p->getLastStop(), 2);
}

TEST_F(KingTreasurePageTest, AHundredOfSpecialCardsOnlyShowsAnEmptyMultiBox) {
    page();
    // Neither the doubling card nor the type 2 card gives anything to list, yet the box has to
    // open all the same.
    explore(13026, {{Card{3, 3, 0, 0, 0}, Card{8, 2, 0, 0, 0}}});
    EXPECT_NE(testsupport::findNode<QZ_LayerMultiBoxShow>(m_hub), nullptr);
}

// The bar has five equal segments, 100 each for a width of 500. The first case has two full ones,
// 200, plus (200 - 100) / (300 - 100) of the third, 50. With no lower threshold the count starts
// at 0, so a mark of 50 towards 100 fills half of the first segment.
TEST_F(KingTreasurePageTest, TheScoreBarFillsSegmentsAndCountsABadSpanEmpty) {
    EXPECT_FLOAT_EQ(Page::barWidth(500, 2, 200, true, 100, true, 300), 250.0f);
    EXPECT_FLOAT_EQ(Page::barWidth(500, 0, 50, false, 0, true, 100), 50.0f);
    // With all five boxes reached there is no next threshold, and the bar is simply full.
    EXPECT_FLOAT_EQ(Page::barWidth(500, 5, 0, false, 0, false, 0), 500.0f);
    EXPECT_FLOAT_EQ(Page::barWidth(500, 2, 200, true, 300, true, 300), 200.0f) << "a zero span";
    EXPECT_FLOAT_EQ(Page::barWidth(500, 2, 200, true, 100, false, 0), 200.0f) << "a missing threshold";
    EXPECT_FLOAT_EQ(Page::barWidth(500, 4, 9000, true, 100, true, 300), 500.0f) << "clamped";
}

TEST_F(KingTreasurePageTest, AnOpenedBoxShowsItsTextAndSendsNothing) {
    Page* p = page();
    // Opening the page may have sent requests of its own; they are cleared so that the check sees
    // only what the click sends.
    wire().clearSent();
    // The list in SetUp has box 1 as opened, so the click ends in a toast instead of a request.
    p->onTreasureBox1Clicked(nullptr);
    EXPECT_TRUE(prompted("toast(Opened)")) << testsupport::promptTranscript();
    EXPECT_EQ(sentGameRequests(wire()), "");
}

// The reward popup goes on the hub: inside the page it would sit in the pager and turn with it.
TEST_F(KingTreasurePageTest, AnOpenedBoxShowsItsRewardOnTheHub) {
    WireFrame boxes(13021);
    boxes.u16(2);
    // Each box has its number, its threshold (50 and 100) and a reward block of five u32 and two
    // u16, in which only the first field is filled.
    for (uint8_t box = 1; box <= 2; ++box) boxes.u8(box).u32(50u * box).u32(1000u * box).u32(0).u32(0).u32(0).u32(0).u16(0).u16(0);
    push(boxes);
    Page* p = page();
    p->onTreasureBox2Clicked(nullptr);
    // The reply lists boxes 1 and 2 as opened. Box 2 is the one just clicked, and its reward from
    // the frame above is shown.
    push(WireFrame(13014).u8(1).u16(2).u8(1).u8(0).u8(2).u8(0));
    auto* reward = testsupport::findNode<QZ_LayerRewardOne>(m_hub);
    ASSERT_NE(reward, nullptr);
    // The popup must not be found under the page; the next check then names the hub as its direct
    // parent.
    EXPECT_EQ(testsupport::findNode<QZ_LayerRewardOne>(p), nullptr);
    EXPECT_EQ(reward->getParent(), m_hub);
}

}  // namespace
}  // namespace activitytest
