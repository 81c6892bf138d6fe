// The fight scene: set-up, entry, opening actions, the playback loop and its timing, speed-up,
// skip and touches.
#include <gtest/gtest.h>

#include "Common/QZ_Format.h"
#include "FightFixture.h"
#include "Game/Fight/QZ_ActionManager.h"
#include "Game/Fight/QZ_FightRandom.h"
#include "Game/Fight/QZ_NodeShow.h"
#include "Game/Fight/QZ_SceneGame.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Director.h"
#include "engine/LayoutAnimationManager.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/SettingsStore.h"
#include "engine/TouchDispatcher.h"

using namespace testsupport;
using fighttest::FightFixture;

namespace {

// The speed-up keys, the toasts and the scheduler's time scale live in shared singletons, not in
// the layer. A test therefore sets the keys and the role before it builds a scene that depends on
// them.
class FightSceneTest : public FightFixture {
protected:
    float timeScale() const { return engine::Director::getInstance()->getScheduler()->getTimeScale(); }
    // The second key carries the UID of the current role, so it counts for that role alone.
    void enableSpeedUp() {
        engine::SettingsStore* s = engine::SettingsStore::getInstance();
        s->setBoolForKey("isGameInitOver", true);
        s->setBoolForKey(engine::formatString("speedup%d", QZ_RoleData::getInstance()->getUID()), true);
    }
    // Gives an empty string when no message was recorded. Calling back() on an empty list would be
    // undefined.
    std::string lastToast() {
        const auto& calls = QZ_Message::sharedQZ_Message()->calls();
        return calls.empty() ? "" : calls.back();
    }
};

TEST_F(FightSceneTest, SmallFightPlaysToThePveResult) {
    QZ_SceneGame* layer = push(QZ_SceneGame::scene(parse(fighttest::smallFight(), 1), new p_reward(), 3));
    ASSERT_NE(layer, nullptr);
    ASSERT_TRUE(playToEnd(layer));
    // The order matters as much as the lines: the attacker's act and its sp change come before the
    // target's hurt, hp and sp, and "over" comes before the result layer opens.
    EXPECT_EQ(m_transcript.joined(),
              "act a1 2 -> b1\nsp a1 25\nact b1 20\nhp b1 -300\nsp b1 10\nover\nopened QZ_LayerResultPve\n");
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);
    EXPECT_TRUE(layer->isOver());
    // The time scale is back at 1.0 here, so these 2.1 s are not shortened by the fight's speed.
    // The delay flag is read only after them.
    frames().runFor(2.1);
    EXPECT_TRUE(layer->getIsDelayOver());
}

TEST_F(FightSceneTest, CardsGoToTheirPositionNodesAndAFighterAtZeroGetsNone) {
    FightRecordBuilder b = fighttest::smallFight();
    // The third argument is the position: positive for side a, negative for side b, counted from
    // one. 0 and 12 get a log line and no card, while -3 becomes index 2 of side b.
    b.fighter(9, 9, 0, 10, 10).fighter(10, 10, 12, 10, 10).fighter(11, 11, -3, 10, 10);
    // The mask marks bosses by index on side b. In "001000" only index 2 is set, so position -3
    // goes to the "boss3" node and position -2, at index 1, stays on "b2".
    QZ_SceneGame* layer = push(QZ_SceneGame::scene(parse(b, 2, "001000")));
    EXPECT_TRUE(m_log.contains("no card for position 0"));
    EXPECT_TRUE(m_log.contains("no card for position 12"));
    QZ_NodeShow* a1 = layer->getActorByindexAndType(0, 1);
    QZ_NodeShow* b3 = layer->getActorByindexAndType(2, -1);
    ASSERT_NE(a1, nullptr);
    ASSERT_NE(b3, nullptr);
    EXPECT_EQ(a1->getParent(), layer->getMember("a1"));
    EXPECT_EQ(b3->getParent(), layer->getMember("boss3"));
    EXPECT_TRUE(b3->getBoss());
    EXPECT_FLOAT_EQ(b3->getScale(), 1.2f);
    EXPECT_EQ(layer->getActorByindexAndType(1, -1)->getParent(), layer->getMember("b2"));
    // The position nodes start hidden even though their cards are already attached, and they
    // appear within the next quarter second.
    EXPECT_FALSE(layer->getMember("a1")->isVisible());
    frames().runFor(0.25);
    EXPECT_TRUE(layer->getMember("a1")->isVisible());
}

