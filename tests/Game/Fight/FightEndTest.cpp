// The end of a fight: settling what is left, the boss damage, the result screen by fight type,
// the series, the once-only end, and the replay request by replay type.
#include <gtest/gtest.h>

#include "FightFixture.h"
#include "Game/Arena/QZ_EmperorDataManager.h"
#include "Game/Arena/QZ_EmperorLiveData.h"
#include "Game/Arena/QZ_KingDataManager.h"
#include "Game/Arena/QZ_KingFightUnit.h"
#include "Game/Arena/QZ_LayerResultTVT.h"
#include "Game/Arena/QZ_OnesData.h"
#include "Game/Arena/QZ_PvpTable.h"
#include "Game/Arena/QZ_TVTManager.h"
#include "Game/BloodWar/QZ_ManagerBloodWar.h"
#include "Game/CityWar/CB_Replay.h"
#include "Game/Dungeon/QZ_LayerResultHuLao.h"
#include "Game/Fight/FightConstants.h"
#include "Game/Fight/QZ_ActionManager.h"
#include "Game/Fight/QZ_NodeShow.h"
#include "Game/Fight/QZ_SceneGame.h"
#include "Game/Guild/QZ_UnionWarDataManager.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "support/WireHarness.h"

using namespace testsupport;
using fighttest::FightFixture;

