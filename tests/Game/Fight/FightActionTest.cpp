// Action playback on the cards: state templates, stun, damage numbers, rage, walks, special
// effects, buffs, stand-ups and the action table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "FightFixture.h"
#include "Game/Fight/FightConstants.h"
#include "Game/Fight/QZ_Action.h"
#include "Game/Fight/QZ_ActionData.h"
#include "Game/Fight/QZ_ActionManager.h"
#include "Game/Fight/QZ_FightRandom.h"
#include "Game/Fight/QZ_NodeDamage.h"
#include "Game/Fight/QZ_NodeShow.h"
#include "Game/Fight/QZ_SceneGame.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

using namespace testsupport;
using fighttest::FightFixture;

namespace {

// Plays single card actions on a fight scene and checks what they leave in the transcript, the
// fighter's numbers and the node tree. A test builds a record, gets a scene from idleScene, makes
// an action with makeAction and passes it to startAction, or to the card's action manager when one
// decision such as the walk target is examined. The actions stay in m_owned, so the raw pointers
// handed out remain valid for the whole test. Derived fixtures add chance cases and extra table
// rows. The last tests parse an action table from a string and read the templates back.
class FightActionTest : public FightFixture {
protected:
    // The flag adds the "tpl <card> <id>" lines to the transcript; the tests that compare or count
    // such lines depend on it.
    void SetUp() override {
        FightFixture::SetUp();
        m_transcript.templates = true;
    }
    // A scene whose cards have entered and whose loop has not started, for driving actions by hand.
    QZ_SceneGame* idleScene(const FightRecordBuilder& b, int type = 2) {
        // The 0.3 seconds cover the entrance and end before the loop starts. A longer wait would
        // let the record's own actions mix with the ones a test plays by hand.
        QZ_SceneGame* layer = push(QZ_SceneGame::scene(parse(b, type)));
        frames().runFor(0.3);
        return layer;
    }
    // An action the test owns (a template looked up as the parser would).
    p_action* makeAction(int8_t pos, uint8_t id, std::vector<int8_t> targets, int8_t sp, int64_t hp, uint8_t state,
                         uint8_t selectType = 0) {
        p_action* a = new p_action();
        a->gerPos = pos;
        a->actionID = id;
        // The template is looked up at this moment, so a test that needs other rows must change
        // the table before it makes its actions.
        a->action = QZ_ActionData::getInstance()->getActionByID(id);
        // Copies at most seven targets and drops further ones. With an empty list no slot is
        // written, so targetPos keeps the values p_action starts with.
        for (size_t i = 0; i < targets.size() && i < 7; ++i) a->targetPos[i] = targets[i];
        a->addSp = sp;
        a->addHp = hp;
        a->state = state;
        a->selectType = selectType;
        // From here the fixture owns the action and the caller gets a plain pointer that it must
        // not delete.
        m_owned.emplace_back(a);
        return a;
    }
    // Looks at the layer's direct children only. Each successful cast adds 1 and each failed one
    // adds 0, so other kinds of node do not disturb the count.
    int countDamageNumbers(QZ_SceneGame* layer) {
        int n = 0;
        engine::Array* children = layer->getChildren();
        for (unsigned i = 0; i < children->count(); ++i)
            n += dynamic_cast<QZ_NodeDamage*>(static_cast<engine::Node*>(children->objectAtIndex(i))) != nullptr;
        return n;
    }
    // Fills positions 1 to 6 and -1 to -6, so that a row always has a middle card to walk to. For
    // i = 5 it adds fighter 105 at 5 and fighter 205 at -5, each with 1000 of 1000 hit points.
    FightRecordBuilder sixPerSide() {
        FightRecordBuilder b;
        for (int i = 1; i <= 6; ++i) {
            b.fighter(100 + i, 100 + i, static_cast<int8_t>(i), 1000, 1000);
            b.fighter(200 + i, 200 + i, static_cast<int8_t>(-i), 1000, 1000);
        }
        return b;
    }
    // Holds the actions until the fixture itself is destroyed, which is after the test body and
    // TearDown have run.
    std::vector<std::unique_ptr<p_action>> m_owned;
};

TEST_F(FightActionTest, StunAndDeathPlaySixThenFourAndNoStunEffect) {
    QZ_SceneGame* layer = idleScene(fighttest::smallFight());
    QZ_NodeShow* b1 = layer->getActorByindexAndType(0, -1);
    // Drops what the entrance recorded, because the whole transcript is compared below, including
    // its order.
    m_transcript.lines.clear();
    // Both state bits are set at once. The action's own template 20 plays first, then 6, then 4,
    // and only after them come the hit point change and the death.
    b1->startAction(makeAction(-1, 20, {}, 0, -900, kFightStateStun | kFightStateDeath));
    EXPECT_EQ(m_transcript.joined(), "tpl b1 20\ntpl b1 6\ntpl b1 4\nhp b1 -900\ndeath b1\n");
    // A card that dies in the same action gets no stun effect, although the stun bit is set.
    EXPECT_EQ(b1->getParent()->getChildByTag(fight::kTagReelEffect), nullptr);
    // The tag is the base plus the signed position, so position -1 is found at base - 1. The
    // effect hangs in the field, not in the card's holder.
    EXPECT_NE(layer->getField()->getChildByTag(fight::kTagDeathEffectBase - 1), nullptr);
    // The card starts with 1000, so -900 alone would leave 100. The zero comes from the death.
    EXPECT_EQ(b1->getFighter()->gerHp, 0);
}

TEST_F(FightActionTest, StunAloneAddsOneStunEffectAndActionFiveRemovesIt) {
    QZ_SceneGame* layer = idleScene(fighttest::smallFight());
    QZ_NodeShow* b1 = layer->getActorByindexAndType(0, -1);
    b1->startAction(makeAction(-1, 20, {}, 0, -10, kFightStateStun));
    // The second stun arrives while the first effect is still there and must not add another.
    b1->startAction(makeAction(-1, 20, {}, 0, -10, kFightStateStun));
    engine::Node* holder = b1->getParent();
    int stuns = 0;
    // Counts by hand because getChildByTag returns a single node and would hide a duplicate.
    for (unsigned i = 0; i < holder->getChildrenCount(); ++i)
        stuns += static_cast<engine::Node*>(holder->getChildren()->objectAtIndex(i))->getTag() == fight::kTagReelEffect;
    EXPECT_EQ(stuns, 1);
    b1->startAction(makeAction(-1, 5, {}, 0, 0, 0));
    EXPECT_EQ(holder->getChildByTag(fight::kTagReelEffect), nullptr);
}

TEST_F(FightActionTest, ActionOneShowsNoDamageNumber) {
    QZ_SceneGame* layer = idleScene(fighttest::smallFight());
    QZ_NodeShow* b1 = layer->getActorByindexAndType(0, -1);
    // Action 1 still takes the hit points, 1000 - 100 = 900, but shows no number. Action 20 with
    // the same loss is the counterpart that does show one and brings the card to 800.
    b1->startAction(makeAction(-1, 1, {}, 0, -100, 0));
    EXPECT_EQ(countDamageNumbers(layer), 0);
    EXPECT_EQ(b1->getFighter()->gerHp, 900);
    b1->startAction(makeAction(-1, 20, {}, 0, -100, 0));
    EXPECT_EQ(countDamageNumbers(layer), 1);
    EXPECT_EQ(b1->getFighter()->gerHp, 800);
    frames().runFor(1.0);
    EXPECT_EQ(countDamageNumbers(layer), 0);  // the number removes itself
}

TEST_F(FightActionTest, RageAboveNinetyNineAddsTheEffectOnceAndBelowRemovesIt) {
    FightRecordBuilder b;
    // The last argument is the starting rage of 95. The 900 hit points keep the card clear of the
    // rule that empties rage at 99 hit points or fewer.
    b.fighter(1, 1, 1, 1000, 1000).fighter(2, 2, -1, 900, 900, 95);
    QZ_SceneGame* layer = idleScene(b);
    QZ_NodeShow* b1 = layer->getActorByindexAndType(0, -1);
    engine::Node* holder = b1->getParent();
    // 95 + 10 is 105, which is held at 100 and brings the effect.
    b1->startAction(makeAction(-1, 20, {}, 10, 0, 0));
    EXPECT_EQ(b1->getFighter()->gerSp, 100);
    // 100 + 5 stays at 100. The effect is already present, so the count below must still be 1.
    b1->startAction(makeAction(-1, 20, {}, 5, 0, 0));
    int rage = 0;
    for (unsigned i = 0; i < holder->getChildrenCount(); ++i)
        rage += static_cast<engine::Node*>(holder->getChildren()->objectAtIndex(i))->getTag() == fight::kTagAngryEffect;
    EXPECT_EQ(rage, 1);
    // 100 - 10 gives 90, which is below the limit, so the effect has to go.
    b1->startAction(makeAction(-1, 20, {}, -10, 0, 0));
    EXPECT_EQ(b1->getFighter()->gerSp, 90);
    EXPECT_EQ(holder->getChildByTag(fight::kTagAngryEffect), nullptr);
}

// selectType 3 walks to the middle of the target's row: against -4 to -5, against 2 to 2.
TEST_F(FightActionTest, RowAttackWalksToTheRowsMiddleCard) {
    QZ_SceneGame* layer = idleScene(sixPerSide());
    // A walker stops 96 units short of the target card on its own side: dy is -96 for the first
    // side and 96 for the second.
    auto expected = [&](const char* node, float dy) {
        engine::Point p = layer->getMember(node)->getPosition();
        return engine::Point(p.x, p.y + dy);
    };
    QZ_ActionManager* a1 = layer->getActorByindexAndType(0, 1)->getActionManager();
    // getMovePosBySelectType works from the action set here, so setList has to come before each
    // query. Target -4 lies in the row -4 to -6, whose middle is -5.
    a1->setList(makeAction(1, 2, {-4}, 0, 0, 0, 3));
    engine::Point to;
    ASSERT_TRUE(a1->getMovePosBySelectType(to));
    EXPECT_EQ(to, expected("b5", -96));
    QZ_ActionManager* b1 = layer->getActorByindexAndType(0, -1)->getActionManager();
    b1->setList(makeAction(-1, 2, {2}, 0, 0, 0, 3));
    ASSERT_TRUE(b1->getMovePosBySelectType(to));
    EXPECT_EQ(to, expected("a2", 96));
    // With selectType 5 the listed order does not decide: 6 comes first, yet the walk goes to 4.
    b1->setList(makeAction(-1, 2, {6, 4}, 0, 0, 0, 5));  // the nearer of the two
    ASSERT_TRUE(b1->getMovePosBySelectType(to));
    EXPECT_EQ(to, expected("a4", 96));
    // The same action and target as in the row case above, but selectType 4 gives no walk at all
    // and the function returns false.
    b1->setList(makeAction(-1, 2, {2}, 0, 0, 0, 4));
    EXPECT_FALSE(b1->getMovePosBySelectType(to));
    b1->setList(makeAction(-1, 20, {2}, 0, 0, 0, 1));  // no walk time
    EXPECT_FALSE(b1->getMovePosBySelectType(to));
}

TEST_F(FightActionTest, WalkPausesTheLoopAndComesBackHome) {
    QZ_SceneGame* layer = push(QZ_SceneGame::scene(parse(fighttest::smallFight(), 2)));
    // Here the scene's own loop plays the record; the test stops as soon as a1's action 2 appears
    // in the transcript.
    ASSERT_TRUE(frames().runUntil([&] { return m_transcript.count("act a1 2 -> b1") == 1; }));
    QZ_NodeShow* a1 = layer->getActorByindexAndType(0, 1);
    // Taken as the action starts, while the card is still in its place. Taken later, it would be a
    // point on the way and the last check would fail.
    engine::Point home = a1->getParent()->getPosition();
    EXPECT_TRUE(a1->getActionManager()->isWaiting());
    // The loop's tick is unscheduled while the card walks, so no further action can begin before
    // it arrives.
    EXPECT_FALSE(layer->isScheduled(schedule_selector(QZ_SceneGame::tickAniamtion)));
    ASSERT_TRUE(frames().runUntil([&] { return !a1->getActionManager()->isWaiting(); }));
    EXPECT_TRUE(layer->isScheduled(schedule_selector(QZ_SceneGame::tickAniamtion)));
    // Waiting ends on arrival at the target, not on the return. The loop therefore runs again
    // while the card is still away from home.
    EXPECT_NE(a1->getParent()->getPosition(), home);
    frames().runFor(1.0);
    EXPECT_EQ(a1->getParent()->getPosition(), home);
}

// The special effect's chance: "ccbirate" 0 never, 100 always, 30 about a third (fixed seed).
struct ChanceCase {
    // Low and high are inclusive bounds on how many of 200 tries show the effect.
    uint8_t id;
    int low, high;
};
// The base fixture is already a gtest Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class SpecialEffectChanceTest : public FightActionTest, public ::testing::WithParamInterface<ChanceCase> {};

TEST_P(SpecialEffectChanceTest, ShowsByItsChance) {
    QZ_SceneGame* layer = idleScene(fighttest::smallFight());
    // Seeded after the scene is up, so that the entrance cannot use up draws and the 200 tries get
    // the same sequence in each run.
    QZ_FightRandom::seed(99);
    QZ_ActionManager* a1 = layer->getActorByindexAndType(0, 1)->getActionManager();
    // Each effect shown adds one child to the layer. No frame runs between the two counts, so none
    // can finish and leave in between.
    unsigned before = layer->getChildrenCount();
    for (int i = 0; i < 200; ++i) a1->playKillTheAnimation(makeAction(1, GetParam().id, {-1}, 0, 0, 0));
    int shown = static_cast<int>(layer->getChildrenCount() - before);
    EXPECT_GE(shown, GetParam().low);
    EXPECT_LE(shown, GetParam().high);
}

// Action 23 has rate 0, action 3 has 100 and action 21 has 30. For the last, 200 tries give 60 on
// average, and 45 to 75 allows 15 either way. A change to the generator or the seed can move the
// count.
INSTANTIATE_TEST_SUITE_P(Rates, SpecialEffectChanceTest,
                         ::testing::Values(ChanceCase{23, 0, 0}, ChanceCase{3, 200, 200}, ChanceCase{21, 45, 75}));

TEST_F(FightActionTest, SpecialEffectTurnsTouchOffUntilTheWalkEnds) {
    QZ_SceneGame* layer = idleScene(fighttest::smallFight());
    QZ_NodeShow* a1 = layer->getActorByindexAndType(0, 1);
    // Action 3 has a rate of 100, so its special effect is certain to show, and selectType 1 makes
    // the card walk as well.
    a1->startAction(makeAction(1, 3, {-1}, -100, 0, 0, 1));
    EXPECT_FALSE(layer->isTouchOn());
    EXPECT_TRUE(a1->getActionManager()->isWaiting());
    ASSERT_TRUE(frames().runUntil([&] { return !a1->getActionManager()->isWaiting(); }));
    // The wait stopped on the first frame without waiting, so touch must be back by then and not
    // some frames later.
    EXPECT_TRUE(layer->isTouchOn());
    EXPECT_EQ(m_transcript.count("tpl a1 3"), 1);
}

TEST_F(FightActionTest, BuffsAndDebuffsComeAndGo) {
    QZ_SceneGame* layer = idleScene(fighttest::smallFight());
    QZ_NodeShow* b1 = layer->getActorByindexAndType(0, -1);
    // Actions 10 and 12 put the two buffs on, and 11 and 13 take them off. Both must be present
    // together, so the second may not replace the first.
    b1->startAction(makeAction(-1, 10, {}, 0, 0, 0));
    b1->startAction(makeAction(-1, 12, {}, 0, 0, 0));
    EXPECT_NE(b1->getChildByTag(fight::kTagInvincibleBuff), nullptr);
    EXPECT_NE(b1->getChildByTag(fight::kTagDamageDecBuff), nullptr);
    b1->startAction(makeAction(-1, 11, {}, 0, 0, 0));
    b1->startAction(makeAction(-1, 13, {}, 0, 0, 0));
    EXPECT_EQ(b1->getChildByTag(fight::kTagInvincibleBuff), nullptr);
    EXPECT_EQ(b1->getChildByTag(fight::kTagDamageDecBuff), nullptr);
    b1->startAction(makeAction(-1, 229, {}, 0, 0, 0));
    // This debuff hangs on the card's holder, while the buffs above are children of the card
    // itself. Searching the wrong node would make the removal checks pass without proving
    // anything.
    EXPECT_NE(b1->getParent()->getChildByTag(fight::kTagPeriDebuff), nullptr);
    b1->startAction(makeAction(-1, 18, {}, 0, 0, 0));
    EXPECT_EQ(b1->getParent()->getChildByTag(fight::kTagPeriDebuff), nullptr);
}

TEST_F(FightActionTest, AssistantStandsUpInTheDeadCardsPlace) {
    FightRecordBuilder b = fighttest::smallFight();
    // Position -7 is the assistant's place, found as index 6 because indexes count from zero.
    b.fighter(2007, 207, -7, 600, 600).action(-7, 14, {-2});
    QZ_SceneGame* layer = idleScene(b);
    QZ_NodeShow* b2 = layer->getActorByindexAndType(1, -1);
    QZ_NodeShow* b7 = layer->getActorByindexAndType(6, -1);
    ASSERT_NE(b7, nullptr);
    // Until it stands up, the assistant exists as a card but has no parent and so is not drawn.
    EXPECT_EQ(b7->getParent(), nullptr);
    // The death has to come first: it leaves the effect in the field that the stand-up must clear,
    // and the assistant is still waiting afterwards.
    b2->startAction(makeAction(-2, 20, {}, 0, -700, kFightStateDeath));
    EXPECT_NE(layer->getField()->getChildByTag(fight::kTagDeathEffectBase - 2), nullptr);
    EXPECT_EQ(layer->getAssisState(-7), QZ_SceneGame::kAssistWaiting);
    b7->startAction(makeAction(-7, 14, {-2}, 0, 0, 0));
    // The assistant takes over holder b2 and index 1, so a lookup of that index now finds b7. The
    // dead card stays alive as an object, hidden and with card position -1.
    EXPECT_EQ(b7->getParent(), layer->getMember("b2"));
    EXPECT_EQ(b7->getCardPos(), 1);
    EXPECT_EQ(b2->getCardPos(), -1);
    EXPECT_FALSE(b2->isVisible());
    EXPECT_EQ(layer->getActorByindexAndType(1, -1), b7);
    EXPECT_EQ(layer->getField()->getChildByTag(fight::kTagDeathEffectBase - 2), nullptr);
    EXPECT_EQ(layer->getAssisState(-7), QZ_SceneGame::kAssistStanding);
    EXPECT_EQ(m_transcript.count("standup b7 at b2"), 1);
}

TEST_F(FightActionTest, StandUpWithoutACardAtTheTargetIsLogged) {
    FightRecordBuilder b = fighttest::smallFight();
    b.fighter(2007, 207, -7, 600, 600);
    QZ_SceneGame* layer = idleScene(b);
    // No card stands at -5 in the small fight, so the stand-up ends in a log line.
    layer->getActorByindexAndType(6, -1)->startAction(makeAction(-7, 14, {-5}, 0, 0, 0));
    EXPECT_TRUE(m_log.contains("error, no valid pos for assis stand up"));
}

// The action table: attributes in order, effects in file order, the last special effect, and an
// id that does not fit the 8-bit key skipped.
// Effects of types 3 and 4 at a side's centre, of type 1 flying; flipped for second-side actors,
// scaled for a boss.
class EffectPlacementTest : public FightActionTest {
protected:
    // The base writes nothing that this needs to undo: the standard table is extended, written
    // out, and the singleton dropped so that the next getInstance reads the new file. This must
    // happen before a scene is made.
    void SetUp() override {
        FightActionTest::SetUp();
        std::string table = fightActionTable();
        // The rows differ in id and effect type: 60 has type 3, 61 has type 4 and 62 has type 1.
        // The move time is 0, so no walk delays the effect.
        const char* extra =
            "<action actionName=\"skill\" actionFlipName=\"\" actionTime=\"0\" actionType=\"2\" actionID=\"60\" moveTime=\"0\">"
            "<effect effectName=\"efc_hit.ccbi\" effectTime=\"0.3\" effectStartTime=\"0\" effectType=\"3\" sound=\"\" flipType=\"1\"/></action>"
            "<action actionName=\"skill\" actionFlipName=\"\" actionTime=\"0\" actionType=\"2\" actionID=\"61\" moveTime=\"0\">"
            "<effect effectName=\"efc_hit.ccbi\" effectTime=\"0.3\" effectStartTime=\"0\" effectType=\"4\" sound=\"\" flipType=\"1\"/></action>"
            "<action actionName=\"skill\" actionFlipName=\"\" actionTime=\"0\" actionType=\"2\" actionID=\"62\" moveTime=\"0\">"
            "<effect effectName=\"efc_fly.ccbi\" effectTime=\"0.3\" effectStartTime=\"0\" effectType=\"1\" sound=\"\" flipType=\"1\"/></action>";
        // Inserting before the last closing tag keeps the rows inside the root element. If the tag
        // were absent, insert would throw out_of_range.
        table.insert(table.rfind("</actions>"), extra);
        writeResource("xml/action/action.xml", table);
        QZ_ActionData::destroyInstance();
    }
    // The effect node the action adds to the field.
    engine::Node* play(QZ_SceneGame* layer, QZ_NodeShow* actor, int8_t pos, uint8_t id, std::vector<int8_t> targets) {
        // Finds the new node by comparing the field's children before and after the action, and
        // returns null if nothing was added.
        engine::Node* field = layer->getField();
        std::vector<engine::Ref*> before(field->getChildren()->begin(), field->getChildren()->end());
        // Clears the action left from an earlier call, since the same actor is used more than
        // once.
        actor->getActionManager()->setList(nullptr);
        actor->startAction(makeAction(pos, id, std::move(targets), 0, 0, 0));
        for (engine::Ref* r : *field->getChildren())
            if (std::find(before.begin(), before.end(), r) == before.end()) return static_cast<engine::Node*>(r);
        return nullptr;
    }
    static engine::Point centreInField(QZ_SceneGame* layer, int side) {
        // The centre is given in the layer's coordinates, but effects are children of the field,
        // so the point goes through world space.
        engine::Point world = layer->convertToWorldSpace(layer->getCenterByType(side));
        return layer->getField()->convertToNodeSpace(world);
    }
};

TEST_F(EffectPlacementTest, TypeThreeAtTheOppositeCentreAndTypeFourAtTheOwn) {
    QZ_SceneGame* layer = idleScene(fighttest::smallFight());
    QZ_NodeShow* a1 = layer->getActorByindexAndType(0, 1);
    QZ_NodeShow* b1 = layer->getActorByindexAndType(0, -1);
    // If both centres were the same point, the position checks below could not tell the sides
    // apart.
    ASSERT_NE(centreInField(layer, 0), centreInField(layer, 1));
    struct Case {
        QZ_NodeShow* actor;
        int8_t pos;
        uint8_t id;
        int side;
        // No targets are passed, so the side follows from the actor: a1 plays 60 at side 1 and 61
        // at side 0, and b1 the other way round. Only b1's effects are turned by 180.
        float rotation;
    } cases[] = {{a1, 1, 60, 1, 0.0f}, {b1, -1, 60, 0, 180.0f}, {a1, 1, 61, 0, 0.0f}, {b1, -1, 61, 1, 180.0f}};
    for (const Case& c : cases) {
        engine::Node* e = play(layer, c.actor, c.pos, c.id, {});
        ASSERT_NE(e, nullptr) << int(c.id);
        EXPECT_EQ(e->getPosition(), centreInField(layer, c.side)) << int(c.pos) << " " << int(c.id);
        EXPECT_FLOAT_EQ(e->getRotation(), c.rotation) << int(c.pos) << " " << int(c.id);
        EXPECT_FLOAT_EQ(e->getScaleX(), 1.0f);
    }
}

TEST_F(EffectPlacementTest, FlyingEffectTurnsItsSpritesToTheTargetAndTheSecondSideIsFlipped) {
    QZ_SceneGame* layer = idleScene(fighttest::smallFight());
    QZ_NodeShow* b1 = layer->getActorByindexAndType(0, -1);
    QZ_NodeShow* a1 = layer->getActorByindexAndType(0, 1);
    engine::Node* e = play(layer, b1, -1, 62, {1});
    ASSERT_NE(e, nullptr);
    // Read before any frame runs, so this is the start of the flight.
    engine::Point from = e->getPosition();
    // The card's position is relative to its holder's parent. It is converted to the field's space
    // so that both points can be subtracted.
    engine::Point to = layer->getField()->convertToNodeSpace(a1->getParent()->getParent()->convertToWorldSpace(a1->getParent()->getPosition()));
    // Converts radians to degrees. The sprites carry the negated angle: a target straight up gives
    // 90 here and -90 on the sprite. The 180 flip sits on the effect node, separate from this.
    float degrees = std::atan2(to.y - from.y, to.x - from.x) * 57.29578f;
    EXPECT_FLOAT_EQ(e->getRotation(), 180.0f);
    bool sawSprite = false;
    for (engine::Ref* r : *e->getChildren())
        if (auto* sprite = dynamic_cast<engine::Sprite*>(r)) {
            EXPECT_FLOAT_EQ(sprite->getRotation(), -degrees);
            sawSprite = true;
        }
    // Without this flag an effect that has no sprites would pass the loop unchecked.
    EXPECT_TRUE(sawSprite);
}

TEST_F(EffectPlacementTest, ABossActorsEffectsAreScaledOneAndAHalf) {
    // The extra parse argument makes b1 a boss, which idleScene has no way to pass, so the same
    // steps are written out here.
    QZ_SceneGame* layer = push(QZ_SceneGame::scene(parse(fighttest::smallFight(), 2, "100000")));
    frames().runFor(0.3);
    QZ_NodeShow* b1 = layer->getActorByindexAndType(0, -1);
    ASSERT_TRUE(b1->getBoss());
    engine::Node* e = play(layer, b1, -1, 60, {});
    ASSERT_NE(e, nullptr);
    EXPECT_FLOAT_EQ(e->getScaleX(), 1.5f);
    EXPECT_FLOAT_EQ(e->getScaleY(), 1.5f);
    // Scaling must not shift the effect: it still sits at the centre of side 0, opposite the boss.
    EXPECT_EQ(e->getPosition(), centreInField(layer, 0));
}

TEST_F(FightActionTest, ActionTableReadsTemplatesAndSkipsIdsOutsideTheKey) {
    QZ_ActionData* data = QZ_ActionData::getInstance();
    // Cut to 8 bits, id 263 would become 7 and clash with the valid row, and -1 would become 255.
    // Both have to be skipped, which leaves one entry.
    data->initActionsFromMemory(R"(<actions>
<action actionName="a" actionFlipName="af" actionTime="0.5" actionType="3" actionID="7" moveTime="0.25">
<effect effectName="e1" effectTime="0.2" effectStartTime="0.1" effectType="1" sound="s1" flipType="1"/>
<effect effectName="e2" effectTime="0.3" effectStartTime="0" effectType="2" sound="" flipType="0"/>
<speffect effectName="x" effectTime="1" ccbirate="10" sound="y"/>
<speffect effectName="sp" effectTime="0.6" ccbirate="30" sound="sp.mp3"/>
</action>
<action actionName="b" actionFlipName="" actionTime="0" actionType="1" actionID="263" moveTime="0"/>
<action actionName="c" actionFlipName="" actionTime="0" actionType="1" actionID="-1" moveTime="0"/>
</actions>)");
    EXPECT_EQ(data->size(), 1u);
    EXPECT_TRUE(m_log.contains("actionID 263 does not fit the table"));
    const QZ_Action* a = data->getActionByID(7);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->actionName, "a");
    EXPECT_EQ(a->actionFlipName, "af");
    EXPECT_FLOAT_EQ(a->actionTime, 0.5f);
    EXPECT_EQ(a->actionType, 3);
    EXPECT_FLOAT_EQ(a->moveTime, 0.25f);
    ASSERT_NE(a->effects, nullptr);
    EXPECT_EQ(a->effects->effectName, "e1");
    EXPECT_EQ(a->effects->effectType, 1);
    EXPECT_EQ(a->effects->sound, "s1");
    EXPECT_EQ(a->effects->flipType, 1);
    // The effects form a linked list in file order, so e1 is the head and e2 follows it.
    EXPECT_EQ(a->effects->next->effectName, "e2");
    ASSERT_NE(a->specialEffect, nullptr);
    // Two special effects are listed but one is kept. The later row wins, so the rate is 30 and
    // not 10.
    EXPECT_EQ(a->specialEffect->effectName, "sp");
    EXPECT_EQ(a->specialEffect->ccbirate, 30);
    EXPECT_EQ(a->specialEffect->sound, "sp.mp3");
}