TEST_F(FightSceneTest, NoActionsGoFromReadyToTheEnd) {
    FightRecordBuilder b;
    b.fighter(1, 1, 1, 10, 10).fighter(2, 2, -1, 10, 10);
    QZ_SceneGame* layer = push(QZ_SceneGame::scene(parse(b, 2)));
    ASSERT_TRUE(playToEnd(layer));
    EXPECT_EQ(m_transcript.joined(), "over\nopened QZ_LayerResultPVPRanking\n");
    // "ready" as the last completed sequence shows that a fight without actions never completes
    // "start".
    EXPECT_EQ(layer->getLayoutAnimationManager()->getLastCompletedSequenceName(), "ready");
}

TEST_F(FightSceneTest, OpeningActionsPlayBeforeStart) {
    FightRecordBuilder b = fighttest::smallFight();
    // The builder's actions play from the last added to the first, so actions appended to
    // smallFight() come before its own.
    b.action(1, 0).action(1, 101);  // played first: 101, then 0
    QZ_SceneGame* layer = push(QZ_SceneGame::scene(parse(b, 2)));
    ASSERT_TRUE(frames().runUntil([&] { return m_transcript.count("act a1 0") == 1; }));
    EXPECT_EQ(m_transcript.lines.front(), "act a1 101");
    // Both opening actions are recorded by now, yet touch is still off and "start" is not running.
    EXPECT_FALSE(layer->isTouchEnabled());
    EXPECT_NE(layer->getLayoutAnimationManager()->getRunningSequenceName(), "start");
    // 101 (type 7) then 0 (type 0): the table's pause 0.4 s separates them.
    EXPECT_NEAR(m_transcript.timeOf("act a1 0") - m_transcript.timeOf("act a1 101"), 0.4 / 1.5, 2.0 / 60);
    // The first ordinary action waits until "start" has completed, and touch is on by then.
    ASSERT_TRUE(frames().runUntil([&] { return m_transcript.count("act a1 2 -> b1") == 1; }));
    EXPECT_EQ(layer->getLayoutAnimationManager()->getLastCompletedSequenceName(), "start");
    EXPECT_TRUE(layer->isTouchEnabled());
}

TEST_F(FightSceneTest, PauseComesFromTheCurrentAndNextTemplateTypes) {
    QZ_SceneGame* layer = push(QZ_SceneGame::scene(parse(fighttest::smallFight(), 2)));
    ASSERT_TRUE(frames().runUntil([&] { return m_transcript.count("act a1 2 -> b1") == 1; }));
    EXPECT_FLOAT_EQ(layer->getActionPause(), 0.2f);  // attack (1) then hurt (3)
    // The cursor is already on the hurt action 20 while the attack 2 has only just been logged.
    // This is why the pause can depend on both types.
    EXPECT_EQ(layer->getCurAction()->actionID, 20);
}

