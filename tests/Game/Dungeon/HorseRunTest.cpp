// The horse-run play and result screens: countdown, stages and distance, speed and gaps, lanes,
// placement, hits, the end and its report, the result's title, rewards, replay and close.
#include <gtest/gtest.h>

#include "DungeonFixture.h"
#include "Game/Dungeon/HorseRunRandom.h"
#include "Game/Dungeon/QZ_LayerHorseRun.h"
#include "Game/Dungeon/QZ_LayerHorseRunResult.h"
#include "Game/Dungeon/QZ_MiniGameData.h"
#include "Game/Dungeon/QZ_NodeHorseRunObstacle.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "engine/LabelTTF.h"
#include "engine/ProgressTimer.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "support/Prompts.h"

namespace dungeontest {
namespace {

// Five stages of 10 seconds make a course of 1000, and 25 seconds are worth 500, which is 20 a
// second. The placeholder takes the obstacle's damage.
constexpr const char* kFiveStages =
    R"(<HorseRun maxHp="100" baseSpeed="2" incSpeed="50" gapLow="100" gapHigh="300" time1="10" time2="10" time3="10" )"
    R"(time4="10" time5="10"><item Id="1" Damage="%d" Icon="obstacle_stone.png"/><talk word="slow"/></HorseRun>)";

// Runs the play screen tick by tick with a fixed random seed, so a test knows the phase, clock and
// obstacles after a given number of ticks.
class HorseRunTest : public DungeonTest {
protected:
    void SetUp() override {
        DungeonTest::SetUp();
        loadTexts(dungeonTexts() + "70000253=D%d/%d\n70000254=B%d\n70000255=70000255\n70000261=70000261\n"
                                   "70000262=70000262\n");
        HorseRunRandom::seed(HorseRunRandom::kDefaultSeed);
        // Damage 0 lets long runs pass through obstacles without losing hit points, so they can
        // reach the last stage.
        table(0);
    }
    void table(int damage, const char* xml = kFiveStages) {
        // snprintf cuts a longer table off without a word; the text with its end mark has to fit
        // in 512 bytes, and the template must take exactly one integer.
        char text[512];
        std::snprintf(text, sizeof text, xml, damage);
        writeTable("xml/horse_run.xml", text);
        data()->initHorseRun("xml/horse_run.xml");
    }
    static QZ_MiniGameData* data() { return QZ_MiniGameData::getInstance(); }
    // The play screen on a window of the scene, its tick driven by hand.
    QZ_LayerHorseRun* play() {
        auto* base = QZ_LayerWindow::create();
        scene()->addChild(base);
        QZ_LayerHorseRun* screen = QZ_LayerHorseRun::create();
        base->addChild(screen);
        // The frames that step and runFor play must not move the run as well; from here the clock
        // advances with gameTick alone.
        screen->unscheduleAllSelectors();
        step();
        wire().clearSent();
        return screen;
    }
    static void ticks(QZ_LayerHorseRun* s, int n, float dt = 0.25f) {
        for (int i = 0; i < n && s->getPhase() != QZ_LayerHorseRun::kEnded; ++i) s->gameTick(dt);
    }
    // Runs the countdown out (13 ticks of 0.25 s).
    static void start(QZ_LayerHorseRun* s) { ticks(s, 13); }
    // A node of that type whose anchor, after a background move of lift, sits on the horse.
    static QZ_NodeHorseRunObstacle* underHorse(QZ_LayerHorseRun* s, int type, int id, float lift = 0) {
        engine::Node* horse = s->getHorse();
        engine::Rect box = horse->boundingBox();
        engine::Point centre(box.getMidX(), box.getMidY() + lift);
        // The horse and the obstacle have different parents, so the spot goes through world space.
        // A lift of 120 puts the node that much too high, and a tick that moves the background
        // down by 120 brings it onto the horse.
        engine::Point world = horse->getParent()->convertToWorldSpace(centre);
        engine::Sprite* bg = s->getBackground(0);
        QZ_NodeHorseRunObstacle* node = QZ_NodeHorseRunObstacle::create(type, id);
        node->setPosition(bg->convertToNodeSpace(world) - node->getAnchorPointInPoints());
        // The tag 1561 is the one under which the screen's own obstacles are found.
        bg->addChild(node, 0, 1561);
        return node;
    }
    uint16_t reportedDistance() {
        const testsupport::WireRequest* r = wire().lastSent(17105);
        // 65535 stands for no report, which keeps it apart from a reported distance of 0.
        return r ? r->fields().u16() : 0xFFFF;
    }
};

TEST_F(HorseRunTest, TheThirteenthTickStartsTheRun) {
    QZ_LayerHorseRun* s = play();
    // 12 ticks of 0.25 make exactly 3.0, which still counts as countdown; the next one starts the
    // run and sets the clock back to 0.
    ticks(s, 12);
    EXPECT_EQ(s->getPhase(), QZ_LayerHorseRun::kCountdown);
    EXPECT_FLOAT_EQ(s->getElapsed(), 3.0f);
    s->gameTick(0.25f);
    EXPECT_EQ(s->getPhase(), QZ_LayerHorseRun::kRunning);
    EXPECT_FLOAT_EQ(s->getElapsed(), 0.0f);
}

TEST_F(HorseRunTest, SpeedGrowsByStage) {
    QZ_LayerHorseRun* s = play();
    // Each stage adds half of the first factor, not half of the previous one: 0.5, 0.75, 1.0.
    // Compounding would give 1.125 at stage 2.
    EXPECT_FLOAT_EQ(s->speedFactor(0), 0.5f);
    EXPECT_FLOAT_EQ(s->speedFactor(1), 0.75f);
    EXPECT_FLOAT_EQ(s->speedFactor(2), 1.0f);
}

TEST_F(HorseRunTest, GapDrawOf150AtStageZeroWaitsFiveSeconds) {
    QZ_LayerHorseRun* s = play();
    start(s);
    // Draws are handed out in the order the screen asks for them, so a change of that order breaks
    // this script. A gap of 150 over 5 seconds is 30 a second at factor 0.5.
    HorseRunRandom::script({10, 0, 150});  // lane, obstacle id, gap
    s->gameTick(0.25f);
    EXPECT_FLOAT_EQ(s->getInterval(), 5.0f);
    EXPECT_FLOAT_EQ(s->getLastObstacleTime(), 0.25f);
}

TEST_F(HorseRunTest, RollAboveFiftyIsTheLeftLane) {
    // 50 and 51 lie on either side of the limit: 50 still goes right, 51 goes left.
    for (uint32_t roll : {50u, 51u}) {
        QZ_LayerHorseRun* s = play();
        start(s);
        HorseRunRandom::script({roll, 0, 0});
        s->gameTick(0.25f);
        engine::Node* lane = member(s, roll > 50 ? "m_pLeftPos" : "m_pRightPos");
        QZ_NodeHorseRunObstacle* placed = nullptr;
        for (int i = 0; i < 2 && !placed; ++i)
            placed = dynamic_cast<QZ_NodeHorseRunObstacle*>(s->getBackground(i)->getChildByTag(1561));
        ASSERT_NE(placed, nullptr) << roll;
        engine::Point laneWorld = lane->convertToWorldSpace(lane->getAnchorPointInPoints());
        EXPECT_FLOAT_EQ(placed->getParent()->convertToWorldSpace(placed->getPosition()).x, laneWorld.x) << roll;
        s->getParent()->removeFromParentAndCleanup(true);
    }
}

TEST_F(HorseRunTest, ANewStageMakesTheNextSpawnABox) {
    QZ_LayerHorseRun* s = play();
    start(s);
    while (s->getElapsed() < 9.7f) s->gameTick(0.25f);
    EXPECT_FALSE(s->isBoxPending());
    while (s->getStage() == 0) s->gameTick(0.25f);
    // The stage changed on this tick; the spawn of the same tick (when due) takes the box.
    bool boxPlaced = false;
    // 40 ticks are 10 seconds, the time a gap of 300 lasts at 30 a second, so a gap drawn in stage
    // 0 has run out by then.
    for (int t = 0; t < 40 && !boxPlaced; ++t) {
        for (int i = 0; i < 2; ++i)
            for (engine::Ref* c : *s->getBackground(i)->getChildren())
                if (auto* n = dynamic_cast<QZ_NodeHorseRunObstacle*>(c))
                    boxPlaced |= n->getObType() == QZ_NodeHorseRunObstacle::kBox;
        if (!boxPlaced) s->gameTick(0.25f);
    }
    EXPECT_TRUE(boxPlaced);
    EXPECT_FALSE(s->isBoxPending());
}

TEST_F(HorseRunTest, PlacementOnTheUpperBackgroundDropsWhatDoesNotFit) {
    QZ_LayerHorseRun* s = play();
    engine::Sprite* low = s->getBackground(0);
    engine::Sprite* high = s->getBackground(1);
    low->setContentSize(engine::Size(320, 600));
    high->setContentSize(engine::Size(320, 600));
    low->setPosition(engine::Point(160, 100));
    high->setPosition(engine::Point(160, 700));
    QZ_NodeHorseRunObstacle* node = QZ_NodeHorseRunObstacle::create(1, 1);
    ASSERT_FLOAT_EQ(node->getNodeHeight(), 40.0f);
    EXPECT_TRUE(s->placeNode(node, true));
    EXPECT_EQ(node->getParent(), high);
    EXPECT_FLOAT_EQ(node->getPositionY(), 520.0f);
    // With the background too low or too high the spawn is refused: the node gets no parent and
    // the wait grows by 0.2 seconds.
    for (float y : {500.0f, 1200.0f}) {
        high->setPosition(engine::Point(160, y));
        float before = s->getInterval();
        QZ_NodeHorseRunObstacle* other = QZ_NodeHorseRunObstacle::create(1, 1);
        EXPECT_FALSE(s->placeNode(other, true)) << y;
        EXPECT_EQ(other->getParent(), nullptr);
        EXPECT_FLOAT_EQ(s->getInterval(), before + 0.2f) << y;
    }
    EXPECT_TRUE(m_log.contains("exceed pos, wait"));
}

TEST_F(HorseRunTest, TwoNodesUnderTheHorseHitOncePerStepAndNeverAgain) {
    // Speed 0 holds the nodes under the horse and the gap of 100000 keeps further spawns away, so
    // the hit points change through the two placed nodes alone.
    table(10, R"(<HorseRun maxHp="100" baseSpeed="0" incSpeed="0" gapLow="100000" gapHigh="100000" time1="100">)"
              R"(<item Id="1" Damage="%d" Icon="x.png"/></HorseRun>)");
    QZ_LayerHorseRun* s = play();
    start(s);
    s->gameTick(0.25f);  // the first spawn, far up the track
    QZ_NodeHorseRunObstacle* a = underHorse(s, 1, 1);
    QZ_NodeHorseRunObstacle* b = underHorse(s, 1, 1);
    s->gameTick(0.25f);
    EXPECT_EQ(s->getHp(), 90);
    EXPECT_NE(a->getIsHit(), b->getIsHit());
    s->gameTick(0.25f);
    EXPECT_EQ(s->getHp(), 80);
    s->gameTick(0.25f);
    EXPECT_EQ(s->getHp(), 80) << "a node hit once never counts again";
    underHorse(s, 2, 0);
    s->gameTick(0.25f);
    EXPECT_EQ(s->getBoxes(), 1);
    EXPECT_EQ(s->getHp(), 80) << "a box costs nothing";
}

TEST_F(HorseRunTest, HitPointsGoneAtTwentyFiveSecondsReportFiveHundredAtOnce) {
    QZ_LayerHorseRun* s = play();
    start(s);
    while (s->getElapsed() < 24.74f) s->gameTick(0.25f);
    ASSERT_EQ(s->getPhase(), QZ_LayerHorseRun::kRunning);
    // The damage is raised only now, so earlier obstacles cost nothing and this one takes all 100
    // hit points. The running screen picks up the new table without a restart.
    table(100);
    // The background moves 0.25 s x 480 x 1.0 on the next tick.
    underHorse(s, 1, 1, 120.0f);
    // This tick brings the clock to 25 seconds, worth 500, and the report goes out in the same
    // tick without a finish run.
    s->gameTick(0.25f);
    EXPECT_EQ(s->getPhase(), QZ_LayerHorseRun::kEnded);
    EXPECT_EQ(wire().sentCount(17105), 1u);
    EXPECT_EQ(reportedDistance(), 500);
}

TEST_F(HorseRunTest, AllStagesRunReportTheCourseAfterTheFinishRun) {
    QZ_LayerHorseRun* s = play();
    start(s);
    while (s->getPhase() == QZ_LayerHorseRun::kRunning) s->gameTick(0.25f);
    EXPECT_EQ(s->getDistance(), 1000);
    EXPECT_EQ(wire().sentCount(17105), 0u) << "the horse runs to the goal first";
    // Ticks are over by now; playing frames lets the horse's finish run end, and the report
    // follows it.
    runFor(1.5f);
    EXPECT_EQ(wire().sentCount(17105), 1u);
    EXPECT_EQ(reportedDistance(), 1000);
}

TEST_F(HorseRunTest, NoTableReportsZeroWithFullBarsGuarded) {
    writeTable("xml/horse_run.xml", "<HorseRun/>");
    data()->initHorseRun("xml/horse_run.xml");
    QZ_LayerHorseRun* s = play();
    EXPECT_FLOAT_EQ(s->getHpBar()->getPercentage(), 0.0f) << "no maximum: an empty bar";
    EXPECT_FLOAT_EQ(s->getDistanceBar()->getPercentage(), 100.0f) << "no course: the goal";
    start(s);
    s->gameTick(0.25f);
    EXPECT_EQ(s->getPhase(), QZ_LayerHorseRun::kEnded);
    runFor(1.5f);
    EXPECT_EQ(reportedDistance(), 0);
}

TEST_F(HorseRunTest, LaneSwitchWorksUntilTheEnd) {
    QZ_LayerHorseRun* s = play();
    EXPECT_TRUE(s->isLeftLane());
    s->onGameViewClick(nullptr);
    EXPECT_FALSE(s->isLeftLane());
    EXPECT_EQ(s->getHorse()->getPosition(), member(s, "m_pRightPos")->getPosition());
}

TEST_F(HorseRunTest, DrawAnswerShowsTheResultOrGoesHome) {
    QZ_LayerHorseRun* s = play();
    // Nine rewards follow the count, each a kind byte and a 32-bit value; the first packs 30001
    // into the upper 16 bits and 2 into the lower.
    deliver(wire().reply(17106).u8(1).u16(600).u16(9).u8(6).u32(30001u << 16 | 2)
                .u8(1).u32(5).u8(1).u32(6).u8(1).u32(7).u8(1).u32(8).u8(1).u32(9).u8(1).u32(10).u8(1).u32(11).u8(1).u32(12));
    QZ_LayerHorseRunResult* result = find<QZ_LayerHorseRunResult>(s);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(textOf(result->getTitle()), "70000262") << "600 is below the course of 1000";
    for (int i = 0; i < QZ_LayerHorseRunResult::kSlots; ++i) EXPECT_TRUE(result->getSlot(i)->isVisible()) << i;
    EXPECT_EQ(data()->getRewards().size(), 9u) << "only the first eight are shown";
}

TEST_F(HorseRunTest, ResultReplaysWithPlaysLeftAndResetsThePlay) {
    QZ_LayerHorseRun* s = play();
    start(s);
    // With no plays left the button shows a toast and sends nothing; with 2 left it asks the
    // server, and the 17104 answer resets the screen and removes the result.
    data()->setHorseRunLeftCount(0);
    auto* result = QZ_LayerHorseRunResult::create();
    s->pushLayer(result, false);
    result->onReplayClicked(nullptr, 0);
    EXPECT_TRUE(testsupport::promptedLine("toast(70000255)")) << prompts();
    EXPECT_EQ(wire().sentCount(17103), 0u);
    data()->setHorseRunLeftCount(2);
    result->onReplayClicked(nullptr, 0);
    EXPECT_EQ(wire().sentCount(17103), 1u);
    deliver(wire().reply(17104).u8(1));
    step();
    EXPECT_EQ(s->getPhase(), QZ_LayerHorseRun::kCountdown);
    EXPECT_EQ(find<QZ_LayerHorseRunResult>(s), nullptr);
}

}  // namespace
}  // namespace dungeontest
