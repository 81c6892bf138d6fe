// The arena fight scene: its opening rule, the pause after arena actions, dice, buff texts, the
// HUD, the skip button, the end and its replay.
#include <gtest/gtest.h>

#include "FightFixture.h"
#include "Game/Arena/QZ_ArenaActionManager.h"
#include "Game/Fight/FightNodes.h"
#include "Game/Fight/QZ_NodeShowArena.h"
#include "Game/Fight/QZ_SceneArena.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "support/WireHarness.h"

using namespace testsupport;
using fighttest::FightFixture;

namespace {

// Fixture for the arena scene. Fights are built as records, played frame by frame, and checked
// against the transcript, where a1 is the first fighter of side 1 and b1 that of side -1.
class ArenaSceneTest : public FightFixture {
protected:
    // The smallest fight: one fighter a side, both at full health and with no rage. It has no
    // actions, so tests add what they need or let it end at once.
    FightRecordBuilder duel() {
        FightRecordBuilder b;
        b.fighter(11, 301, 1, 5000, 5000, 0).fighter(22, 302, -1, 4000, 4000, 0);
        return b;
    }
    // The cast is unchecked; it relies on QZ_SceneArena::scene() having made the pushed scene.
    QZ_SceneArena* pushArena(const FightRecordBuilder& b, int type) {
        return static_cast<QZ_SceneArena*>(push(QZ_SceneArena::scene(parseArena(b, type))));
    }
};

TEST_F(ArenaSceneTest, DuelPlaysToTheArenaResult) {
    FightRecordBuilder b = duel();
    // Actions are added last first: this 221 belongs to turn 2 and plays after the 220 added below
    // it.
    b.arenaAction(2, 1, -1, 221, {1}, 10, -800, 0, {});
    b.arenaAction(1, 1, 1, 220, {-1}, 30, 0, 0, {3, 5});
    b.result(1);
    QZ_SceneArena* layer = pushArena(b, 17);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getActorByindexAndType(0, 1)->getParent(), layer->getMember("m_pNodeGer"));
    EXPECT_EQ(layer->getActorByindexAndType(0, -1)->getParent(), layer->getMember("m_pNodeOtherGer"));
    ASSERT_TRUE(playToEnd(layer));
    // The 221 is aimed at a1, but its -800 falls on b1, who acts, and so does the rage of 10. That
    // is why the other side reads 4000 - 800 = 3200 further down.
    EXPECT_EQ(m_transcript.joined(), "act a1 220 -> b1\nsp a1 30\nact b1 221 -> a1\nhp b1 -800\nsp b1 10\nover\n"
                                     "opened QZ_LayerResultArena\n");
    EXPECT_EQ(fight::labelText(layer->getMember("m_pCurTurn")), "02");
    EXPECT_EQ(fight::labelText(layer->getMember("m_pOtherGerHp")), "3200 / 4000");
    EXPECT_EQ(fight::labelText(layer->getMember("m_pGerSp")), "30 / 100");
    EXPECT_EQ(fight::labelText(layer->getMember("m_pBuffDes1")), "- -") << "dice show only with a dice throw's effect";
    EXPECT_TRUE(layer->getMember("m_pNodeJump")->isVisible());
}

TEST_F(ArenaSceneTest, ReplayTypeOpensTheArenaReplayResultAndOthersLeave) {
    // Type 18 opens the replay result. Type 2, further down, opens none and ends through
    // onAllover.
    QZ_SceneArena* replay = pushArena(duel(), 18);
    ASSERT_TRUE(playToEnd(replay));
    EXPECT_EQ(replay->getOpenedResult(), "QZ_LayerResultArenaRepLay");
    QZ_SceneArena* other = pushArena(duel(), 2);
    // Leaving drops the scene, and the layer could go with it; the hold keeps it alive for the
    // checks after the end.
    engine::RetainScope hold(other);
    ASSERT_TRUE(playToEnd(other));
    EXPECT_EQ(other->getOpenedResult(), "onAllover");
    EXPECT_TRUE(m_log.contains("QZ_SceneArena::onAllover"));
}