// Two no-walk attacks (type 1 → type 1: 0.6 s) take 0.6 s of fight time: 0.4 s of clock at 1.5
// and 0.3 s at 2.0, within a frame.
struct SpeedCase {
    bool speedUp;
    float scale;
    // The expected gap in clock seconds, which is the fight time divided by scale: 0.6 / 1.5 = 0.4
    // and 0.6 / 2.0 = 0.3.
    double clock;
};
class FightSpeedTest : public FightSceneTest, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(FightSpeedTest, PauseTakesScaledClockTime) {
    // The keys must be set before the push, since the scale is checked right after the scene is
    // built.
    if (GetParam().speedUp) enableSpeedUp();
    FightRecordBuilder b;
    // a1 attacks first although its action is added last. Both sides hold 500 hit points and the
    // actions carry no damage, so nothing but the pause lies between the two.
    b.fighter(1, 1, 1, 500, 500).fighter(2, 2, -1, 500, 500).action(-1, 1, {1}).action(1, 1, {-1});
    push(QZ_SceneGame::scene(parse(b, 2)));
    EXPECT_FLOAT_EQ(timeScale(), GetParam().scale);
    ASSERT_TRUE(frames().runUntil([&] { return m_transcript.count("act b1 1 -> a1") == 1; }));
    double gap = m_transcript.timeOf("act b1 1 -> a1") - m_transcript.timeOf("act a1 1 -> b1");
    // An action can start only on a frame, so the gap may be off by one frame. The 1e-6 covers
    // rounding in the sums.
    EXPECT_NEAR(gap, GetParam().clock, 1.0 / 60 + 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Speeds, FightSpeedTest,
                         ::testing::Values(SpeedCase{false, 1.5f, 0.4}, SpeedCase{true, 2.0f, 0.3}));

TEST_F(FightSceneTest, SpeedUpShowsItsNodesOnlyWhenOffered) {
    setRole(3, 0);
    QZ_SceneGame* low = push(QZ_SceneGame::scene(parse(fighttest::smallFight(), 2)));
    EXPECT_FALSE(low->getMember("m_pNodeSpeed")->isVisible());
    EXPECT_FALSE(low->getMember("m_pNodeNormal")->isVisible());
    setRole(20, 0);
    // The second scene differs from the first in both level and this key, so the test shows that
    // the two together bring the offer, not which one decides it.
    engine::SettingsStore::getInstance()->setBoolForKey("isGameInitOver", true);
    QZ_SceneGame* offered = push(QZ_SceneGame::scene(parse(fighttest::smallFight(), 2)));
    EXPECT_FALSE(offered->getMember("m_pNodeSpeed")->isVisible());
    EXPECT_TRUE(offered->getMember("m_pNodeNormal")->isVisible());
}

TEST_F(FightSceneTest, SpeedUpRefusedBelowBothLimitsAndTogglesAtTheLevelLimit) {
    QZ_RoleData* role = QZ_RoleData::getInstance();
    role->setRoleSpeedLevelLimit(40);
    role->setRoleSpeedVipLimit(3);
    // Level 30 is below 40 and VIP 0 is below 3, so both limits are missed.
    setRole(30, 0);
    QZ_SceneGame* layer = push(QZ_SceneGame::scene(parse(fighttest::smallFight(), 2)));
    layer->onSpeedUpClick(nullptr, 0);
    // The toast is compared twice: once through the text key, which fixes the order of the
    // numbers, and once with the literal words, which fixes the table's text.
    EXPECT_EQ(lastToast(), "toast(" + QZ_Format::fillKey("30000470", 40, 3) + ")");
    EXPECT_EQ(lastToast(), "toast(40级或VIP3开启加速)");
    EXPECT_FLOAT_EQ(timeScale(), 1.5f);
    // The role changes while the same layer stays up, so the limits are tested at the click and
    // not stored when the scene is built. Level 40 is enough on its own, as VIP is still 0.
    setRole(40, 0);
    layer->onSpeedUpClick(nullptr, 0);
    EXPECT_FLOAT_EQ(timeScale(), 2.0f);
    EXPECT_TRUE(layer->getMember("m_pNodeSpeed")->isVisible());
    EXPECT_TRUE(m_log.contains("the speed state is true"));
    layer->onSpeedUpClick(nullptr, 0);
    EXPECT_FLOAT_EQ(timeScale(), 1.5f);
    EXPECT_TRUE(layer->getMember("m_pNodeNormal")->isVisible());
}

TEST_F(FightSceneTest, SkipRefusedAtVipOneLevelFourteen) {
    // Level 14 and VIP 1 are each one short of what the toast asks for, 15 and 2.
    setRole(14, 1);
    QZ_SceneGame* layer = push(QZ_SceneGame::scene(parse(fighttest::smallFight(), 2)));
    layer->onMainMenuClick(nullptr);
    EXPECT_EQ(lastToast(), "toast(VIP2或15级才能跳过战斗)");
    EXPECT_FALSE(layer->isFightEnded());
}

// Campaign fights: the skip button needs a best score of 0 or more and refuses until one above 0.
struct SkipCase {
    // Goes into the reward's preBestScore before the scene is built. The values -1, 0 and 2 fall
    // on the three sides of the two limits.
    int bestScore;
    bool shown;
    bool skips;
};
class CampaignSkipTest : public FightSceneTest, public ::testing::WithParamInterface<SkipCase> {};

TEST_P(CampaignSkipTest, BestScoreDecides) {
    p_reward* reward = new p_reward();
    reward->preBestScore = GetParam().bestScore;
    QZ_SceneGame* layer = push(QZ_SceneGame::scene(parse(fighttest::smallFight(), 1), reward, 1));
    // The button is looked at only once the first action is logged, when the playback is under
    // way.
    ASSERT_TRUE(frames().runUntil([&] { return !m_transcript.lines.empty(); }));
    EXPECT_EQ(layer->getMember("m_pNodeJump")->isVisible(), GetParam().shown);
    // The handler is called directly, so the case -1 also proves that the click itself refuses and
    // does not rely on the button being hidden.
    layer->onMainMenuClick(nullptr);
    EXPECT_EQ(layer->isFightEnded(), GetParam().skips);
    if (!GetParam().skips) {
        EXPECT_EQ(lastToast(), "toast(首次通关后才能跳过战斗)");
    }
}

INSTANTIATE_TEST_SUITE_P(BestScores, CampaignSkipTest,
                         ::testing::Values(SkipCase{-1, false, false}, SkipCase{0, true, false}, SkipCase{2, true, true}));

TEST_F(FightSceneTest, TouchWhilePlayingSwapsDetailsAndHints) {
    QZ_SceneGame* layer = push(QZ_SceneGame::scene(parse(fighttest::smallFight(), 2)));
    ASSERT_TRUE(frames().runUntil([&] { return layer->isTouchEnabled(); }));
    engine::Node* hide = layer->getMember("morehide");
    engine::Node* show = layer->getMember("moreshow");
    ASSERT_TRUE(hide->isVisible());
    QZ_NodeShow* a1 = layer->getActorByindexAndType(0, 1);
    // The starting state is stored, not assumed, because the test is about the swap and not about
    // which view comes first.
    bool before = a1->isDetailShow();
    engine::TouchDispatcher* touches = engine::Director::getInstance()->getTouchDispatcher();
    // Touch is switched on by hand so that the tap takes the path for swapping the details. With
    // touch off, a tap in a boss mode only marks the fight.
    layer->setTouch(true);
    touches->injectTap(1, engine::Point(160, 240));
    EXPECT_NE(a1->isDetailShow(), before);
    EXPECT_FALSE(hide->isVisible());
    EXPECT_TRUE(show->isVisible());
}

// The end turns the layer's touches off; with them on again, a touch after the end leaves.
TEST_F(FightSceneTest, TouchAfterTheEndLeavesTheScene) {
    QZ_SceneGame* layer = push(QZ_SceneGame::scene(parse(fighttest::smallFight(), 2)));
    // Leaving pops the scene that owns the layer. The extra reference keeps the layer alive until
    // the test is done with it.
    engine::RetainScope hold(layer);
    ASSERT_TRUE(playToEnd(layer));
    EXPECT_FALSE(layer->isTouchEnabled());
    engine::TouchDispatcher* touches = engine::Director::getInstance()->getTouchDispatcher();
    touches->injectTap(1, engine::Point(160, 240));
    // This first tap is the control: with the layer's touches off it must not reach the leaving
    // code, so the log line found later can come only from the second tap.
    EXPECT_FALSE(m_log.contains("end and remove all!"));
    layer->setTouchEnabled(true);
    step();
    touches->injectTap(1, engine::Point(160, 240));
    EXPECT_TRUE(m_log.contains("QZ_SceneGame::ccTouchEnded end and remove all!"));
    // The running scene is compared only after another frame has run, because the pop is not
    // expected to show in the same call.
    step();
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), root());
}