namespace {

// Helpers to look into a scene's children, plus one long record. The two parameterised suites
// below derive from this class, so a change here reaches the type tables too.
class FightEndTest : public FightFixture {
protected:
    // Searches direct children in order and gives the first that casts to T, or null. A layer
    // inside a child scene is not reached: the blood war test fetches the inner scene first and
    // then looks in it.
    template <class T>
    T* findChild(engine::Node* parent) {
        engine::Array* children = parent->getChildren();
        for (unsigned i = 0; i < children->count(); ++i)
            if (T* t = dynamic_cast<T*>(static_cast<engine::Node*>(children->objectAtIndex(i)))) return t;
        return nullptr;
    }
    // The layers of one scene, in order.
    std::vector<QZ_SceneGame*> layersOf(engine::Scene* scene) {
        std::vector<QZ_SceneGame*> out;
        engine::Array* children = scene->getChildren();
        // Index 0 is the fight pushed first, and later fights of a series follow it. Children of
        // other types are passed over.
        for (unsigned i = 0; i < children->count(); ++i)
            if (auto* l = dynamic_cast<QZ_SceneGame*>(static_cast<engine::Node*>(children->objectAtIndex(i)))) out.push_back(l);
        return out;
    }
    // A fight long enough to skip in: a1 attacks (walks), then b1 and b2 take damage, b2 dies, the
    // assistant b7 stands up in its place and is hit, then a2 is hit.
    FightRecordBuilder longFight() {
        // The parser links the last action sent as the first one played, so the chain below reads
        // backwards: the a1 attack added last opens the fight, and the -80 on a2 closes it.
        FightRecordBuilder b;
        // The numbers are id, type id, place, hit points, maximum hit points and, where given, sp.
        // Places above 0 are the first side and places below 0 the second.
        b.fighter(1, 101, 1, 1000, 1000, 0).fighter(2, 102, 2, 800, 800).fighter(3, 201, -1, 900, 900)
            .fighter(4, 202, -2, 700, 700).fighter(5, 207, -7, 600, 600);
        // The arguments are place, action id, targets, sp change, hit point change, state and
        // select type. The -100 action names place -2 but lands on b7, which stands there by then.
        b.action(2, 20, {}, 0, -80)
            .action(-2, 20, {}, 15, -100)
            .action(-7, 14, {-2})
            .action(-2, 20, {}, 0, -700, kFightStateDeath)
            .action(-1, 20, {}, 10, -300)
            .action(1, 2, {-1, -2}, 30, 0, 0, 1);
        return b;
    }
};

TEST_F(FightEndTest, SkipAtLevelFifteenAppliesTheRestWithDeathsAndStandUps) {
    setRole(15, 1);
    QZ_SceneGame* layer = push(QZ_SceneGame::scene(parse(longFight(), 2)));
    ASSERT_TRUE(frames().runUntil([&] { return m_transcript.count("act a1 2 -> b1,b2") == 1; }));
    // The sp line of a1 comes when its walk is over, so the skip starts with nothing of that
    // action left pending.
    ASSERT_TRUE(frames().runUntil([&] { return m_transcript.count("sp a1 30") == 1; }));
    // Cleared so that the comparison covers just what the skip itself writes.
    m_transcript.lines.clear();
    layer->onMainMenuClick(nullptr);
    EXPECT_TRUE(layer->isFightEnded());
    EXPECT_EQ(m_transcript.joined(),
              "sp b1 10\nhp b1 -300\n"
              "hp b2 -700\ndeath b2\n"
              "standup b7 at b2\n"
              "sp b7 15\nhp b7 -100\n"
              "hp a2 -80\n"
              "over\n");
    // Index 1 on side -1 is place b2, now held by the assistant of type 207.
    EXPECT_EQ(layer->getActorByindexAndType(1, -1)->getFighter()->gerTypeID, 207);
    // End hit points are looked up by type id and side, where true is the first side: 900 - 300 =
    // 600 for b1, 700 - 700 = 0 for b2, 600 - 100 = 500 for b7, 800 - 80 = 720 for a2, and 0 for
    // an id that is not in the fight.
    EXPECT_EQ(layer->getGerEndHP(201, false), 600);
    EXPECT_EQ(layer->getGerEndHP(202, false), 0);
    EXPECT_EQ(layer->getGerEndHP(207, false), 500);
    EXPECT_EQ(layer->getGerEndHP(102, true), 720);
    EXPECT_EQ(layer->getGerEndHP(999, true), 0);
    EXPECT_FLOAT_EQ(engine::Director::getInstance()->getScheduler()->getTimeScale(), 1.0f);
    // The transcript above stops at "over" with no "opened" line, so the result screen still needs
    // more frames after the end.
    ASSERT_TRUE(playToEnd(layer));
    EXPECT_EQ(layer->getOpenedResult(), "QZ_LayerResultPVPRanking");
}

// A skipped action with damage and a death: its hit points change once, its death shows once.
TEST_F(FightEndTest, SkippedDeathWithDamageCountsOnce) {
    setRole(30, 0);
    FightRecordBuilder b = fighttest::smallFight();
    // Added behind the small fight's own actions, this one plays before them.
    b.action(-2, 20, {}, 20, -700, kFightStateDeath);
    QZ_SceneGame* layer = push(QZ_SceneGame::scene(parse(b, 2)));
    frames().runFor(0.3);
    layer->onMainMenuClick(nullptr);
    EXPECT_EQ(m_transcript.count("hp b2 -700"), 1);
    EXPECT_EQ(m_transcript.count("death b2"), 1);
    EXPECT_EQ(m_transcript.count("hp b1 -300"), 1);
    EXPECT_EQ(layer->getActorByindexAndType(1, -1)->getFighter()->gerHp, 0);
    // Two more seconds of frames would bring out a delayed callback that took the same hit points
    // again.
    frames().runFor(2.0);
    EXPECT_EQ(m_transcript.count("hp b2 -700"), 1);
}

// Skipping while the attacker walks: the walk's action still shows when the walk ends, the end
// runs once (one result screen), and touch and the loop stay off.
TEST_F(FightEndTest, SkipDuringAWalkEndsOnceAndTheWalkingCardsActionStillShows) {
    setRole(30, 0);
    QZ_SceneGame* layer = push(QZ_SceneGame::scene(parse(longFight(), 2)));
    ASSERT_TRUE(frames().runUntil([&] { return m_transcript.count("act a1 2 -> b1,b2") == 1; }));
    // Index 0 on side 1 is a1. Its manager must still be waiting on the walk, or the skip would
    // not fall in the middle of the action.
    QZ_ActionManager* walker = layer->getActorByindexAndType(0, 1)->getActionManager();
    ASSERT_TRUE(walker->isWaiting());
    layer->onMainMenuClick(nullptr);
    // The skip leaves the sp gain of the walking card to the end of its walk: no line now, one
    // line once the waiting is over.
    EXPECT_EQ(m_transcript.count("sp a1 30"), 0);
    ASSERT_TRUE(frames().runUntil([&] { return !walker->isWaiting(); }));
    EXPECT_EQ(m_transcript.count("sp a1 30"), 1);
    EXPECT_FALSE(layer->isTouchOn());
    EXPECT_TRUE(layer->isOver());
    EXPECT_FALSE(layer->isScheduled(schedule_selector(QZ_SceneGame::tickAniamtion)));
    // Gives the result screen time to open. A second end, started when the walk finished, would
    // raise the counts below to 2.
    frames().runFor(3.5);
    EXPECT_EQ(m_transcript.count("over"), 1);
    EXPECT_EQ(m_transcript.count("opened QZ_LayerResultPVPRanking"), 1);
    EXPECT_EQ(m_transcript.count("hp b1 -300"), 1);
    EXPECT_TRUE(layer->getIsDelayOver());
}

TEST_F(FightEndTest, SkipDuringASpecialEffectEndsOnce) {
    setRole(30, 0);
    FightRecordBuilder b = fighttest::smallFight();
    // Played from the back: action 3 of a1 with its cost of 100 sp, then -100 on b1, then the
    // small fight's own actions.
    b.action(-1, 20, {}, 0, -100).action(1, 3, {-1}, -100, 0, 0, 1);
    QZ_SceneGame* layer = push(QZ_SceneGame::scene(parse(b, 2)));
    ASSERT_TRUE(frames().runUntil([&] { return m_transcript.count("act a1 3 -> b1") == 1; }));
    EXPECT_FALSE(layer->isTouchOn());
    layer->setTouch(true);  // the skip button stays reachable through the menu
    layer->onMainMenuClick(nullptr);
    frames().runFor(4.0);
    EXPECT_EQ(m_transcript.count("over"), 1);
    EXPECT_EQ(m_transcript.count("opened QZ_LayerResultPVPRanking"), 1);
    // Template lines are recorded only while the transcript's templates flag is set. It is off
    // here, so the first count is 0 and the sp line must appear exactly once.
    EXPECT_EQ(m_transcript.count("tpl a1 3") + m_transcript.count("sp a1 -100"), 1);
    EXPECT_FALSE(layer->isTouchOn());
}

TEST_F(FightEndTest, BossDamageIsTheSecondSidesLostHitPoints) {
    FightRecordBuilder b;
    b.fighter(1, 1, 1, 5000, 5000).fighter(2, 201, -1, 1000, 1000).fighter(3, 202, -2, 2000, 2000);
    // b1 loses 800 and b2 loses 2000, which gives the 2800 expected below. b1 survives with 200,
    // so the damage is not simply the side's full 3000.
    b.action(-2, 20, {}, 0, -2000, kFightStateDeath).action(-1, 20, {}, 0, -800);
    // The scene passes 1200 and 30 on to the result screen, which gives them back as its value 1
    // and value 2.
    QZ_SceneGame* layer = push(QZ_SceneGame::scene(parse(b, 4, "110000"), 1200, 30));
    ASSERT_TRUE(playToEnd(layer));
    EXPECT_EQ(layer->getPreHp(), 2800);
    auto* result = findChild<QZ_LayerResultHuLao>(layer);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->getDamage(), 2800);
    EXPECT_EQ(result->getValue1(), 1200);
    EXPECT_EQ(result->getValue2(), 30);
    EXPECT_EQ(result->getResultType(), 4);
    // No result was set on the builder, so its default of 1 arrives here.
    EXPECT_EQ(result->getResult(), 1);
    EXPECT_EQ(result->getZOrder(), fight::kZResult);
}

