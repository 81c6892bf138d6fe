// The guild boss data: its table, the boss states, the damage rank and the pushes.
#include "Game/Guild/GuildFixture.h"

#include "Game/Guild/QZ_UnionBossData.h"
#include "Game/Item/RewardTempleteValue.h"

namespace guildtest {
namespace {

using namespace UnionBossMsg;

// Feeds the boss data through the test wire: a reply or push is queued, deliver() hands it over,
// and the getters are read afterwards.
class UnionBossDataTest : public GuildFixture {
protected:
    QZ_UnionBossData* boss() { return QZ_UnionBossData::getInstance(); }
    // Writes one boss entry in wire order. The maximum is twice hp, so 600 goes out as 600 of
    // 1200, and the last field is the end time that a test below reads back.
    static void state(testsupport::WireFrame& f, uint8_t pos, uint8_t st, uint64_t hp) {
        f.u8(pos).u8(1).u8(0).u8(st).u16(2).u16(1001).u32(1700000000).u64(hp).u64(hp * 2).u8(3).u8(0).u32(3600).u32(1700009999);
    }
    void baseInfo(std::vector<std::pair<uint8_t, uint64_t>> bosses) {
        // The instance has to exist before the reply is delivered, or nothing would be there to
        // take it.
        boss();
        testsupport::WireFrame f = wire().reply(kBaseInfoReply);
        f.u8(1).u16(static_cast<uint16_t>(bosses.size()));
        for (auto [pos, hp] : bosses) state(f, pos, 2, hp);
        f.push();
        deliver();
    }
};

TEST_F(UnionBossDataTest, Table_AttributesByName_FirstRowWins_DropsInFileOrder) {
    // The second row for boss 1, level 1 costs 999 and must not replace the 100 of the first.
    // Attributes stand in mixed order, so reading them by position would give wrong numbers.
    res.write(QZ_UnionBossData::kTable,
              "<r><boss cost=\"100\" lv=\"1\" id=\"1\" other=\"x\"><item num=\"5\" typeid=\"21100\" type=\"1\"/>"
              "<item type=\"2\" typeid=\"1001\" num=\"1\"/></boss><boss id=\"1\" lv=\"1\" cost=\"999\"/>"
              "<boss id=\"1\" lv=\"2\" cost=\"200\"/><boss lv=\"3\"/></r>");
    QZ_UnionBossTemplete* row = boss()->GetUnionBossTemplete(1, 1);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getCost(), 100);
    ASSERT_EQ(row->getRewards()->count(), 2u);
    auto* first = static_cast<RewardTempleteValue*>(row->getRewards()->objectAtIndex(0));
    EXPECT_EQ(first->getType(), 1);
    EXPECT_EQ(first->getValueID(), 21100);
    EXPECT_EQ(first->getNumber(), 5u);
    // The level list is built from rows, not from distinct levels, so the repeated row puts 1 in
    // it twice.
    EXPECT_EQ(boss()->GetLvVec(1), (std::vector<int32_t>{1, 1, 2}));
    EXPECT_EQ(boss()->GetLvVec(-1), (std::vector<int32_t>{3})) << "a row without id keeps -1";
    EXPECT_EQ(boss()->GetUnionBossTemplete(2, 1), nullptr);
}

TEST_F(UnionBossDataTest, BaseInfo_FailureEmptiesTheStates_PositionStaysOne) {
    baseInfo({{1, 500}, {2, 600}});
    ASSERT_NE(boss()->GetUnionBossInfo(2), nullptr);
    EXPECT_EQ(boss()->GetUnionBossInfo(2)->hp, 600u);
    EXPECT_EQ(boss()->GetUnionBossInfo(2)->endTime, 1700009999u);
    // The frame ends after result 0; the two states stored before are dropped, while the current
    // position stays at 1.
    wire().reply(kBaseInfoReply).u8(0).push();
    deliver();
    EXPECT_TRUE(boss()->getBossInfos().empty());
    EXPECT_EQ(boss()->GetUnionBossInfo(1), nullptr);
    EXPECT_EQ(boss()->getCurBossPos(), 1);
}

TEST_F(UnionBossDataTest, Rank_DamageKeptWhole_FailureEmpties) {
    boss();
    // Damage is sent as 64 bits: 2^32 + 7 is 4294967303 and would shrink to 7 if it passed through
    // a 32-bit field.
    wire().reply(kGetRankReply).u8(1).u8(0).u16(2).u32(7).u8(1).u64((1ull << 32) + 7).str("甲").u32(8).u8(2).u64(5).str("乙").push();
    deliver();
    ASSERT_EQ(boss()->getRankList().size(), 2u);
    EXPECT_EQ(boss()->getRankList()[0].damage, (1ull << 32) + 7);
    EXPECT_EQ(boss()->getRankList()[1].name, "乙");
    wire().reply(kGetRankReply).u8(2).push();
    deliver();
    EXPECT_TRUE(boss()->getRankList().empty());
}

TEST_F(UnionBossDataTest, Pushes_SetTheirStatesForKnownBosses_AndEachAsksForTheStates) {
    baseInfo({{1, 500}, {2, 600}});
    wire().clearSent();
    // Queued together and handled in order, so boss 1 is judged by the later kill, which leaves
    // state 4 and hp 0, and boss 2 by its birth, which replaces 600 of 1200 with 50 of 60.
    wire().push(kBossOut).u8(1).push();
    wire().push(kBossBorn).u8(2).u64(50).u64(60).push();
    wire().push(kBossBorn).u8(4).u64(70).u64(80).push();  // unknown: no hp read
    wire().push(kBossDead).u8(1).u8(1).push();
    wire().push(kMemberAttack).str("甲").u64(9).u8(1).push();
    wire().push(kBossTimeSet).push();
    wire().push(kBossStateChange).push();
    deliver();
    EXPECT_EQ(boss()->GetUnionBossInfo(1)->state, 4);
    EXPECT_EQ(boss()->GetUnionBossInfo(1)->hp, 0u);
    EXPECT_EQ(boss()->GetUnionBossInfo(2)->state, 1);
    EXPECT_EQ(boss()->GetUnionBossInfo(2)->hp, 50u);
    EXPECT_EQ(boss()->GetUnionBossInfo(2)->maxHp, 60u);
    EXPECT_EQ(boss()->GetUnionBossInfo(4), nullptr);
    // Seven pushes give seven requests, the one for unknown boss 4 included.
    EXPECT_EQ(sentNumbers(), std::vector<uint16_t>(7, kBaseInfo));
    wire().clearSent();
    for (uint16_t n : {kAttackReply, kHatchEggReply, kFeedBossReply, kSetBossTimeReply}) wire().reply(n).u8(1).push();
    deliver();
    EXPECT_TRUE(sentNumbers().empty()) << "the screens' replies ask for nothing";
}

TEST_F(UnionBossDataTest, RequestsCarryTheCurrentBoss) {
    // Both requests take their first byte from the stored position, so it has to be set before
    // they are sent.
    boss()->setCurBossPos(3);
    boss()->cs_familyBoss_attack();
    boss()->cs_familyBoss_set_boss_time(1700000000);
    EXPECT_EQ(wire().lastSent(kAttack)->fields().u8(), 3);
    auto set = wire().lastSent(kSetBossTime)->fields();
    EXPECT_EQ(set.u8(), 3);
    EXPECT_EQ(set.u32(), 1700000000u);
}

}  // namespace
}  // namespace guildtest
