// The arena's data: the info, rank, report and fight replies, the pushes and the look-ups.
#include <gtest/gtest.h>

#include "ArenaFixture.h"
#include "Game/Arena/QZ_ArenaManager.h"
#include "Game/Arena/QZ_LayerArenaMain.h"
#include "Game/Fight/QZ_SceneArena.h"
#include "Game/Main/QZ_SceneMain.h"
#include "Game/UI/QZ_RewardData.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "support/Prompts.h"

namespace arenatest {
namespace {

// The helpers build whole replies field by field in wire order, and info() and rankReply() also
// run the frame that handles them, so a test can read the manager right after the call.
class ArenaDataTest : public ArenaTest {
protected:
    QZ_ArenaManager* arena() { return QZ_ArenaManager::getInstance(); }
    struct Ger {
        uint64_t id, hp, attack;
    };
    void info(uint32_t start, uint32_t end, const std::vector<Ger>& gers, uint16_t rank = 7, uint64_t score = 300) {
        testsupport::WireFrame f = wire().reply(20106);
        // After the two times come the rank, the fights left and their maximum, the next recovery
        // time, the score and the arena general's id. The count is taken from the list, so it
        // agrees with the rows that follow.
        f.u32(start).u32(end).u16(rank).u8(4).u8(10).u32(kNow + 60).u64(score).u64(9001).u16(static_cast<uint16_t>(gers.size()));
        for (const Ger& g : gers) f.u64(g.id).u64(g.hp).u64(g.attack);
        f.push();
        step();
    }
    // A rank row: rank, name, level, wins and a reward block of that coin amount.
    static void rankRow(testsupport::WireFrame& f, uint16_t rank, const std::string& name, uint32_t coin) {
        // The reward block starts at the coin amount; the zeros after it leave its other amounts
        // and both item counts empty, which is why a row's reward has no items.
        f.u16(rank).str(name).u16(30).u64(5).u32(coin).u32(0).u32(0).u32(0).u32(0).u16(0).u16(0);
    }
    // The role's own row comes before the count and is not part of the list, so the same rank may
    // appear twice under different names.
    void rankReply(uint16_t ownRank, const std::vector<uint16_t>& ranks) {
        testsupport::WireFrame f = wire().reply(20109);
        rankRow(f, ownRank, "ZhaoYun", 1);
        f.u16(static_cast<uint16_t>(ranks.size()));
        for (uint16_t r : ranks) rankRow(f, r, "R" + std::to_string(r), r);
        f.push();
        step();
    }
};

TEST_F(ArenaDataTest, InfoBeforeTheStartIsClosedWithTheStartTime) {
    // The end already lies in the past here, yet the state is 0 and the time is the start: a start
    // still ahead decides before the end is looked at. Once the start is past, the state is 1 and
    // the time is the end.
    info(kNow + 100, kNow - 100, {});
    EXPECT_EQ(arena()->getBaseInfo().state, 0);
    EXPECT_EQ(arena()->getBaseInfo().time, kNow + 100);
    info(kNow - 100, kNow + 500, {});
    EXPECT_EQ(arena()->getBaseInfo().state, 1);
    EXPECT_EQ(arena()->getBaseInfo().time, kNow + 500);
    EXPECT_EQ(arena()->getBaseInfo().rank, 7);
    EXPECT_EQ(arena()->getBaseInfo().leftTimes, 4);
    EXPECT_EQ(arena()->getBaseInfo().maxTimes, 10);
    EXPECT_EQ(arena()->getBaseInfo().nextRecoveryTime, kNow + 60);
    EXPECT_EQ(arena()->getBaseInfo().gerID, 9001u);
    EXPECT_TRUE(m_log.contains("sc_arena_info m_nState=1"));
}

TEST_F(ArenaDataTest, InfoReplacesTheGeneralValuesAndARepeatedIdKeepsItsFirst) {
    // General 1 comes twice. The first row wins, so its hp stays 100 and the later 999 is dropped.
    info(0, kNow + 10, {{1, 100, 10}, {2, 200, 20}, {1, 999, 99}});
    ASSERT_NE(arena()->getArenaGerInfo(1), nullptr);
    EXPECT_EQ(arena()->getArenaGerInfo(1)->hp, 100u);
    EXPECT_EQ(arena()->getArenaGerInfo(2)->attack, 20u);
    // An empty list clears the earlier values; an info is a full replacement and not a merge.
    info(0, kNow + 10, {});
    EXPECT_EQ(arena()->getArenaGerInfo(1), nullptr);
    EXPECT_TRUE(arena()->getBaseInfo().gers.empty());
}

TEST_F(ArenaDataTest, AScoreOfFortyBitsAndThePushes) {
    // 1 << 40 needs more than 32 bits and would read as 0 if it were cut to them, just as the
    // later sum would read as 5.
    info(0, kNow + 10, {}, 7, 1ULL << 40);
    EXPECT_EQ(arena()->getArenaScore(), 1ULL << 40);
    wire().push(20117).u8(2).u8(9).u32(kNow + 99).push();
    step();
    EXPECT_EQ(arena()->getBaseInfo().leftTimes, 2);
    EXPECT_EQ(arena()->getBaseInfo().maxTimes, 9);
    EXPECT_EQ(arena()->getBaseInfo().nextRecoveryTime, kNow + 99);
    // Each push touches only its own part: 20117 sets the fights and the recovery time and leaves
    // the score, 20116 sets the score and leaves the fights.
    EXPECT_EQ(arena()->getArenaScore(), 1ULL << 40);
    wire().push(20116).u64((1ULL << 40) + 5).push();
    step();
    EXPECT_EQ(arena()->getArenaScore(), (1ULL << 40) + 5);
    EXPECT_EQ(arena()->getBaseInfo().leftTimes, 2);
}

TEST_F(ArenaDataTest, GotoArenaViewOpensTheArenaInThePvpContainerOnTheInfo) {
    QZ_SceneMain* main = runMain();
    ASSERT_NE(main, nullptr);
    // The call only sends the request, shows the wait and notes the wish to open. The screen comes
    // with the next info, which also clears the wish; that is why the second info finds the same
    // screen instead of opening another.
    arena()->gotoArenaView();
    EXPECT_EQ(wire().sentCount(20105), 1u);
    EXPECT_TRUE(testsupport::promptedLine("wait(5)"));
    info(0, kNow + 10, {});
    EXPECT_FALSE(arena()->getGotoView());
    EXPECT_EQ(main->getMainLayerStatus(), 3);
    EXPECT_EQ(main->getSubLayerStatus(), 41);
    QZ_LayerArenaMain* shown = onRunningScene<QZ_LayerArenaMain>();
    EXPECT_NE(shown, nullptr);
    // A later info opens nothing.
    info(0, kNow + 10, {});
    EXPECT_EQ(onRunningScene<QZ_LayerArenaMain>(), shown);
}

TEST_F(ArenaDataTest, RankReplyReleasesEveryOldRewardOnce) {
    rankReply(3, {1, 2, 3});
    ASSERT_EQ(arena()->getRankList().size(), 3u);
    // Counted with the first list in place. The second reply makes the same number of objects, so
    // an equal count means the old ones are gone; a leaked reward would leave it higher.
    int live = engine::Ref::liveObjectCount();
    rankReply(3, {1, 2, 3});
    EXPECT_EQ(engine::Ref::liveObjectCount(), live);
    EXPECT_EQ(arena()->getRankList().size(), 3u);
    EXPECT_TRUE(m_log.contains("sc_arena_rank_info list_num=3"));
    EXPECT_EQ(arena()->getRankList()[1].name, "R2");
    EXPECT_EQ(arena()->getRankList()[1].reward->getRewardItemsCount(), 0);
}

TEST_F(ArenaDataTest, RankDataPrefersTheOwnRow) {
    // Rank 2 exists twice, as the own row "ZhaoYun" and as the list row "R2". The look-up tries
    // the own row first and gives null for a rank that is in neither.
    rankReply(2, {1, 2, 3});
    ASSERT_NE(arena()->getRankData(2), nullptr);
    EXPECT_EQ(arena()->getRankData(2)->name, "ZhaoYun");
    EXPECT_EQ(arena()->getRankData(3)->name, "R3");
    EXPECT_EQ(arena()->getRankData(9), nullptr);
}

TEST_F(ArenaDataTest, ACountBeyondTheBytesListsTheRowsThatFit) {
    testsupport::WireFrame f = wire().reply(20109);
    rankRow(f, 4, "ZhaoYun", 1);
    // The count promises 40 rows, but only one is complete and the second ends after its name. The
    // reader must stop at the missing bytes and drop the broken row, while the own row read before
    // it stays.
    f.u16(40);
    rankRow(f, 1, "A", 1);
    f.u16(2).str("B");
    f.push();
    step();
    ASSERT_EQ(arena()->getRankList().size(), 1u);
    EXPECT_EQ(arena()->getRankList()[0].name, "A");
    EXPECT_EQ(arena()->getMyRankData().rank, 4);
}

// The look-up goes by the report's id, the first field of a row, and gives null for an unknown id.
TEST_F(ArenaDataTest, ReportListAndLookUp) {
    testsupport::WireFrame f = wire().reply(20112);
    f.u16(2);
    f.u64(77).str("Cao").u8(2).u64(30).u16(4).u16(5).u32(kNow - 10);
    f.u64(78).str("Liu").u8(1).u64(31).u16(6).u16(7).u32(kNow - 20);
    f.push();
    step();
    ASSERT_EQ(arena()->getReportList().size(), 2u);
    const ArenaReportData* r = arena()->getReportData(78);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->name, "Liu");
    EXPECT_EQ(r->kind, 1);
    EXPECT_EQ(r->value, 31u);
    EXPECT_EQ(r->first, 6);
    EXPECT_EQ(r->second, 7);
    EXPECT_EQ(r->time, kNow - 20);
    EXPECT_EQ(arena()->getReportData(1), nullptr);
}

TEST_F(ArenaDataTest, ARefusedFightToastsAndKeepsTheRecords) {
    // Sets rank 7 first, so a refusal that overwrote the records would show. The 55 sent with each
    // refusal must not turn up as a score gain either.
    info(0, kNow + 10, {{1, 100, 10}}, 7, 300);
    // Indexed by the result. Entry 0 is not used, as result 0 is an accepted fight, and results
    // from 4 up share the last text, so 9 reads entry 4.
    const char* texts[] = {"", "未匹配到对手", "战斗时发生未知错误", "剩余次数不足", "战斗信息获取失败"};
    for (uint8_t result : {1, 2, 3, 9}) {
        // prompts() is compared as a whole, so the toast of the previous result has to go first.
        clearPrompts();
        wire().reply(20102).u8(result).u64(55).push();
        step();
        EXPECT_EQ(prompts(), std::string("toast(") + texts[result < 4 ? result : 4] + ")") << int(result);
    }
    EXPECT_EQ(arena()->getRank(), 7);
    EXPECT_EQ(arena()->getLastScoreGain(), 0u);
    EXPECT_EQ(onRunningScene<QZ_SceneArena>(), nullptr);
}

TEST_F(ArenaDataTest, AFightPushesTheArenaSceneAndKeepsRankAndGain) {
    wire().reply(20102).u8(0).raw(arenaFightBody(true)).u64(1ULL << 40).u16(12).raw(emptyReward()).u16(44).str("Lu").push();
    // Two frames, so that the scene pushed while the reply is handled is the running one when it
    // is looked up.
    step(2);
    EXPECT_EQ(arena()->getRank(), 12);
    EXPECT_EQ(arena()->getLastScoreGain(), 1ULL << 40);
    QZ_SceneArena* scene = onRunningScene<QZ_SceneArena>();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getFightData()->fightType, 17);
    EXPECT_EQ(scene->getAttackName(), "Lu");
    EXPECT_EQ(scene->getDefenceName(), "ZhaoYun");
}

TEST_F(ArenaDataTest, AReplayPlaysAsArenaReplayOfTheAskedId) {
    // The replies below are built without this id, so the 4242 found on the scene can only come
    // from the request. It has to survive the refused first answer.
    arena()->cs_arena_view_replay(4242);
    ASSERT_EQ(wire().sentCount(20114), 1u);
    EXPECT_EQ(wire().lastSent(20114)->fields().u64(), 4242u);
    wire().reply(20115).u8(1).push();
    step();
    EXPECT_TRUE(testsupport::promptedLine("toast(战报信息获取失败)"));
    EXPECT_EQ(onRunningScene<QZ_SceneArena>(), nullptr);
    wire().reply(20115).u8(0).raw(arenaFightBody(false)).u16(40).str("Cao").push();
    step(2);
    QZ_SceneArena* scene = onRunningScene<QZ_SceneArena>();
    ASSERT_NE(scene, nullptr);
    // A replay is told apart from a live arena fight by its fight type, 18 instead of 17.
    EXPECT_EQ(scene->getFightData()->fightType, 18);
    EXPECT_EQ(scene->getReplayID(), 4242u);
    EXPECT_EQ(scene->getReplayType(), 11);
}

}  // namespace
}  // namespace arenatest