// The fight type chooses what opens.
struct ResultCase {
    int type;
    // The exact text of getOpenedResult. It can carry the damage after the screen name, or name
    // the step taken where no screen opens.
    const char* opened;
};
class ResultTableTest : public FightEndTest, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(ResultTableTest, TypeOpensItsResult) {
    QZ_SceneGame* layer = push(QZ_SceneGame::scene(parse(fighttest::smallFight(), GetParam().type)));
    // playToEnd drops its own hold when it returns, and some types take the scene away at the end.
    // This hold keeps the layer readable for the check that follows.
    engine::RetainScope hold(layer);
    ASSERT_TRUE(playToEnd(layer));
    EXPECT_EQ(layer->getOpenedResult(), GetParam().opened);
    // Leaving a scene takes effect on a frame, so the running scene is read one step later.
    step();
    bool left = std::string(GetParam().opened) == "onAllover" || std::string(GetParam().opened) == "popScene";
    // A result screen leaves the fight scene running beneath it, while onAllover and popScene go
    // back to the root.
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene() == root(), left);
}

// The damage of 300 is what b1 loses in the small fight. Types 0, 14 and 17 open no screen and
// finish through onAllover.
INSTANTIATE_TEST_SUITE_P(
    Types, ResultTableTest,
    ::testing::Values(ResultCase{1, "QZ_LayerResultPve"}, ResultCase{2, "QZ_LayerResultPVPRanking"},
                      ResultCase{3, "QZ_TreasureRobResult"}, ResultCase{4, "QZ_LayerResultHuLao(damage 300)"},
                      ResultCase{5, "QZ_LayerResultHuLao(damage 300)"}, ResultCase{13, "QZ_LayerResultHuLao(damage 300)"},
                      ResultCase{6, "QZ_LayerResultHuaRong"}, ResultCase{7, "QZ_LayerResultRepLay"},
                      ResultCase{8, "QZ_LayerResultRepLay"}, ResultCase{9, "QZ_LayerResultRepLay"},
                      ResultCase{10, "QZ_LayerResultRepLay"}, ResultCase{21, "QZ_LayerResultRepLay"},
                      ResultCase{22, "QZ_LayerResultRepLay"}, ResultCase{11, "QZ_LayerResultUnionWar"},
                      ResultCase{12, "QZ_LayerResultMining"}, ResultCase{19, "QZ_LayerResultPillage"},
                      ResultCase{20, "QZ_LayerQZWarFightResult"}, ResultCase{25, "popScene"},
                      ResultCase{14, "onAllover"}, ResultCase{0, "onAllover"}, ResultCase{17, "onAllover"}));

