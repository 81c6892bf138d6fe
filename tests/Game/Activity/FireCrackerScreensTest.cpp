// The firecracker page: the tier bar, the set-off replies' popups, the ten blessings' timing, the
// reward reply, the count-down's asking again and the page's close request.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ActivityFixture.h"
#include "Game/Activity/CStatusButton.h"
#include "Game/Activity/QZ_FireCrackerManager.h"
#include "Game/Activity/QZ_LayerAllEvent.h"
#include "Game/Activity/QZ_LayerBlessTenTimes.h"
#include "Game/Activity/QZ_LayerFireCrackerRank.h"
#include "Game/Activity/QZ_LayerFireCrackerRuleDetail.h"
#include "Game/Activity/QZ_MainLayerFireCracker.h"
#include "Game/Activity/QZ_NodeBlessOnce.h"
#include "Game/UI/QZ_LayerMultiBoxShow.h"
#include "Game/UI/QZ_LayerRewardMore.h"
#include "Game/UI/QZ_LayerRewardOne.h"
#include "engine/ScrollView.h"
#include "support/NodeLookup.h"

namespace activitytest {
namespace {

using testsupport::WireFrame;
using testsupport::findMember;
using testsupport::findNode;

// Drives the firecracker page with hand-built server frames and looks in the node tree or among
// the sent requests for the effect. A test opens the event with a 13102 frame, puts the page in a
// hub, and then pushes a reply or ticks the page. Popups are looked up under the hub, so page()
// has to run before the search. The record written here is shared by the set-off (13107) and
// reward (13112) replies: its fourth number carries the amount and the rest stay zero.
void block(WireFrame& f, uint32_t gold) { f.u32(0).u32(0).u32(0).u32(gold).u32(0).u16(0).u16(0); }

class FireCrackerScreensTest : public ActivityFixture {
protected:
    void SetUp() override {
        ActivityFixture::SetUp();
        // The clock stands before the default reward time of 15000 and the close at 20000. The
        // manager is created next, so it exists before open() pushes its frame.
        serverTime(10000);
        QZ_FireCrackerManager::getInstance();
    }
    void TearDown() override {
        // The nodes go first and a step runs while the manager still exists, because a page that
        // leaves the scene still sends its close request. Destroying the manager earlier would
        // take it away from a live page.
        scene()->removeAllChildren();
        step();
        QZ_FireCrackerManager::destroyInstance();
        ActivityFixture::TearDown();
    }
    // Open from 0, rewards from `reward`, closing at 20000; the server count; tiers 0, 1000, 5000.
    void open(uint32_t count, uint32_t reward = 15000) {
        WireFrame f(13102);
        f.u8(1).str("Fire").str("desc").str("").u32(0).u32(reward).u32(20000).u32(count).u8(20).u8(16).u32(3).u8(0).u8(1)
            .u32(5).u16(3);
        // The u16(3) just written announces these entries, so the two must change together. An
        // entry is a threshold and a byte of 10 - t / 1000: 0, 1000 and 5000 carry 10, 9 and 5.
        for (uint32_t t : {0u, 1000u, 5000u}) f.u32(t).u8(static_cast<uint8_t>(10 - t / 1000));
        push(f);
    }
    // The page inside a hub, as the activity list shows it.
    QZ_MainLayerFireCracker* page() {
        QZ_LayerAllEvent* hub = QZ_LayerAllEvent::create();
        scene()->addChild(hub);
        m_hub = hub;
        QZ_MainLayerFireCracker* p = QZ_MainLayerFireCracker::create();
        hub->addChild(p);
        step();
        return p;
    }
    // Writes as many blocks as it announces, with amounts running from 1 to n. The number also
    // decides which popup answers: 1, 10 and 100 lead to three different layers.
    void setOff(uint16_t n) {
        WireFrame f(13107);
        f.u8(1).u32(4).u16(6).u8(1).u16(n);
        for (uint16_t i = 0; i < n; ++i) block(f, i + 1u);
        push(f);
    }
    // Set by page() and null before it. The scene keeps the hub alive, so the pointer must not be
    // used once the hub has been removed.
    QZ_LayerAllEvent* m_hub = nullptr;
};

TEST_F(FireCrackerScreensTest, TheBarFillsTheTierSpanReached) {
    // The widths fit a third of the bar per tier reached plus a share of the next third. Index 1
    // gives 200 of 300, and 3000 lies half way from 1000 to 5000, which adds 50.
    EXPECT_FLOAT_EQ(QZ_MainLayerFireCracker::barWidth(300, 1, 3000, 1000, 5000, false), 250.0f);
    EXPECT_FLOAT_EQ(QZ_MainLayerFireCracker::barWidth(300, 2, 5000, 5000, 5000, true), 300.0f);
    // Index 0 already counts as one third: 100, plus half of 100 because 500 is half way to 1000.
    EXPECT_FLOAT_EQ(QZ_MainLayerFireCracker::barWidth(300, 0, 500, 0, 1000, false), 150.0f);
    EXPECT_FLOAT_EQ(QZ_MainLayerFireCracker::barWidth(300, 5, 9000, 8000, 8000, false), 300.0f) << "a zero span";
    EXPECT_FLOAT_EQ(QZ_MainLayerFireCracker::barWidth(300, 4, 9000, 8000, 10000, false), 300.0f)
        << "tiers past the third count as the third, the width is clamped";
    open(3000);
    QZ_MainLayerFireCracker* p = page();
    // A count of 3000 has passed the thresholds 0 and 1000 but not 5000, so the first two marks
    // are lit and the third is not.
    EXPECT_TRUE(p->getTierMark(0)->getOnNode()->isVisible());
    EXPECT_TRUE(p->getTierMark(1)->getOnNode()->isVisible());
    EXPECT_FALSE(p->getTierMark(2)->getOnNode()->isVisible());
}

TEST_F(FireCrackerScreensTest, ASetOffShowsOneListTenBlessingsOrOneMultiBox) {
    open(3000);
    page();
    setOff(1);
    EXPECT_NE(findNode<QZ_LayerRewardMore>(m_hub), nullptr);
    // The test does not close the earlier popup. The lookups stay apart because the three sizes
    // use different layer types.
    setOff(10);
    QZ_LayerBlessTenTimes* ten = findNode<QZ_LayerBlessTenTimes>(m_hub);
    ASSERT_NE(ten, nullptr);
    ASSERT_NE(ten->getScrollView(), nullptr);
    EXPECT_EQ(ten->getScrollView()->getContainer()->getChildrenCount(), 10u);
    setOff(100);
    EXPECT_NE(findNode<QZ_LayerMultiBoxShow>(m_hub), nullptr);
}

TEST_F(FireCrackerScreensTest, TheTenthBlessingStartsMovingFourAndAHalfSecondsAfterTheFirst) {
    open(3000);
    page();
    setOff(10);
    QZ_LayerBlessTenTimes* ten = findNode<QZ_LayerBlessTenTimes>(m_hub);
    ASSERT_NE(ten, nullptr);
    engine::Node* container = ten->getScrollView()->getContainer();
    // Tags run against the order of play: the blessing shown first has tag 9 and the last has tag
    // 0, so a tag is 10 minus the blessing's number.
    auto* first = static_cast<QZ_NodeBlessOnce*>(container->getChildByTag(9));
    auto* tenth = static_cast<QZ_NodeBlessOnce*>(container->getChildByTag(0));
    EXPECT_EQ(first->getBlessTimes(), 1);
    EXPECT_EQ(tenth->getBlessTimes(), 10);
    // Blessings start half a second apart, so the tenth waits 9 x 0.5 = 4.5 s. The runs add up to
    // 0.1, 4.4, 4.6 and 5.6 s, which puts one check on either side of that moment.
    frames().runFor(0.1);
    EXPECT_TRUE(first->isVisible());
    EXPECT_FALSE(tenth->isVisible());
    frames().runFor(4.3);
    EXPECT_FALSE(tenth->isVisible()) << "4.4 s";
    frames().runFor(0.2);
    EXPECT_TRUE(tenth->isVisible()) << "4.6 s";
    // The tenth blessing has started but is still coming in, so the button has to wait; a second
    // later it is there.
    EXPECT_FALSE(findMember(ten, "NodeClickOk")->isVisible());
    frames().runFor(1.0);
    EXPECT_TRUE(findMember(ten, "NodeClickOk")->isVisible());
}

TEST_F(FireCrackerScreensTest, ARewardReplyWithoutARewardStillHidesTheButton) {
    open(3000, 5000);
    QZ_MainLayerFireCracker* p = page();
    // Reward time 5000 is already past at clock 10000, so the button shows. Without this check the
    // later one would also pass for a button that was never visible.
    ASSERT_TRUE(findMember(p, "ger_reward_btn")->isVisible());
    push(WireFrame(13112).u8(1).u16(0));
    EXPECT_FALSE(findMember(p, "ger_reward_btn")->isVisible());
}

TEST_F(FireCrackerScreensTest, TheClaimedRewardShowsOnTheHub) {
    open(3000, 5000);
    QZ_MainLayerFireCracker* p = page();
    WireFrame f(13112);
    f.u8(1).u16(1);
    block(f, 50);
    push(f);
    auto* reward = findNode<QZ_LayerRewardOne>(m_hub);
    ASSERT_NE(reward, nullptr);
    // The popup must not be a child of the page itself; the search above would find it in either
    // place, since the page is inside the hub.
    EXPECT_EQ(findNode<QZ_LayerRewardOne>(p), nullptr);
    EXPECT_FALSE(findMember(p, "ger_reward_btn")->isVisible());
}

// Each answer still names the second just reached as the reward time (a stale answer): the page
// asks again at most once per 5 s of server time.
TEST_F(FireCrackerScreensTest, AtTheCountDownsEndTheOpenRequestGoesOncePerFiveSeconds) {
    open(3000, 10000);
    QZ_MainLayerFireCracker* p = page();
    // Drops whatever was sent while the page was being built, so the count at the end belongs to
    // the loop alone.
    wire().clearSent();
    for (uint32_t t = 10000; t < 10011; ++t) {
        // Clock, reply and tick follow in this order so that the count-down stands at zero on each
        // pass. Eleven passes would mean eleven requests if the 5 s limit did not hold them back.
        serverTime(t);
        open(3000, t);
        p->updateTime(1.0f);
    }
    EXPECT_EQ(wire().sentCount(13101), 3u) << "at 10000, 10005 and 10010";
}

TEST_F(FireCrackerScreensTest, TheRankAndRulesGoOnTheHub_TheCloseRequestGoesWithThePage) {
    open(3000);
    QZ_MainLayerFireCracker* p = page();
    p->onRuleViewClick(nullptr, 0);
    EXPECT_NE(dynamic_cast<QZ_LayerFireCrackerRuleDetail*>(m_hub->getChildByTag(10086)), nullptr);
    p->onRankbarClick(nullptr, 0);
    // The rank needs the server: the click sends 13108, and the layer is looked for after the
    // 13109 reply. The rules above open without a reply.
    ASSERT_NE(wire().lastSent(13108), nullptr);
    push(WireFrame(13109).u16(1).u8(1).str("A").u32(90).u16(0));
    EXPECT_NE(findNode<QZ_LayerFireCrackerRank>(m_hub), nullptr);
    wire().clearSent();
    // Removing the hub takes the page with it, and that alone must send the close request. m_hub
    // is not to be used after this line.
    m_hub->removeFromParent();
    step(2);
    EXPECT_EQ(wire().sentCount(13105), 1u);
}

// A ten set-off reply may hold fewer blessings than it announced (cut after its count, or part way):
// the popup's button shows once the blessings it has are in, at once when it has none, and a touch on
// it closes the popup over the hub.
class FireCrackerTenCutTest : public FireCrackerScreensTest, public ::testing::WithParamInterface<uint16_t> {};

TEST_P(FireCrackerTenCutTest, TheTenBlessingsPopupClosesWhateverCame) {
    const uint16_t blocks = GetParam();
    open(3000);
    page();
    WireFrame f(13107);
    // Announces ten whatever the parameter is. setOff() cannot build this frame, since it writes
    // exactly the number it announces.
    f.u8(1).u32(4).u16(6).u8(1).u16(10);
    for (uint16_t i = 0; i < blocks; ++i) block(f, i + 1u);
    push(f);
    QZ_LayerBlessTenTimes* ten = findNode<QZ_LayerBlessTenTimes>(m_hub);
    ASSERT_NE(ten, nullptr);
    // Half a second per blessing received plus one second of margin: 1.0, 2.5 and 6.0 s for 0, 3
    // and 10 blocks. Waiting by the announced ten would hide a button that comes late.
    frames().runFor(0.5 * blocks + 1.0);
    EXPECT_TRUE(findMember(ten, "NodeClickOk")->isVisible());
    tap(testsupport::findSelector(ten, "onOverClick"));
    step();
    EXPECT_EQ(findNode<QZ_LayerBlessTenTimes>(m_hub), nullptr) << blocks << " blessings";
}

// 0 ends the reply right after its count, 3 ends it part way, and 10 is the complete reply for
// comparison.
INSTANTIATE_TEST_SUITE_P(Blessings, FireCrackerTenCutTest, ::testing::Values(0, 3, 10));

}  // namespace
}  // namespace activitytest
