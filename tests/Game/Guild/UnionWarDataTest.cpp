// The guild war data through the wire: info, sign-up, the fighter list and its order, star
// updates, attacks, results, record lists and the replay.
#include "Game/Guild/GuildFixture.h"

#include "Game/Fight/QZ_SceneGame.h"
#include "Common/ReplyReader.h"
#include "Game/Guild/QZ_UnionFighteRecord.h"
#include "Game/Guild/QZ_UnionWarDataManager.h"
#include "Game/Login/QZ_ServerList.h"
#include "engine/Director.h"
#include "support/FightRecordBuilder.h"
#include "support/FightResources.h"

namespace guildtest {
namespace {

using namespace UnionWarMsg;

// One member entry of a side. The defaults, 3 defences and 0 stars, let a test about order end its
// braces after the title; the star test spells them out.
struct Fighter {
    uint32_t id;
    std::string name;
    uint8_t title;
    uint8_t defence = 3;
    uint8_t star = 0;
};

// One guild as it stands on the wire. A side is a vector of these because it may arrive as several
// blocks, which the merge test relies on.
struct Block {
    uint32_t familyId;
    uint32_t serverId;
    std::string name;
    uint32_t star;
    uint32_t worldRank;
    std::vector<Fighter> fighters;
};

class UnionWarDataTest : public GuildFixture {
protected:
    QZ_UnionWarDataManager* war() { return QZ_UnionWarDataManager::getInstance(); }
    // The write order is the wire layout: a 16-bit block count, the block's header, a 16-bit
    // fighter count, then the fighters. Nothing in the frame names a field, so a value added or
    // moved here shifts whatever is read after it.
    static void writeSide(testsupport::WireFrame& f, const std::vector<Block>& blocks) {
        f.u16(static_cast<uint16_t>(blocks.size()));
        for (const Block& b : blocks) {
            f.u32(b.familyId).u32(b.serverId).str(b.name).u32(b.star).u32(b.worldRank);
            f.u16(static_cast<uint16_t>(b.fighters.size()));
            for (const Fighter& x : b.fighters) f.u32(x.id).str(x.name).u8(x.title).u8(1).u8(2).u8(x.defence).u8(x.star);
        }
    }
    // The own side goes first, then the enemy's, behind a result byte of 1. war() is called for
    // its effect alone, so that the manager exists before the frame is delivered.
    void fighterList(const std::vector<Block>& own, const std::vector<Block>& enemy) {
        war();
        testsupport::WireFrame f = wire().reply(kFighterInfoReply);
        f.u8(1);
        writeSide(f, own);
        writeSide(f, enemy);
        f.push();
        deliver();
    }
    // Returns the names in stored order, so comparing the whole vector checks the sorting and the
    // count together. The cast is unchecked: the array must hold fighters.
    static std::vector<std::string> names(QZ_FightUnionData* side) {
        std::vector<std::string> out;
        for (engine::Ref* o : *side->getFighters()) out.push_back(static_cast<QZ_UnionFighter*>(o)->getRoleName());
        return out;
    }
    // The stars travel in 16 bits although a fighter's own count keeps eight. The frame ends after
    // them, without the fight record that the map test's update carries.
    void star(uint32_t attacker, uint32_t defender, uint16_t stars) {
        wire().push(kUpdateStar).u32(attacker).u32(defender).u8(0).u16(stars).push();
        deliver();
    }
};

TEST_F(UnionWarDataTest, FighterList_TitlesOrderTheMembers_OwnBlocksMerge_OwnServerReplaced) {
    // Server 12 differs from the 99 and 98 in the own blocks, which makes the replacement visible.
    // Player 4 stands in the second block, so finding him shows that the search covers the merged
    // list.
    QZ_ServerList::setNowServerID(12);
    playerId(4);
    war()->setNowCheckFighter(nullptr);
    // Title 1 comes first, then 2, then 0. Within title 2 the one read later stands in front (V1,
    // V2 becomes V2, V1), while title 0 keeps its order of arrival, P1 before P2, even across the
    // two blocks.
    fighterList({{7, 99, "甲", 3, 40, {{1, "P1", 0}, {2, "V1", 2}, {3, "L", 1}}},
                 {8, 98, "乙", 5, 41, {{4, "V2", 2}, {5, "P2", 0}}}},
                {{9, 55, "敌", 1, 2, {{21, "V1", 2}, {22, "V2", 2}, {23, "L", 1}}}});
    QZ_FightUnionData* left = war()->getUinionLeft();
    QZ_FightUnionData* right = war()->getUinionRight();
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(names(left), (std::vector<std::string>{"L", "V2", "V1", "P1", "P2"}));
    EXPECT_EQ(names(right), (std::vector<std::string>{"L", "V2", "V1"}));
    // The header values are those of the last own block and are not added up: the stars are 5, not
    // 3 + 5 = 8.
    EXPECT_EQ(left->getUnionName(), "乙");
    EXPECT_EQ(left->getFamilyId(), 8u);
    EXPECT_EQ(left->getStar(), 5u);
    EXPECT_EQ(left->getWorldRank(), 41u);
    EXPECT_EQ(left->getServerId(), 12u);
    EXPECT_EQ(right->getServerId(), 55u);
    ASSERT_NE(war()->getIFighter(), nullptr);
    EXPECT_EQ(war()->getIFighter()->getRoleName(), "V2");
}

TEST_F(UnionWarDataTest, FighterListFailures_ClearTheFightersPointersAndShowTheirTexts) {
    playerId(1);
    fighterList({{7, 1, "甲", 0, 0, {{1, "me", 0}}}}, {});
    // The inspected fighter has to be set first, otherwise the null check after the failures would
    // hold without any clearing.
    war()->setNowCheckFighter(war()->getIFighter());
    ASSERT_NE(war()->getNowCheckFighter(), nullptr);
    clearPrompts();
    // Five failures give four texts, so one of these results is silent. The replies are queued and
    // delivered together, and the texts are compared in order.
    for (uint8_t result : {2, 3, 4, 5, 6}) wire().reply(kFighterInfoReply).u8(result).push();
    deliver();
    EXPECT_EQ(war()->getIFighter(), nullptr);
    EXPECT_EQ(war()->getNowCheckFighter(), nullptr);
    EXPECT_NE(war()->getUinionLeft(), nullptr) << "a failure keeps the guilds";
    EXPECT_EQ(prompts(), "toast(T50000014)\ntoast(T50000015)\ntoast(T50000047)\ntoast(T50000048)");
}

TEST_F(UnionWarDataTest, StarUpdate_WalksStopAtTheFirstMatch_DefenceStopsAtZero_StarsKeepEightBits) {
    star(1, 2, 3);  // no list yet: nothing
    // Both own fighters have id 1, so the update finds two candidates. With equal titles they keep
    // their order, which puts A at index 0.
    fighterList({{7, 1, "甲", 10, 0, {{1, "A", 0, 3, 254}, {1, "A2", 0, 3, 0}}}},
                {{9, 2, "敌", 20, 0, {{2, "D", 0, 1, 0}, {3, "E", 0, 3, 0}}}});
    // Fighter 1 takes three stars from fighter 2: the own guild goes from 10 to 13 and the enemy
    // guild stays at 20. 254 + 3 = 257 leaves 1 in eight bits.
    star(1, 2, 3);
    auto* a = static_cast<QZ_UnionFighter*>(war()->getUinionLeft()->getFighters()->objectAtIndex(0));
    auto* a2 = static_cast<QZ_UnionFighter*>(war()->getUinionLeft()->getFighters()->objectAtIndex(1));
    auto* d = static_cast<QZ_UnionFighter*>(war()->getUinionRight()->getFighters()->objectAtIndex(0));
    EXPECT_EQ(a->getRoleStar(), 1) << "254 + 3 kept to 8 bits";
    EXPECT_EQ(a2->getRoleStar(), 0) << "the walk stopped at the first match";
    EXPECT_EQ(war()->getUinionLeft()->getStar(), 13u);
    EXPECT_EQ(d->getDefineTimes(), 0) << "1 - 3 stops at 0";
    EXPECT_EQ(war()->getUinionRight()->getStar(), 20u);
    // The defence falls by the number of stars, not by one for the attack: A had 3, loses 2 and
    // keeps 1.
    star(3, 1, 2);  // an enemy attacks: only the enemy's stars rise
    EXPECT_EQ(war()->getUinionRight()->getStar(), 22u);
    EXPECT_EQ(a->getDefineTimes(), 1);
    EXPECT_EQ(war()->getUinionLeft()->getStar(), 13u);
}

TEST_F(UnionWarDataTest, Info_StoresWholeRankAndWritesTheGuildsScore_FailuresTheirTexts) {
    war();
    testsupport::WireFrame f = wire().reply(kFightInfoReply);
    f.u8(1).u16(0).u8(2).u8(1).u16(10).u16(3);
    // The values differ from their neighbours, so a field read too early or too late shows up as a
    // wrong number. Five times come first, then the score.
    f.u32(100).u32(200).u32(300).u32(400).u32(500).u32(777);
    // 70000 does not fit in 16 bits: a rank cut to that size would come out as 70000 - 65536 =
    // 4464.
    f.u16(1).u16(2).u16(3).u16(4).u16(5).u32(70000).u16(6).u16(7).u16(8);
    f.push();
    deliver();
    EXPECT_EQ(war()->getState(), 2);
    EXPECT_TRUE(war()->getIsSign());
    EXPECT_EQ(war()->getSignNeedNum(), 10);
    EXPECT_EQ(war()->getPeriod(), 3);
    EXPECT_EQ(war()->getPreBeginTime(), 100);
    EXPECT_EQ(war()->getResultTime(), 500);
    EXPECT_EQ(war()->getScoreCount(), 777u);
    EXPECT_EQ(guild()->getGuildWarScore(), 777u);
    EXPECT_EQ(war()->getDefendTimesUsed(), 5);
    EXPECT_EQ(war()->getNowRank(), 70000u) << "the whole uint32";
    EXPECT_EQ(war()->getLoseScore(), 8);
    for (uint8_t result : {2, 3, 4, 5}) wire().reply(kFightInfoReply).u8(result).push();
    deliver();
    EXPECT_EQ(prompts(), "toast(T50000012)\ntoast(T50000013)\ntoast(T50000105)");
    EXPECT_EQ(war()->getState(), 2) << "result 5 changes nothing";
}

TEST_F(UnionWarDataTest, SignStates) {
    wire().reply(kSignReply).u8(2).push();
    deliver();
    EXPECT_FALSE(war()->getIsSign());
    wire().reply(kSignReply).u8(1).push();
    deliver();
    EXPECT_TRUE(war()->getIsSign());
    // Here the byte is the flag itself, so 0 clears the sign-up. In the sign-up reply above it is
    // a result code, where 1 means signed.
    wire().push(kSignState).u8(0).push();
    deliver();
    EXPECT_FALSE(war()->getIsSign());
    wire().push(kSignState).push();  // cut: kept
    deliver();
    EXPECT_FALSE(war()->getIsSign());
}

TEST_F(UnionWarDataTest, ComputedKeys_AttackResultAndRecordList) {
    war();
    for (uint8_t r : {1, 2}) wire().reply(kAttackReply).u8(r).push();
    for (uint8_t r : {2, 6}) wire().reply(kResultReply).u8(r).push();
    for (uint8_t r : {1, 3}) wire().reply(kRecordListReply).u8(r).push();
    wire().reply(kFighterHistoryReply).u16(1).push();  // the war map's to read
    deliver();
    // Six result codes give four texts, so two of them are silent. The log check shows that the
    // history reply is not reported as unread either.
    EXPECT_EQ(prompts(), "toast(T50000016)\ntoast(T50000020)\ntoast(T50000050)\ntoast(T50000033)");
    EXPECT_FALSE(logs.contains("is not read yet"));
}

TEST_F(UnionWarDataTest, Result_LaterEntriesOverwrite_WorldRankThenScoreIntoTheGuild) {
    // 321 is not in the reply, so finding it in the guild afterwards proves that the score was
    // copied from the manager over the old 5.
    war()->setScoreCount(321);
    guild()->setGuildWarScore(5);
    testsupport::WireFrame f = wire().reply(kResultReply);
    f.u8(1).u16(2);
    // Both entries are read into the same fields, so what stays is the second one: result 1, 3
    // stars, rank 20 after 21, server 22.
    f.u8(2).u16(1).u16(2).u32(10).u32(11).u32(12).str("旧");
    f.u8(1).u16(3).u16(0).u32(20).u32(21).u32(22).str("吴");
    f.push();
    deliver();
    EXPECT_EQ(war()->getFightResult(), 1);
    EXPECT_EQ(war()->getWin_Star(), 3);
    EXPECT_EQ(war()->getNow_Rank(), 20u);
    EXPECT_EQ(war()->getOldRank(), 21u);
    EXPECT_EQ(war()->getEnemySeverID(), 22u);
    EXPECT_EQ(war()->enemyUnionName, "吴");
    EXPECT_EQ(guild()->getGuildWorldRank(), 20u);
    EXPECT_EQ(guild()->getGuildWarScore(), 321u);
}

TEST_F(UnionWarDataTest, Requests_ReplayWaitsAndKeepsItsId) {
    war()->cs_family_fight_attack(1, 2, 3);
    // Eight different bytes make a cut or swapped half of the 64-bit id visible. Of the three
    // requests just one puts up a wait.
    war()->cs_family_fight_replay(0x0102030405060708ULL);
    war()->cs_familyfighte_get_fighter_history(9);
    auto attack = wire().lastSent(kAttack)->fields();
    EXPECT_EQ(attack.u32(), 1u);
    EXPECT_EQ(attack.u32(), 2u);
    EXPECT_EQ(attack.u32(), 3u);
    EXPECT_EQ(wire().lastSent(kReplay)->fields().u64(), 0x0102030405060708ULL);
    EXPECT_EQ(war()->getNowReplayID(), 0x0102030405060708ULL);
    EXPECT_EQ(wire().lastSent(kFighterHistory)->fields().u32(), 9u);
    EXPECT_EQ(prompts(), "wait(15)");
}

TEST_F(UnionWarDataTest, Replay_PushesTheFightSceneWithTheDefenderFirst) {
    testsupport::writeFightResources(res.path());
    runNewScene();
    // The names are set by hand because the reply is built from a fight record alone; in the game
    // a click on a report row stores them before it asks for the replay.
    war()->replayAttackerName = "攻";
    war()->replayDefenderName = "守";
    testsupport::FightRecordBuilder b;
    b.fighter(1, 101, 1, 100, 100).fighter(2, 201, -1, 100, 100).result(1);
    wire().reply(kReplayReply).raw(b.body()).push();
    deliver();
    step();
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    // The ASSERT checks end the test here, before a null scene or an empty child list is used
    // below.
    ASSERT_NE(scene, nullptr);
    ASSERT_GT(scene->getChildrenCount(), 0u);
    auto* game = dynamic_cast<QZ_SceneGame*>(scene->getChildren()->objectAtIndex(0));
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->getFightData()->fightType, 7);
    EXPECT_EQ(game->getReplayID(), 1u);
    EXPECT_EQ(game->getTable(), 0);
    EXPECT_EQ(game->getReplayType(), 5);
    EXPECT_EQ(game->getAttackName(), "守");
    EXPECT_EQ(removals(), 1);
}

TEST_F(UnionWarDataTest, FightRecordEntry_NamesStartBlank_AnEmptyNameKeeps) {
    SerBuffer b;
    auto str = [&b](const std::string& s) { b.Write(s); };
    b.WriteUINT8(3);
    b.WriteUINT8(2);
    str("甲");
    // The empty name leaves the single blank the field started with, which is why the check below
    // expects " " and not "".
    str("");
    str("乙");
    b.WriteUINT64(99);
    b.WriteUINT32(1);
    b.WriteUINT32(2);
    ReplyReader r(b);
    QZ_UnionFighteRecord* rec = QZ_UnionFighteRecord::create(r);
    EXPECT_EQ(rec->getWinStar(), 3);
    EXPECT_EQ(rec->getResult(), 2);
    EXPECT_EQ(rec->attackerName, "甲");
    EXPECT_EQ(rec->defenderName, " ");
    EXPECT_EQ(rec->resultName, "乙");
    EXPECT_EQ(rec->getRecordUID(), 99u);
    EXPECT_EQ(rec->getDefenderRoleID(), 2u);
    // The same entry is read again from a buffer of one byte: the stars change from 3 to 1, then
    // the data runs out and the later fields keep their first values.
    SerBuffer cut;
    cut.WriteUINT8(1);
    ReplyReader rc(cut);
    rec->read(rc);
    EXPECT_EQ(rec->getWinStar(), 1);
    EXPECT_EQ(rec->getResult(), 2) << "a cut entry keeps what it did not reach";
    EXPECT_EQ(rec->attackerName, "甲");
}

}  // namespace
}  // namespace guildtest