// Three fights: each end starts the next on the same scene; the losing team sends its next member;
// the series result opens after the third.
TEST_F(FightEndTest, ThreeVersusThreeSeriesPlaysFightAfterFight) {
    QZ_TVTManager* tvt = QZ_TVTManager::getInstance();
    auto member = [](const char* name, uint16_t level, uint8_t position) {
        p_team_member m;
        m.name = name;
        m.level = level;
        m.position = position;
        return m;
    };
    // Listed out of position order: the fighters are found by position.
    tvt->getTeam(1) = {member("mine2", 32, 3), member("mine0", 30, 1), member("mine1", 31, 2)};
    tvt->getTeam(2) = {member("them0", 40, 1), member("them2", 42, 3), member("them1", 41, 2)};
    // The first value comes back as the coin and the third as the score on the series result.
    tvt->setResultValues(100, 200, 3);
    // Results 1, 0, 1 make a different side lose in the first two fights, so both teams have to
    // send a new member.
    tvt->getFightList() = {parse(fighttest::smallFight().result(1), 15), parse(fighttest::smallFight().result(0), 15),
                           parse(fighttest::smallFight().result(1), 15)};
    // The test starts entry 0 of the list itself, so the series index begins at 1.
    tvt->setSeriesIndex(1);
    tvt->setTeam1Pos(1);
    tvt->setTeam2Pos(1);
    engine::Scene* scene = QZ_SceneGame::scene(tvt->getFightList()[0], tvt->ge_team_member_by_pos(1, 1),
                                               tvt->ge_team_member_by_pos(1, 2));
    QZ_SceneGame* first = push(scene);
    ASSERT_TRUE(playToEnd(first));
    std::vector<QZ_SceneGame*> layers = layersOf(scene);
    // The next fight is a new layer in the same scene. The finished layer is hidden but stays a
    // child, so the count grows by one a fight.
    ASSERT_EQ(layers.size(), 2u);
    EXPECT_FALSE(first->isVisible());
    EXPECT_EQ(tvt->getTeam2Pos(), 2);  // the first side won: team 2 sends its next member
    EXPECT_EQ(tvt->getTeam1Pos(), 1);
    // Team 2 supplies the attack name and team 1 the defence name. Position 2 of team 2 is them1,
    // although it is listed third.
    EXPECT_EQ(layers[1]->getAttackName(), "them1");
    EXPECT_EQ(layers[1]->getDefenceName(), "mine0");
    ASSERT_TRUE(playToEnd(layers[1]));
    // Result 0 is a loss for the first side, so team 1 moves from position 1 to 2 and mine1
    // defends next.
    EXPECT_EQ(tvt->getTeam1Pos(), 2);
    layers = layersOf(scene);
    ASSERT_EQ(layers.size(), 3u);
    EXPECT_EQ(layers[2]->getDefenceName(), "mine1");
    ASSERT_TRUE(playToEnd(layers[2]));
    EXPECT_EQ(layers[2]->getOpenedResult(), "QZ_LayerResultTVT");
    auto* result = findChild<QZ_LayerResultTVT>(layers[2]);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->getFight(), layers[2]->getFightData());
    EXPECT_EQ(result->getCoin(), 100);
    EXPECT_EQ(result->getScore(), 3);
    // Still three layers: the last end opens the result and starts no fourth fight.
    EXPECT_EQ(layersOf(scene).size(), 3u);
}

