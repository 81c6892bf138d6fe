// The arena fight playback: special effects and the held clock, the dice throw, arena buffs,
// death and revival marks, avatar effects, stand-up, hit points, damage numbers and the cache.
#include <gtest/gtest.h>

#include <cstdio>

#include "ArenaFixture.h"
#include "Game/Arena/QZ_ArenaActionManager.h"
#include "Game/Fight/FightConstants.h"
#include "Game/Fight/FightNodes.h"
#include "Game/Fight/QZ_Action.h"
#include "Game/Fight/QZ_ActionData.h"
#include "Game/Fight/QZ_FightRandom.h"
#include "Game/Fight/QZ_NetStructFight.h"
#include "Game/Fight/QZ_NodeDamage.h"
#include "Game/Fight/QZ_NodeShowArena.h"
#include "Game/Fight/QZ_SceneArena.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "support/FightRecordBuilder.h"
#include "support/FightResources.h"

namespace arenatest {
namespace {

// Plays hand-built fight actions on a pushed arena scene and checks what the cards, their players
// and the scene show. play() turns a list of actions into a fight record, parses it and pushes the
// scene, while act() makes one action from a template id. A test then either lets the scene's loop
// reach the recorded action or hands an action straight to a card's player, through
// playKillTheAnimation() or through setList() followed by goPlay(). The action table, random seed
// and layout cache are shared between tests and so are reset before each one. play() must run
// before card() or player() has a scene to look in.
class ArenaPlaybackTest : public ArenaTest {
protected:
    void SetUp() override {
        ArenaTest::SetUp();
        ASSERT_TRUE(testsupport::writeFightResources(root()));
        // The added formats make the dice texts predictable: 70000170 prints two numbers with a
        // bar between them, and 70000169 puts a B before the buff name from 70000164, which gives
        // "BBuff2".
        loadTexts(arenaTexts() + "70000169=B%s\n70000170=%d|%d\n70000164=Buff2\n");
        // Dropped after the resources are written, so that the next getInstance() starts from a
        // new table and not from one an earlier test left behind.
        QZ_ActionData::destroyInstance();
        // A fixed seed gives each test the same sequence of random draws.
        QZ_FightRandom::seed(QZ_FightRandom::kDefaultSeed);
        QZ_ArenaActionManager::purgeLayoutCache();
    }
    // The layout cache belongs to the class and not to a scene, so without the purge its entries
    // would carry over into the next test.
    void TearDown() override {
        QZ_ArenaActionManager::purgeLayoutCache();
        ArenaTest::TearDown();
    }
    std::string root() { return m_h.dir().path() + "res/"; }
    // Two fighters; the actions in play order (the builder takes them last first).
    QZ_SceneArena* play(const std::vector<p_action>& actions = {}) {
        testsupport::FightRecordBuilder b;
        b.fighter(9001, 1001, 1, 4000, 4000).fighter(2, 1002, -1, 4000, 4000);
        // The builder takes actions last first, so the list is walked backwards to have actions[0]
        // played first.
        for (auto it = actions.rbegin(); it != actions.rend(); ++it) {
            std::vector<int8_t> targets, dice;
            // Targets and dice are read up to the first zero. A zero therefore cannot be passed on
            // as a value, and an action made by act() without a target yields an empty target
            // list.
            for (int i = 0; it->targetPos[i] != 0; ++i) targets.push_back(it->targetPos[i]);
            for (int i = 0; it->diceList[i] != 0; ++i) dice.push_back(it->diceList[i]);
            b.arenaAction(1, 1, it->gerPos, it->actionID, targets, it->addSp, it->addHp, it->state, dice);
        }
        b.result(1);
        SerBuffer buffer;
        testsupport::fillBuffer(buffer, b.arenaBody());
        QZ_NetStructFight parser;
        sc_fight* fight = parser.sc_arena_fight(&buffer);
        // The type is set by hand on the parsed fight and must be in place before the scene is
        // made from it.
        fight->fightType = 17;
        engine::Scene* s = QZ_SceneArena::scene(fight);
        engine::Director::getInstance()->pushScene(s);
        // One step lets the director take up the pushed scene before the caller looks into it. The
        // layer returned below is the scene's first child.
        step();
        return static_cast<QZ_SceneArena*>(s->getChildren()->objectAtIndex(0));
    }
    // The template is looked up by id at once, so the action table must be readable by then. A
    // target of 0 means no target, and fields not set here keep what p_action starts with.
    static p_action act(int8_t pos, uint8_t id, int8_t target = 0, int64_t hp = 0, uint8_t state = 0) {
        p_action a;
        a.gerPos = pos;
        a.actionID = id;
        a.action = QZ_ActionData::getInstance()->getActionByID(id);
        a.targetPos[0] = target;
        a.addHp = hp;
        a.state = state;
        return a;
    }
    // The side is 1 for the first fighter and -1 for the second, matching the positions given to
    // the builder in play(). The cast is unchecked, so other values must not be passed.
    static QZ_NodeShowArena* card(QZ_SceneArena* s, int side) {
        return static_cast<QZ_NodeShowArena*>(s->getActorByindexAndType(0, side));
    }
    static QZ_ArenaActionManager* player(QZ_SceneArena* s, int side) { return card(s, side)->getArenaActionManager(); }
    static bool loopRuns(QZ_SceneArena* s) { return s->isScheduled(schedule_selector(QZ_SceneGame::tickAniamtion)); }
    // Gives "(none)" for a missing sprite or frame, so a comparison fails with a readable text
    // instead of a crash.
    static std::string frameOf(engine::Sprite* sprite) {
        return sprite && sprite->displayFrame() ? sprite->displayFrame()->getName() : "(none)";
    }
    // Walks the whole tree below root, counting root itself as well. A null root counts as 0.
    template <class T>
    static int count(engine::Node* root) {
        int n = 0;
        if (!root) return 0;
        if (dynamic_cast<T*>(root)) ++n;
        for (engine::Ref* o : *root->getChildren()) n += count<T>(static_cast<engine::Node*>(o));
        return n;
    }
};

// The dice layout holds the clock and the touch while it shows; its end shows the sum and buffs.
TEST_F(ArenaPlaybackTest, ADiceThrowShowsFacesTextsAndBuffsWhileTheClockWaits) {
    p_action dice = act(1, 228, -1);
    const int8_t values[] = {5, 10, 3, 2};
    for (int i = 0; i < 4; ++i) dice.diceList[i] = values[i];
    QZ_SceneArena* s = play({dice});
    engine::Node* layout = nullptr;
    // The action is played by the scene's own loop, so the test steps until the layout turns up.
    // The limit of 400 steps turns a throw that never comes into a failure instead of an endless
    // loop.
    for (int i = 0; i < 400 && !(layout = s->getChildByTag(QZ_ArenaActionManager::kTagDiceLayout)); ++i) step();
    ASSERT_NE(layout, nullptr);
    QZ_ArenaActionManager* p = player(s, 1);
    EXPECT_TRUE(p->isPaused());
    EXPECT_FALSE(loopRuns(s));
    EXPECT_FALSE(s->isTouchOn());
    // The first three dice show S_1, S_6 and S_1 for 5, 10 and 3, while the fourth, with value 2,
    // shows S_12 and the name of a buff. The texts of the first three carry ten times the value
    // and then the value: 5 gives "50|5".
    const char* faces[] = {"S_1.png", "S_6.png", "S_1.png", "S_12.png"};
    const char* texts[] = {"50|5", "100|10", "30|3", "BBuff2"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(frameOf(p->getDice(i)), faces[i]) << i;
        ASSERT_NE(p->getDiceDes(i), nullptr);
        EXPECT_EQ(p->getDiceDes(i)->getString(), texts[i]) << i;
    }
    // The fourth die picks the buff and stays out of the sum: 5 + 10 + 3 = 18, not 20. The same 18
    // appears below as "180%".
    EXPECT_EQ(p->getDiceSum(), 18);
    frames().runFor(1.1);
    EXPECT_FALSE(p->isPaused());
    EXPECT_EQ(s->getChildByTag(QZ_ArenaActionManager::kTagDiceLayout), layout) << "the dice stay";
    EXPECT_EQ(fight::labelText(s->getMember("m_pBuffDes1")), "180%");
    EXPECT_EQ(fight::labelText(s->getMember("m_pBuffDes2")), "Buff2");
    // The buffs are keyed by the value of the fourth die, here 2.
    ASSERT_EQ(p->getDiceBuffs().size(), 1u);
    EXPECT_EQ(p->getDiceBuffs().begin()->first, 2);
}

// Puts buff 2 in place with a dice throw, then sends remove actions whose state byte names that
// buff. The same player handles all of them, so it is the position inside the action that decides:
// -1 and 0 leave the buff alone and 1 removes it.
TEST_F(ArenaPlaybackTest, RemovingABuffTakesTheStateByteOnlyFromTheFirstSide) {
    QZ_SceneArena* s = play();
    QZ_ArenaActionManager* p = player(s, 1);
    p_action dice = act(1, 228, -1);
    dice.diceList[0] = dice.diceList[1] = dice.diceList[2] = 1;
    dice.diceList[3] = 2;
    p->playKillTheAnimation(&dice);
    ASSERT_EQ(p->getDiceBuffs().count(2), 1u);
    for (int8_t pos : {int8_t(-1), int8_t(0)}) {
        p_action remove = act(pos, 238, 0, 0, 2);
        p->setList(&remove);
        p->goPlay();
        EXPECT_EQ(p->getDiceBuffs().count(2), 1u) << int(pos);
    }
    p_action remove = act(1, 238, 0, 0, 2);
    p->setList(&remove);
    p->goPlay();
    EXPECT_TRUE(p->getDiceBuffs().empty());
    EXPECT_TRUE(m_log.contains("ACTION_REMOVE_ARENA_BUFF remove buff=2"));
}

// Whether an effect played is read from the pause it causes. The action that must stay quiet is
// repeated twenty times, because one quiet run could also be luck.
TEST_F(ArenaPlaybackTest, ASpecialEffectOfChanceZeroNeverPlaysOfHundredAlways) {
    QZ_SceneArena* s = play();
    QZ_ArenaActionManager* p = player(s, 1);
    p_action never = act(1, 23, -1);
    for (int i = 0; i < 20; ++i) {
        p->playKillTheAnimation(&never);
        EXPECT_FALSE(p->isPaused());
    }
    p_action always = act(1, 3, -1);
    p->playKillTheAnimation(&always);
    EXPECT_TRUE(p->isPaused());
    EXPECT_TRUE(m_log.contains("QZ_ArenaActionManager play speffect (efc_skill_sp.ccbi)"));
}

// The death flag shows no death template; the card is dead at once. A riding loss leaves a mark
// tagged with the position + 1000 that revival (template 9) takes away.
TEST_F(ArenaPlaybackTest, DeathShowsNoDeathTemplateAndRevivalTakesTheMark) {
    QZ_SceneArena* s = play();
    QZ_ArenaActionManager* p = player(s, -1);
    engine::Node* field = s->getField();
    p_action dying = act(-1, 220, 1, -100, kFightStateDeath);
    p->playKillTheAnimation(&dying);
    EXPECT_TRUE(p->isDead());
    // With the tag rule above, a mark for position -1 would carry 1000 - 1 = 999, and one for
    // position 1 carries 1001.
    EXPECT_EQ(field->getChildByTag(1000 - 1), nullptr) << "template 4's efc_death is not shown";
    QZ_ArenaActionManager* own = player(s, 1);
    p_action lose = act(1, 240, -1);
    own->playKillTheAnimation(&lose);
    engine::Node* mark = field->getChildByTag(1001);
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->getZOrder(), 0);
    frames().runFor(1.0);
    EXPECT_EQ(field->getChildByTag(1001), mark) << "the mark stays";
    // Revival goes through setList() and goPlay(), unlike the two actions before it, which are
    // played directly.
    p_action revive = act(1, 9);
    own->setList(&revive);
    own->goPlay();
    EXPECT_EQ(field->getChildByTag(1001), nullptr);
}

// The same avatar action is played twice with only the battle result changed in between. Before
// action 239 the card is back within half a second; afterwards it stays hidden. The result is read
// from the class and not from a player, so the first half relies on it being undecided after
// play().
TEST_F(ArenaPlaybackTest, AfterTheFightIsDecidedHiddenAvatarCardsStayHidden) {
    QZ_SceneArena* s = play();
    QZ_ArenaActionManager* p = player(s, 1);
    p_action avatar = act(1, 226, -1);
    p->playKillTheAnimation(&avatar);
    EXPECT_FALSE(card(s, 1)->isVisible());
    frames().runFor(0.5);
    EXPECT_TRUE(card(s, 1)->isVisible()) << "undecided: the card comes back";
    p->playKillTheAnimation(&avatar);
    p_action win = act(1, 239, -1);
    p->setList(&win);
    p->goPlay();
    EXPECT_EQ(QZ_ArenaActionManager::getBattleResult(), 1);
    frames().runFor(0.5);
    EXPECT_FALSE(card(s, 1)->isVisible());
}

TEST_F(ArenaPlaybackTest, PositionSevenActsOnlyToStandUp) {
    QZ_SceneArena* s = play();
    QZ_ArenaActionManager* p = player(s, 1);
    // A loss of 300 would show in the hit points if this action were carried out. Stand-up has no
    // such trace, so it is recognised by its log line.
    p_action far = act(7, 220, -1, -300);
    int64_t hp = card(s, 1)->getFighter()->gerHp;
    p->setList(&far);
    p->goPlay();
    EXPECT_EQ(card(s, 1)->getFighter()->gerHp, hp);
    p_action standUp = act(7, 14, 1);
    p->setList(&standUp);
    p->goPlay();
    EXPECT_TRUE(m_log.contains("onGerAssistantStandUp"));
}

TEST_F(ArenaPlaybackTest, ActionOneKeepsTheHitPointsAndPlaysNormalWithoutChangingTheTemplate) {
    QZ_SceneArena* s = play();
    QZ_ArenaActionManager* p = player(s, 1);
    int64_t hp = card(s, 1)->getFighter()->gerHp;
    p_action one = act(1, 1, -1, -500);
    // The name is copied before the play. one.action is a pointer, so comparing through it alone
    // would compare the template with itself.
    std::string name = one.action->actionName;
    p->playKillTheAnimation(&one);
    EXPECT_EQ(card(s, 1)->getFighter()->gerHp, hp);
    EXPECT_EQ(one.action->actionName, name);
    // The counter-check: the same loss under action 220 does count, taking the fighter from 4000
    // to 3500.
    p_action hit = act(1, 220, -1, -500);
    p->playKillTheAnimation(&hit);
    EXPECT_EQ(card(s, 1)->getFighter()->gerHp, hp - 500);
}

// Calls settleAction() directly instead of playing the action. The dead flag is set, yet the loss
// of 300 is not taken off and the number of damage nodes stays as it was before the call.
TEST_F(ArenaPlaybackTest, ASettledDeathChangesNothingAgainAndShowsNoNumber) {
    QZ_SceneArena* s = play();
    int64_t hp = card(s, -1)->getFighter()->gerHp;
    int numbers = count<QZ_NodeDamage>(s);
    p_action death = act(-1, 220, 1, -300, kFightStateDeath);
    card(s, -1)->settleAction(&death);
    EXPECT_EQ(card(s, -1)->getFighter()->gerHp, hp);
    EXPECT_EQ(count<QZ_NodeDamage>(s), numbers);
    EXPECT_TRUE(player(s, -1)->isDead());
}

TEST_F(ArenaPlaybackTest, DamageNumbersStayTenPointsInsideTheScene) {
    QZ_SceneArena* s = play();
    s->setContentSize(engine::Size(640, 960));
    QZ_NodeShowArena* c = card(s, 1);
    engine::Node* area = c->getDamageNode();
    ASSERT_NE(area, nullptr);
    // An empty size leaves the area's position as the one thing that decides where the number
    // would appear.
    area->setContentSize(engine::Size());
    QZ_ArenaActionManager* p = player(s, 1);
    // One point lies near the right edge of the 640 wide scene and one near the left. With a half
    // width of 50, the number would be held at 640 - 50 - 10 = 580 and at 50 + 10 = 60.
    for (float worldX : {620.0f, 20.0f}) {
        // setPosition() works in the parent's space, so the world point has to be converted first.
        area->setPosition(area->getParent()->convertToNodeSpace(engine::Point(worldX, 300)));
        p_action hit = act(1, 220, -1, -88888);
        p->playKillTheAnimation(&hit);
        QZ_NodeDamage* number = nullptr;
        for (engine::Ref* o : *s->getChildren())
            if (auto* d = dynamic_cast<QZ_NodeDamage*>(o)) number = d;
        ASSERT_NE(number, nullptr);
        float half = number->getDisplayWidth() / 2;
        ASSERT_GT(half, 20.0f) << "the number is wide enough to reach over an edge";
        EXPECT_FLOAT_EQ(number->getPositionX(), worldX > 320 ? 640 - half - 10 : half + 10) << worldX;
        // Removed so that the next pass finds its own number and not this one.
        number->removeFromParentAndCleanup(true);
    }
}

TEST_F(ArenaPlaybackTest, AnEffectLayoutIsReadOnce) {
    QZ_SceneArena* s = play();
    QZ_ArenaActionManager* p = player(s, 1);
    p_action hit = act(1, 227, -1);
    p->playKillTheAnimation(&hit);
    EXPECT_EQ(QZ_ArenaActionManager::getLayoutCacheSize(), 1u);
    // With the file gone, a second read would fail and log it. Nine more plays without that line
    // show that the layout comes from the cache.
    std::remove((root() + "ccbfiles/efc_hit.ccbi").c_str());
    for (int i = 0; i < 9; ++i) p->playKillTheAnimation(&hit);
    EXPECT_EQ(QZ_ArenaActionManager::getLayoutCacheSize(), 1u);
    EXPECT_FALSE(m_log.contains("get data from (ccbfiles/efc_hit.ccbi) failed!"));
    EXPECT_TRUE(m_log.contains("QZ_ArenaActionManager::effect filename=efc_hit.ccbi, type=2"));
}

}  // namespace
}  // namespace arenatest
