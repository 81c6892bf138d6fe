// The challenge-god run's rows: placement, the scroll that follows them, the end panel and the
// marks the outcome sets.
#include <gtest/gtest.h>

#include <vector>

#include "CampaignFixture.h"
#include "Game/Campaign/QZ_LayerChallengeGodSweep.h"
#include "Game/Campaign/QZ_NodeChallengeGodSweepUint.h"
#include "Game/Fight/FightRecord.h"
#include "engine/Menu.h"
#include "engine/ScrollView.h"

namespace campaigntest {
namespace {

// count results, won with 10 experience unless listed as lost; the caller frees them.
struct Results {
    explicit Results(unsigned count, std::vector<unsigned> lost = {}) : list(count) {
        for (unsigned i = 0; i < count; ++i) {
            list[i].outcome = 1;
            list[i].reward.roleExp = 10;
            list[i].reward.coin = 5;
        }
        // A lost result keeps its 10 experience and 5 coins, as only the outcome changes. The
        // indices are not checked, so each must be below count.
        for (unsigned i : lost) list[i].outcome = 2;
    }
    // Points into list, so resizing list after this call would leave the pointer dangling.
    p_challenge_result* data() { return list.data(); }
    std::vector<p_challenge_result> list;
};

class GodSweepTest : public CampaignTest {
protected:
    QZ_LayerChallengeGodSweep* open(Results& r) {
        // The count is passed in 16 bits, so a list above 65535 entries would wrap.
        QZ_LayerChallengeGodSweep* s = QZ_LayerChallengeGodSweep::create(r.data(), static_cast<uint16_t>(r.list.size()));
        scene()->addChild(s);
        return s;
    }
    // Rows carry their index as tag, with 0 for the topmost.
    static engine::Node* row(QZ_LayerChallengeGodSweep* s, int i) {
        return s->getScrollView()->getContainer()->getChildByTag(i);
    }
    static float offset(QZ_LayerChallengeGodSweep* s) { return s->getScrollView()->getContentOffset().y; }
};

TEST_F(GodSweepTest, TenRowsEveryTwoSecondsFollowedByTheListThenTheEndPanel) {
    Results r(10);
    QZ_LayerChallengeGodSweep* s = open(r);
    const float h = s->getRowSize().height, view = s->getScrollView()->getViewSize().height;
    ASSERT_GT(h, 0.f);
    // Rows are 0.8 of a row height apart, counted down from the top: row 0 stands at 9.5h and row
    // 9 at 2.3h.
    for (int i = 0; i < 10; ++i) EXPECT_FLOAT_EQ(row(s, i)->getPositionY(), h * (9 - 0.8f * i + 0.5f)) << i;
    EXPECT_FLOAT_EQ(offset(s), view - 10 * h);
    float expected = view - 10 * h;
    for (int i = 0; i < 10; ++i) {
        // The first row appears at once and the others two seconds apart. The extra 0.05 keeps
        // each check just past its step.
        frames().runFor(i == 0 ? 0.05 : 2.0);
        EXPECT_TRUE(row(s, i)->isVisible()) << i;
        if (i < 9) {
            EXPECT_FALSE(row(s, i + 1)->isVisible()) << i;
        }
        // The list stays still until i rows are taller than the view. From then on the offset
        // brings the new row's lower edge to the bottom of the view: for row 9 that edge is at
        // 2.3h - 0.5h = 1.8h, and the offset is -1.8h.
        if (i * h > view) expected = h * (-9 + 0.8f * i);
        EXPECT_FLOAT_EQ(offset(s), expected) << i;
        EXPECT_EQ(s->getOver()->isVisible(), i == 9) << i;
        EXPECT_EQ(s->getMenu()->isEnabled(), i == 9) << i;
    }
    EXPECT_TRUE(s->getEnd()->isVisible());
    EXPECT_FALSE(s->getEnergyLow()->isVisible());
}

TEST_F(GodSweepTest, TheOutcomeNotTheExperienceSetsTheMarks) {
    Results r(3, {1});
    // Now the loser has experience and a winner has none, so marks taken from experience would be
    // wrong for both.
    r.list[2].reward.roleExp = 0;
    QZ_LayerChallengeGodSweep* s = open(r);
    struct Case { int i; bool won; } cases[] = {{0, true}, {1, false}, {2, true}};
    for (const Case& c : cases) {
        auto* u = static_cast<QZ_NodeChallengeGodSweepUint*>(row(s, c.i));
        EXPECT_EQ(u->getWinNode()->isVisible(), c.won) << c.i;
        EXPECT_EQ(u->getFailNode()->isVisible(), !c.won) << c.i;
        EXPECT_EQ(u->getFailTip()->isVisible(), !c.won) << c.i;
        EXPECT_EQ(u->getDetailHideNode()->isVisible(), c.won) << c.i;
    }
}

TEST_F(GodSweepTest, OneResultSitsHalfARowUpAndEndsAtOnce_ThreeHundredAllGetRows) {
    Results one(1);
    QZ_LayerChallengeGodSweep* s = open(one);
    EXPECT_FLOAT_EQ(row(s, 0)->getPositionY(), 0.5f * s->getRowSize().height);
    frames().runFor(0.05);
    EXPECT_TRUE(s->getEnd()->isVisible());
    EXPECT_TRUE(s->getMenu()->isEnabled());
    // 300 does not fit in 8 bits, so a count narrowed to a byte would leave only 44 rows.
    Results many(300);
    QZ_LayerChallengeGodSweep* big = open(many);
    EXPECT_EQ(big->getScrollView()->getContainer()->getChildrenCount(), 300u);
}

TEST_F(GodSweepTest, BothButtonsRemoveTheScreen) {
    for (const char* selector : {"onCloseClick", "onOverClick"}) {
        Results r(1);
        QZ_LayerChallengeGodSweep* s = open(r);
        // The click takes the screen off its parent, so this reference keeps it alive for the
        // getParent() check.
        engine::RetainScope keep(s);
        // The menu is disabled until the last row has appeared, which for a single result takes
        // one short run.
        frames().runFor(0.05);
        ASSERT_TRUE(press(s, selector)) << selector;
        EXPECT_EQ(s->getParent(), nullptr) << selector;
    }
}

}  // namespace
}  // namespace campaigntest
