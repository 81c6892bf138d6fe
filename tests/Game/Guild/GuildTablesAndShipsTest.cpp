// The guild manager's tables (fields as child elements taken in order) and the shipyard messages.
#include "Game/Guild/GuildFixture.h"

namespace guildtest {
namespace {

using namespace GuildMsg;

class GuildTablesTest : public GuildFixture {};

TEST_F(GuildTablesTest, ChildrenInOrder_AnOutOfOrderChildStopsLaterNames_FirstRowOfAKeyWins) {
    // Each row tests one rule: levels 1 and 2 are plain (20 and 25), the second row for level 1
    // (99) loses to the first, personnel placed before level keeps its 7 but leaves the level at
    // 0, and the childless row goes with the "empty" log line. The table is written before guild()
    // is called, as the lookups answer from rows loaded by then.
    res.write(QZ_GuildDataManager::kLevelTable,
              "<r><coalition><level>1</level><personnel>20</personnel></coalition>"
              "<coalition>\n  <level>2</level>\n  <!-- note -->\n  <personnel>25</personnel>\n</coalition>"
              "<coalition><level>1</level><personnel>99</personnel></coalition>"
              "<coalition><personnel>7</personnel><level>3</level></coalition>"
              "<coalition/></r>");
    res.write(QZ_GuildDataManager::kExperienceTable,
              "<r><level><value>2</value><exp>100</exp></level><level><exp>5</exp><value>4</value></level></r>");
    QZ_GuildDataManager* g = guild();
    EXPECT_EQ(g->getGuildMembersByLevel(1), 20);
    EXPECT_EQ(g->getGuildMembersByLevel(2), 25) << "blanks and comments between children are passed over";
    EXPECT_EQ(g->getGuildMembersByLevel(3), 0) << "personnel first: the level is never taken";
    // The row whose level was never taken sits under level 0, so asking for 0 finds its 7.
    EXPECT_EQ(g->getGuildMembersByLevel(0), 7);
    EXPECT_EQ(g->getGuildExperienceByLevel(2), 100);
    EXPECT_EQ(g->getGuildExperienceByLevel(4), 0);
    // Experience differs from personnel at level 0: the answer is 1, not the 5 of the row that has
    // exp first.
    EXPECT_EQ(g->getGuildExperienceByLevel(0), 1);
    EXPECT_TRUE(logs.contains("Error:empty coalition_Level.xml in templete."));
    // This test writes no position table and no ship table, hence their two failure lines; the
    // experience table exists, hence none for it.
    EXPECT_TRUE(logs.contains("init coalition_position templete failed."));
    EXPECT_FALSE(logs.contains("init coalition_experience templete failed."));
    EXPECT_TRUE(logs.contains("init ship templete failed."));
}

TEST_F(GuildTablesTest, ShipRowsInFileOrder_ARowWithoutNameReadsTheRest) {
    // The first row has no name. Asking for it matches nothing and uses nothing up, so cost, speed
    // and the later fields still fill in. The third row repeats type 2 for the lookup below.
    res.write(QZ_GuildDataManager::kShipTable,
              "<r><ship><type>2</type><goldcost>200</goldcost><speed>8</speed><buildnumber>9</buildnumber>"
              "<heathbuff>5%</heathbuff><atkbuff>3%</atkbuff><sailingtime>60</sailingtime><deadtime>120</deadtime>"
              "<pic>s.png</pic></ship><ship><type>1</type><name>斗舰</name></ship>"
              "<ship><type>2</type><name>重复</name></ship></r>");
    QZ_GuildDataManager* g = guild();
    // Duplicates stay in the array, so the count is 3, while the lookup by id returns the first
    // match; that is why the name below is empty and not 重复.
    ASSERT_EQ(g->getShipTempleteArray()->count(), 3u);
    ShipTemplete* two = g->getShipTempleteById(2);
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(two->getShipName(), "");
    EXPECT_EQ(two->getShipCost(), 200);
    EXPECT_EQ(two->getShipSpeed(), 8);
    EXPECT_EQ(two->getShipBuildNumber(), 9);
    EXPECT_EQ(two->getHpBuff(), "5%");
    EXPECT_EQ(two->getAtkBuff(), "3%");
    EXPECT_EQ(two->getNeedTime(), 60);
    EXPECT_EQ(two->getDeadTime(), 120);
    EXPECT_EQ(two->getPic(), "s.png");
    EXPECT_EQ(g->getShipTempleteById(1)->getShipName(), "斗舰");
    EXPECT_EQ(g->getShipTempleteById(5), nullptr);
    EXPECT_TRUE(logs.contains("can not find this ship id"));
}

class GuildShipsTest : public GuildFixture {
protected:
    // Writes one ship block of 16 bytes. The info reply and the up-level reply share this layout,
    // so a change here must suit both; the closing 7 is read back through getAddByContribute().
    static void ship(testsupport::WireFrame& f, uint16_t id, uint16_t progress, uint8_t locked) {
        f.u16(id).u16(progress).u8(3).u16(10).u16(20).u8(locked).u16(100).u16(5).u16(7);
    }
    void shipInfo() {
        guild();
        testsupport::WireFrame f = wire().reply(kShipInfoReply);
        // A flag byte and the ship count lead, then the blocks, then the log count with its
        // entries. The count must match the number of ship() calls, or the log would be read from
        // the wrong place.
        f.u8(1).u16(2);
        ship(f, 1, 10, 0);
        ship(f, 2, 20, 2);
        f.u16(1).str("周瑜").u16(2).u16(20);
        f.push();
        deliver();
    }
};

TEST_F(GuildShipsTest, InfoFillsShipsAndLog_ALockedByteOfTwoIsLocked) {
    shipInfo();
    QZ_GuildDataManager* g = guild();
    EXPECT_TRUE(g->getToodayCanBuildShip());
    ASSERT_EQ(g->getShipInfoArray()->count(), 2u);
    ASSERT_NE(g->getShipCurrentInfoById(2), nullptr);
    EXPECT_TRUE(g->getShipCurrentInfoById(2)->getIsLock());
    EXPECT_FALSE(g->getShipCurrentInfoById(1)->getIsLock());
    EXPECT_EQ(g->getShipCurrentInfoById(2)->getAddByContribute(), 7);
    ASSERT_EQ(g->getShipLogArray()->count(), 1u);
    auto* log = static_cast<BuildShipLogTemplete*>(g->getShipLogArray()->objectAtIndex(0));
    EXPECT_EQ(log->getBuilderName(), "周瑜");
    EXPECT_EQ(log->getShipSchedule(), 20);
    EXPECT_TRUE(logs.contains("修建的记录条数是1"));
    EXPECT_EQ(g->getShipCurrentInfoById(9), nullptr);
    EXPECT_TRUE(logs.contains("can not find this ship"));
}

TEST_F(GuildShipsTest, UpLevel_UpdatesKnownShipsAndSkipsAnUnknownBlockWhole) {
    shipInfo();
    // Results 0 and 1 both carry ship blocks. Progress 30 and then 31 shows that each reply was
    // applied by itself.
    for (uint8_t result : {0, 1}) {
        testsupport::WireFrame f = wire().reply(kShipUpLevelReply);
        f.u8(result).u16(2);
        // Ship 9 is not in the list. Its 16 bytes still have to be consumed, or the block of ship
        // 2 behind it would be misread.
        ship(f, 9, 999, 0);
        ship(f, 2, static_cast<uint16_t>(30 + result), 0);
        f.push();
        deliver();
        EXPECT_EQ(guild()->getShipCurrentInfoById(2)->getShipSchedule(), 30 + result);
        EXPECT_FALSE(guild()->getShipCurrentInfoById(2)->getIsLock());
    }
    EXPECT_EQ(guild()->getShipCurrentInfoById(1)->getShipSchedule(), 10);
    EXPECT_EQ(guild()->getShipInfoArray()->count(), 2u);
    clearPrompts();
    // Eleven replies are queued, six for up-level and five for the choice. Ten toasts come out, so
    // one result passes without a text, yet the boxes are removed eleven times.
    for (uint8_t result = 2; result <= 7; ++result) wire().reply(kShipUpLevelReply).u8(result).u16(1).push();
    for (uint8_t result = 1; result <= 5; ++result) wire().reply(kShipChoseReply).u8(result).push();
    deliver();
    EXPECT_EQ(prompts(),
              "toast(T60000178)\ntoast(T60000179)\ntoast(T60000180)\ntoast(T60000181)\ntoast(T60000182)\n"
              "toast(T60000210)\ntoast(T60000185)\ntoast(T60000178)\ntoast(T60000186)\ntoast(T60000181)");
    EXPECT_EQ(removals(), 11);
}

TEST_F(GuildShipsTest, LogPush_ReplacesTheLogAndRemovesTheBoxes) {
    shipInfo();
    clearPrompts();
    wire().push(kShipLog).u16(2).str("a").u16(1).u16(1).str("b").u16(2).u16(2).push();
    deliver();
    // The info reply had left one entry; 2 and not 3 shows that the old log is dropped.
    EXPECT_EQ(guild()->getShipLogArray()->count(), 2u);
    EXPECT_EQ(removals(), 1);
}

TEST_F(GuildShipsTest, Requests_WaitFiveSecondsAndCarryTheShip) {
    // No ship info was delivered here, so both requests go out for ships the client does not know.
    guild()->cs_familyShip_upLevel(3);
    guild()->cs_familyShip_chose(4);
    EXPECT_EQ(wire().lastSent(kShipUpLevel)->fields().u16(), 3);
    EXPECT_EQ(wire().lastSent(kShipChose)->fields().u16(), 4);
    EXPECT_EQ(prompts(), "wait(5)\nwait(5)");
}

}  // namespace
}  // namespace guildtest