// The table names its attributes: a row that lists them in another order reads the same, and a
// missing one keeps its default.
TEST_F(FightActionTest, ActionTableReadsAttributesByNameInAnyOrder) {
    QZ_ActionData* data = QZ_ActionData::getInstance();
    // The id is not the first attribute and actionFlipName is absent, so a reader that went by
    // position would mix up the values.
    data->initActionsFromMemory(R"(<actions>
<action moveTime="0.25" actionID="9" actionType="3" actionTime="0.5" actionName="a">
<effect flipType="1" sound="s1" effectType="4" effectStartTime="0.1" effectTime="0.2" effectName="e1"/>
<speffect sound="sp.mp3" ccbirate="30" effectTime="0.6" effectName="sp"/>
</action>
</actions>)");
    const QZ_Action* a = data->getActionByID(9);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->actionName, "a");
    // The absent attribute leaves an empty string.
    EXPECT_EQ(a->actionFlipName, "");
    EXPECT_FLOAT_EQ(a->actionTime, 0.5f);
    EXPECT_EQ(a->actionType, 3);
    EXPECT_FLOAT_EQ(a->moveTime, 0.25f);
    ASSERT_NE(a->effects, nullptr);
    EXPECT_EQ(a->effects->effectName, "e1");
    EXPECT_FLOAT_EQ(a->effects->effectTime, 0.2f);
    EXPECT_FLOAT_EQ(a->effects->effectStartTime, 0.1f);
    EXPECT_EQ(a->effects->effectType, 4);
    EXPECT_EQ(a->effects->sound, "s1");
    EXPECT_EQ(a->effects->flipType, 1);
    ASSERT_NE(a->specialEffect, nullptr);
    EXPECT_EQ(a->specialEffect->effectName, "sp");
    EXPECT_FLOAT_EQ(a->specialEffect->effectTime, 0.6f);
    EXPECT_EQ(a->specialEffect->ccbirate, 30);
    EXPECT_EQ(a->specialEffect->sound, "sp.mp3");
}

}  // namespace