TEST_F(FightEndTest, BloodWarSeriesAddsTheNextScenesThenItsResult) {
    QZ_ManagerBloodWar* war = QZ_ManagerBloodWar::getInstance();
    war->m_fightArr.clear();
    for (const char* foe : {"foe0", "foe1"}) {
        auto* f = new bwFightStruct();
        f->m_fight = parse(fighttest::smallFight(), 23);
        f->m_otherName = foe;
        f->m_myName = "me";
        // The array takes over the struct made with new, so the test does not release it.
        war->m_fightArr.adopt(f);
    }
    war->setCurFightIndex(0);
    // The first record is taken out of the array for the scene; the end of that fight does the
    // same for the second.
    engine::Scene* scene = QZ_SceneGame::scene(war->takeFightRecord(false, 0), "foe0", "me");
    QZ_SceneGame* first = push(scene);
    ASSERT_TRUE(playToEnd(first));
    EXPECT_EQ(war->getCurFightIndex(), 1);
    EXPECT_FALSE(first->isVisible());
    // This series hangs a whole scene under the first one, where the three versus three series
    // adds a layer.
    engine::Scene* next = findChild<engine::Scene>(scene);
    ASSERT_NE(next, nullptr);
    // The call to at throws on an empty list, so a scene without a fight layer fails here and
    // nothing is read past the end.
    QZ_SceneGame* second = layersOf(next).at(0);
    EXPECT_EQ(second->getAttackName(), "foe1");
    EXPECT_EQ(war->m_fightArr.at(1)->m_fight, nullptr);  // the scene took it
    ASSERT_TRUE(playToEnd(second));
    EXPECT_EQ(second->getOpenedResult(), "QZ_LayerBloodWarFightResult");
}

// The replay request of each replay type, once.
struct ReplayCase {
    uint8_t type;
    uint16_t request;  // 0: nothing is sent
};
class RePlayTest : public FightEndTest, public ::testing::WithParamInterface<ReplayCase> {};