// Opening actions: an id that is not an arena action and is 0 or above 100.
TEST_F(ArenaSceneTest, IdOneHundredFiftyOpensAndTwoHundredThirtyDoesNot) {
    // 150 is above 100 and no arena action, so it counts as an opening. 230 is above 100 too, but
    // being an arena action it starts the fight proper.
    FightRecordBuilder b = duel();
    b.arenaAction(1, 1, 1, 230, {-1}, 0, 0, 0, {}).arenaAction(0, 0, 1, 150, {}, 0, 0, 0, {});
    QZ_SceneArena* layer = pushArena(b, 17);
    ASSERT_TRUE(frames().runUntil([&] { return m_transcript.count("skip a1 150") == 1; }));
    // Touch stays off through the opening and comes on by the time the first real action plays.
    EXPECT_FALSE(layer->isTouchEnabled());
    ASSERT_TRUE(frames().runUntil([&] { return m_transcript.count("act a1 230 -> b1") == 1; }));
    EXPECT_TRUE(layer->isTouchEnabled());
    EXPECT_TRUE(m_log.contains("=== startAnimation ==="));
}

TEST_F(ArenaSceneTest, ArenaActionPausesForItsOwnTimeButNotFromTypeTwoToFive) {
    FightRecordBuilder b = duel();
    // Played from the bottom up: 220, then 221, then 220 again. This gives one change from type 2
    // to 5 and one away from it.
    b.arenaAction(3, 1, 1, 220, {-1}, 0, 0, 0, {})
        .arenaAction(2, 1, -1, 221, {1}, 0, -10, 0, {})
        .arenaAction(1, 1, 1, 220, {-1}, 0, 0, 0, {});
    QZ_SceneArena* layer = pushArena(b, 17);
    ASSERT_TRUE(frames().runUntil([&] { return m_transcript.count("act a1 220 -> b1") == 1; }));
    EXPECT_FLOAT_EQ(layer->getActionPause(), 0.0f);  // 220 (type 2) then 221 (type 5)
    ASSERT_TRUE(frames().runUntil([&] { return m_transcript.count("act b1 221 -> a1") == 1; }));
    EXPECT_FLOAT_EQ(layer->getActionPause(), 0.4f);  // 221's own action time
    double gap = m_transcript.timeOf("act b1 221 -> a1") - m_transcript.timeOf("act a1 220 -> b1");
    // Without a pause the two actions may be at most one frame apart, 1/60 of a second; the small
    // rest allows for rounding in the times.
    EXPECT_LE(gap, 1.0 / 60 + 1e-6);
}

// One throw: which die, the raw number given to it, and the frame it must end up with.
struct DiceCase {
    int index, value;
    const char* frame;
};
// Takes duel() and pushArena() from the arena fixture and adds the parameter, so each case gets a
// fresh scene.
class ArenaDiceTest : public ArenaSceneTest, public ::testing::WithParamInterface<DiceCase> {};

TEST_P(ArenaDiceTest, FaceIsHeldToOneToSix) {
    QZ_SceneArena* layer = pushArena(duel(), 17);
    layer->setDiceNumber(GetParam().index, GetParam().value);
    EXPECT_EQ(layer->getDiceFrameName(GetParam().index), GetParam().frame);
    engine::Sprite* dice = layer->getDice(GetParam().index);
    ASSERT_NE(dice, nullptr);
    // The name alone is not enough: a frame must really be set on the sprite.
    ASSERT_NE(dice->displayFrame(), nullptr);
    EXPECT_EQ(dice->getScale(), 0.7f);
}

// Numbers outside 1 to 6 move to the nearest face: 0 becomes 1 and 9 becomes 6. Die 3 uses another
// set whose names start with S_1, so S_12 is its face 2, not a twelve.
INSTANTIATE_TEST_SUITE_P(Faces, ArenaDiceTest,
                         ::testing::Values(DiceCase{0, 0, "S_1.png"}, DiceCase{1, 9, "S_6.png"}, DiceCase{2, 4, "S_4.png"},
                                           DiceCase{3, 2, "S_12.png"}, DiceCase{3, 0, "S_11.png"}));