// In a boss mode a touch while touch is off (a special effect shows) marks the fight; the walk
// that follows turns touch on again, which clears the mark's isOver, and the fight plays on to its
// one end.
TEST_F(FightSceneTest, BossModeTouchDuringASpecialEffectOnlyMarks) {
    FightRecordBuilder b = fighttest::smallFight();
    // The special attack 3 plays first and the hurt, which takes 100 hit points from b1, plays
    // second. The actions of smallFight() follow.
    b.action(-1, 20, {}, 0, -100).action(1, 3, {-1}, -100, 0, 0, 1);
    QZ_SceneGame* layer = push(QZ_SceneGame::scene(parse(b, 4), 0, 0));
    ASSERT_TRUE(frames().runUntil([&] { return m_transcript.count("act a1 3 -> b1") == 1; }));
    // a1 is still waiting on its effect and touch is off, which is the state the tap needs for
    // this path.
    EXPECT_TRUE(layer->getActorByindexAndType(0, 1)->getActionManager()->isWaiting());
    EXPECT_FALSE(layer->isTouchOn());
    engine::Director::getInstance()->getTouchDispatcher()->injectTap(1, engine::Point(160, 240));
    EXPECT_TRUE(layer->isOver());
    EXPECT_TRUE(layer->isSkipPending());
    ASSERT_TRUE(playToEnd(layer));
    EXPECT_EQ(m_transcript.count("over"), 1);
    // The damage is the 100 added here plus the 300 that b1 loses in smallFight(), so the marked
    // fight was still played in full.
    EXPECT_EQ(layer->getOpenedResult(), "QZ_LayerResultHuLao(damage 400)");
}