TEST_P(RePlayTest, SendsItsRequestOnce) {
    WireHarness wire;
    QZ_KingFightUnit* unit = QZ_KingFightUnit::create();
    // Each source of an id holds its own number, 501 to 504 and 606, so a request built from the
    // wrong source shows a wrong value.
    unit->setFightReplayUID(501);
    QZ_KingDataManager::getInstance()->setCurReplayUnit(unit);
    QZ_EmperorLiveData* record = QZ_EmperorLiveData::create();
    record->setFightReplayUID(502);
    QZ_EmperorDataManager::getInstance()->setCurReplayRecord(record);
    QZ_OnesData::getInstance()->setNowReplayID(503);
    QZ_OnesData::getInstance()->setIsPre(1);
    QZ_UnionWarDataManager::getInstance()->setNowReplayID(504);
    CB_Replay* duel = CB_Replay::create();
    duel->setRecordUID(606);
    // After the two names come the report id, its tab, the replay type and the duel record, whose
    // id type 9 sends.
    engine::Scene* scene = QZ_SceneGame::scene(parse(fighttest::smallFight(), 7), "a", "b", 0x1122334455667788ULL, 2,
                                               GetParam().type, duel);
    QZ_SceneGame* layer = push(scene);
    layer->setIslandId(9);
    layer->rePlay();
    layer->rePlay();
    std::vector<WireRequest> sent;
    for (const WireRequest& r : wire.sent())
        if (r.number != 10013) sent.push_back(r);  // the heartbeat of the connection
    // Types 3, 11 and 12 end here, so the check on the running scene below does not cover them.
    if (GetParam().request == 0) {
        EXPECT_TRUE(sent.empty());
        return;
    }
    ASSERT_EQ(sent.size(), 1u);
    const WireRequest& r = sent.front();
    EXPECT_EQ(r.number, GetParam().request);
    // Fields are read off one after another, so the order of the reads also checks the order on
    // the wire.
    WireFields f = r.fields();
    switch (GetParam().type) {
        case 0:  // the report id, then its tab
            EXPECT_EQ(f.u64(), 0x1122334455667788ULL);
            EXPECT_EQ(f.u8(), 2);
            break;
        case 1: EXPECT_EQ(f.u64(), 501u); break;
        case 2: EXPECT_EQ(f.u64(), 502u); break;
        case 4:  // the fight last asked for, with its flag
            EXPECT_EQ(f.u64(), 503u);
            EXPECT_EQ(f.u8(), 1);
            break;
        case 5: EXPECT_EQ(f.u64(), 504u); break;
        case 9: EXPECT_EQ(f.u64(), 606u); break;
        case 14:
            // This request carries 32 bits of the report id: the low half of 0x1122334455667788 is
            // 0x55667788. The island id set above follows it.
            EXPECT_EQ(f.u32(), 0x55667788u);
            EXPECT_EQ(f.u16(), 9);
            break;
        // Types 6, 7, 8, 10 and 13 send the whole 64-bit report id.
        default: EXPECT_EQ(f.u64(), 0x1122334455667788ULL); break;
    }
    step();
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), root());
}

// Type 3 expects no request because no table is open in this suite; the test after it opens one
// and does get a request.
INSTANTIATE_TEST_SUITE_P(Types, RePlayTest,
                         ::testing::Values(ReplayCase{0, 11520}, ReplayCase{1, 12140}, ReplayCase{2, 12817},
                                           ReplayCase{3, 0}, ReplayCase{4, 12905}, ReplayCase{5, 13519},
                                           ReplayCase{6, 13735}, ReplayCase{7, 15817}, ReplayCase{8, 14630},
                                           ReplayCase{9, 15231}, ReplayCase{10, 14632}, ReplayCase{11, 0},
                                           ReplayCase{12, 0}, ReplayCase{13, 16816}, ReplayCase{14, 16439}));

TEST_F(FightEndTest, TopEightReplayAsksTheOpenTable) {
    WireHarness wire;
    QZ_PvpTable* table = QZ_PvpTable::create(false);
    // Frames run before the replay is asked for, and the hold keeps the table alive through them.
    engine::RetainScope keep(table);
    ASSERT_EQ(QZ_PvpTable::getCurrentInstance(), table);
    QZ_SceneGame* layer = push(QZ_SceneGame::scene(parse(fighttest::smallFight(), 7), "a", "b", 1, 4, 3));
    layer->rePlay();
    layer->rePlay();
    EXPECT_EQ(wire.sentCount(10809), 1u);
}

}  // namespace