TEST_F(ArenaSceneTest, BuffTextsWithoutDiceShowDashes) {
    QZ_SceneArena* layer = pushArena(duel(), 17);
    EXPECT_EQ(fight::labelText(layer->getMember("m_pBuffDes1")), "- -");
    // An empty list of dice gives the dashes too, not an empty label or 0%.
    layer->showDiceBuff2({});
    EXPECT_EQ(fight::labelText(layer->getMember("m_pBuffDes2")), "- -");
    layer->showDiceBuff1(7);
    // The label shows ten times the number, so 7 reads 70%.
    EXPECT_EQ(fight::labelText(layer->getMember("m_pBuffDes1")), "70%");
    EXPECT_EQ(QZ_ArenaActionManager::getBufDesByDiceNumber(1), "攻击提升");
}

TEST_F(ArenaSceneTest, RageFullShowsTheSidesEffect) {
    FightRecordBuilder b;
    // One side starts with rage 100 and the other with 10. No action is played, so the effect must
    // come from the starting values.
    b.fighter(11, 301, 1, 5000, 5000, 100).fighter(22, 302, -1, 4000, 4000, 10);
    QZ_SceneArena* layer = pushArena(b, 17);
    EXPECT_TRUE(layer->getMember("m_pMaxSpEffect")->isVisible());
    EXPECT_FALSE(layer->getMember("m_pMaxSpEffectOther")->isVisible());
}

TEST_F(ArenaSceneTest, SkipNeedsVipTwoOrLevelFifteenOnly) {
    // The level stays at 14 throughout, just under the limit, so VIP alone decides between the two
    // clicks.
    setRole(14, 1);
    QZ_SceneArena* layer = pushArena(duel(), 17);
    layer->onMainMenuClick(nullptr);
    EXPECT_FALSE(layer->isFightEnded());
    // The role changes while the scene is open, so the click must read it anew and not a value
    // kept from the start.
    setRole(14, 2);
    layer->onMainMenuClick(nullptr);
    EXPECT_TRUE(layer->isFightEnded());
}

TEST_F(ArenaSceneTest, ReplayTypeElevenSendsTheArenaReplayOnce) {
    // Has to exist before the replay is asked for, as it records what is sent.
    WireHarness wire;
    p_arena_role_data own{"me", 30}, other{"foe", 31};
    auto* layer = static_cast<QZ_SceneArena*>(push(QZ_SceneArena::scene(parseArena(duel(), 18), &own, &other, 4242, 11)));
    // The names are crossed here: the second role passed in is shown as the attacker and the
    // player's own as the defender.
    EXPECT_EQ(layer->getAttackName(), "foe");
    EXPECT_EQ(layer->getDefenceName(), "me");
    layer->rePlay();
    // The second call must not send again, or the server would be asked twice for one replay.
    layer->rePlay();
    ASSERT_EQ(wire.sentCount(20114), 1u);
    // The replay id is written as 64 bits; reading it at another width would not match the frame.
    EXPECT_EQ(wire.lastSent(20114)->fields().u64(), 4242u);
    // Same record and roles, but type 3 instead of 11: rePlay() then sends nothing and the count
    // stays at one.
    auto* plain = static_cast<QZ_SceneArena*>(push(QZ_SceneArena::scene(parseArena(duel(), 18), &own, &other, 1, 3)));
    plain->rePlay();
    EXPECT_EQ(wire.sentCount(20114), 1u);
}

TEST_F(ArenaSceneTest, FigureFacesComeFromTheVictorySheets) {
    QZ_SceneArena* layer = pushArena(duel(), 17);
    auto* mine = static_cast<QZ_NodeShowArena*>(layer->getActorByindexAndType(0, 1));
    mine->setBoss(true);
    EXPECT_FLOAT_EQ(mine->getScale(), 1.5f);
    mine->whenDead();
    // Death changes the figure only; the fighter's data keeps its 5000, which a replay of the same
    // record can start from.
    EXPECT_EQ(mine->getFighter()->gerHp, 5000);
    // A sheet or animation that cannot be found ends in a log line with the name looked for, and
    // the figure goes on without it.
    mine->playAnimation("anim_none.plist", "m2_victory");
    EXPECT_TRUE(m_log.contains("no animation for name m2_victory"));
}

}  // namespace