TEST_F(FightSceneTest, ActionWithoutCardOrTemplateIsSkippedAndTheCursorMovesOn) {
    FightRecordBuilder b = fighttest::smallFight();
    b.action(1, 2, {-1}).action(5, 2, {-1}).action(1, 99, {-1});  // played: 99 (unknown), a5 (no card), a1
    QZ_SceneGame* layer = push(QZ_SceneGame::scene(parse(b, 2)));
    ASSERT_TRUE(playToEnd(layer));
    // Each skipped action leaves its own line, in playing order, and the fight still reaches its
    // one result.
    EXPECT_EQ(m_transcript.lines[0], "skip a1 99");
    EXPECT_EQ(m_transcript.lines[1], "skip a5 2");
    EXPECT_EQ(m_transcript.count("opened QZ_LayerResultPVPRanking"), 1);
}

TEST_F(FightSceneTest, ThePlaybackIsTheSameEveryRun) {
    // One run returns the lines and their times as a single string, so a change of order or of
    // timing breaks the comparison.
    auto run = [&] {
        m_transcript.lines.clear();
        m_transcript.times.clear();
        FightRecordBuilder b = fighttest::smallFight();
        b.action(1, 21, {-1, -2}, -100, 0, 0, 3).action(-2, 20, {}, 0, -50, kFightStateCrit);
        QZ_SceneGame* layer = push(QZ_SceneGame::scene(parse(b, 2)));
        EXPECT_TRUE(playToEnd(layer));
        std::string log = m_transcript.joined();
        // Times are taken relative to the first line, because the second run starts later on the
        // same clock. front() needs at least one logged line.
        double start = m_transcript.times.front();
        for (double t : m_transcript.times) log += engine::formatString("%.4f ", t - start);
        // The scene is popped and a frame is run so that the next run starts again from the root.
        engine::Director::getInstance()->popScene();
        step();
        return log;
    };
    QZ_FightRandom::seed(7);
    std::string first = run();
    // The first run may have drawn numbers, so the generator is set back to the same seed before
    // the second.
    QZ_FightRandom::seed(7);
    EXPECT_EQ(run(), first);
}

}  // namespace
