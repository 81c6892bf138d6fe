// The world-boss and Changban replies as the event manager reads them.
#include <gtest/gtest.h>

#include "DungeonFixture.h"
#include "Game/Dungeon/QZ_EventData.h"
#include "Game/Dungeon/QZ_EventHarm.h"
#include "Game/Dungeon/QZ_EventManager.h"
#include "engine/String.h"

namespace dungeontest {
namespace {

// Delivers replies byte by byte and reads back what the event manager stored, with no panel
// involved. The 112xx messages belong to boss record 0 and the 124xx ones to record 2, with the
// same offsets inside both blocks; the 134xx replies fill fields of the manager itself. Most tests
// fill a value first and then send a second reply that must replace, keep or empty it.
class BossProtocolTest : public DungeonTest {};

// A boss record's fields as one line, to compare a record before and after.
std::string fields(QZ_EventData* b) {
    // The order here is the order of the numbers in the expected line of the first test, so a
    // field added in the middle shifts that line too.
    return std::to_string(b->getIsOpen()) + " " + std::to_string(b->getMaxHp()) + " " +
           std::to_string(b->getbossLevel()) + " " + std::to_string(b->getIsBuffed()) + " " +
           std::to_string(b->getBuffNum()) + " " + std::to_string(b->getBuffNumYuanJun()) + " " +
           std::to_string(b->getCurHp()) + " " + std::to_string(b->getCurHarm()) + " " +
           std::to_string(b->getCurRank()) + " " + std::to_string(b->getRebornTime()) + " " +
           std::to_string(b->getBeginTime()) + " " + std::to_string(b->getHarmList()->count()) + " " +
           std::to_string(b->getEventLastReport()->getHuaInfoList()->count());
}

TEST_F(BossProtocolTest, EachBlockFillsItsOwnRecordOnly) {
    events();
    struct Case {
        int record;
        uint16_t block;
    };
    for (Case c : {Case{2, 12400}, Case{0, 11200}}) {
        int other = c.record == 2 ? 0 : 2;
        // Taken anew in each pass: by the second one, record 2 already holds the values of the
        // first, and these must survive as well.
        std::string before = fields(boss(other));
        // The u8 1 behind the percentage 15 is stored as 100, the sixth number of the expected
        // line.
        deliver(wire().reply(c.block + 2).u8(1).u64(900).u16(7).u8(1).u16(15).u8(1).u32(5000));
        deliver(wire().reply(c.block + 3).u64(800).u64(100).u32(70000).u32(1200));
        deliver(wire().reply(c.block + 13).u16(3).u32(60).u64(900).u16(1).str("cao").u64(99).u16(1).str("sun"));
        deliver(wire().reply(c.block + 18).u16(2).str("a").u64(5).str("b").u64(4));
        deliver(wire().reply(c.block + 20).u64(700));
        deliver(wire().reply(c.block + 24).u16(25));
        deliver(wire().reply(c.block + 51).u32(6000));
        QZ_EventData* b = boss(c.record);
        // Later replies win over earlier ones: HP 800 becomes 700, the buff 15 becomes 25 and the
        // start 5000 becomes 6000. Rank 70000 needs more than 16 bits, and the closing 2 and 1 are
        // the entries of the harm list and of the report's list.
        EXPECT_EQ(fields(b), "1 900 7 1 25 100 700 100 70000 1200 6000 2 1") << c.block;
        EXPECT_EQ(fields(boss(other)), before) << c.block << " never touches record " << other;
        // This reply carries the rank as a u16 and replaces the 32-bit one from offset 3.
        deliver(wire().reply(c.block + 27).u16(12));
        EXPECT_EQ(b->getCurRank(), 12u);
    }
}

TEST_F(BossProtocolTest, TheFailedRoundsReportKeepsTheMaximumAndEmptiesBothLists) {
    events();
    // Both lists are filled first, with one and two names, so that finding them empty later means
    // something.
    deliver(wire().reply(11213).u16(3).u32(60).u64(900).u16(1).str("cao").u64(99).u16(2).str("sun").str("liu"));
    QZ_EventLastReport* r = boss(0)->getEventLastReport();
    ASSERT_EQ(r->getLuckyRoleList()->count(), 2u);
    // 0xFFFF is read as a signed 16-bit number and gives level -1. The 30 becomes the interval;
    // the 77 must not end up as the maximum, which stays at 900.
    deliver(wire().reply(11214).u16(0xFFFF).u32(30).u32(77));
    EXPECT_EQ(r->getBossLevel(), -1);
    EXPECT_EQ(r->getInterValSec(), 30);
    EXPECT_EQ(r->getBossMaxHp(), 900u);
    EXPECT_EQ(r->getHuaInfoList()->count(), 0u);
    EXPECT_EQ(r->getLuckyRoleList()->count(), 0u);
}

// A count is bounded by the bytes left: a lying count adds the entries that came and no more.
TEST_F(BossProtocolTest, ALyingCountReadsOnlyTheEntriesThatCame) {
    events();
    // The count claims 500 entries and the bytes hold two. Reading the second name back shows that
    // the entries before the end are kept whole.
    deliver(wire().reply(11218).u16(500).str("a").u64(5).str("b").u64(4));
    ASSERT_EQ(boss(0)->getHarmList()->count(), 2u);
    EXPECT_EQ(static_cast<QZ_EventHarm*>(boss(0)->getHarmList()->objectAtIndex(1))->getName(), "b");
    // A count of 0 empties the list, so a new reply replaces the entries and does not add to them.
    deliver(wire().reply(11218).u16(0));
    EXPECT_EQ(boss(0)->getHarmList()->count(), 0u);
}

TEST_F(BossProtocolTest, OfflinePlayAndReviveResults) {
    events();
    boss(0)->setIsOfflinePlay(true);
    boss(0)->setRebornTime(50);
    clearPrompts();
    // The second byte 0 is stored as a share of 0, and the offline flag set above is turned off.
    deliver(wire().reply(11244).u8(1).u8(0));
    EXPECT_EQ(boss(0)->getBuffNumYuanJun(), 0);
    EXPECT_FALSE(boss(0)->getIsOfflinePlay());
    EXPECT_EQ(prompts(), "removeALLMessage");
    clearPrompts();
    deliver(wire().reply(12444).u8(3));
    EXPECT_EQ(prompts(), "removeALLMessage\nconfirm(10000270|10000279|10000014)");
    // The refused revive comes first, while the 50 is still there to be kept; result 1 then sets
    // it to 0.
    deliver(wire().reply(11242).u8(2));
    EXPECT_EQ(boss(0)->getRebornTime(), 50);
    deliver(wire().reply(11242).u8(1));
    EXPECT_EQ(boss(0)->getRebornTime(), 0);
    EXPECT_TRUE(m_log.contains("sc_hula_reborn 1"));
}

TEST_F(BossProtocolTest, ChangbanStateIsStoredInOrderOnlyOnResultOne) {
    events();
    // The nines would show in any field that was stored in spite of result 0.
    deliver(wire().reply(13404).u8(0).u8(9).u8(9).u8(9).u16(9).u16(9).u8(9).u8(9).u16(9).u8(9).u8(9));
    EXPECT_EQ(events()->getCBTimes(), 0);
    EXPECT_EQ(events()->getCBDungeonID(), 0);
    // The ten values behind the result all differ, so two fields read in the wrong order cannot
    // pass unnoticed. The reset flag arrives as 2 and must read as true.
    deliver(wire().reply(13404).u8(1).u8(3).u8(1).u8(0).u16(302).u16(50).u8(4).u8(2).u16(30).u8(5).u8(6));
    QZ_EventManager* e = events();
    EXPECT_EQ(e->getCBTimes(), 3);
    EXPECT_EQ(e->getIs_Buff(), 1);
    EXPECT_EQ(e->getCBGetPassReward(), 0);
    EXPECT_EQ(e->getCBDungeonID(), 302);
    EXPECT_EQ(e->getCBBuffGold(), 50);
    EXPECT_EQ(e->getCBRank(), 4);
    EXPECT_TRUE(e->getCBReset());
    EXPECT_EQ(e->getNeedRoleLevel(), 30);
    EXPECT_EQ(e->getNeedVipLevel(), 5);
    EXPECT_EQ(e->getBestRank(), 6);
    // Cleared because the state reply had set it to 1; otherwise the 13408 with result 1 could not
    // be seen to change it.
    e->setIs_Buff(0);
    deliver(wire().reply(13408).u8(2));
    EXPECT_EQ(e->getIs_Buff(), 0);
    deliver(wire().reply(13408).u8(1));
    EXPECT_EQ(e->getIs_Buff(), 1);
    deliver(wire().reply(13411).u8(9));
    EXPECT_EQ(e->getCBRank(), 9) << "a higher rank replaces it too";
}

// Requests: the saved id with the last-fight request, the offline flag inverted by the panel but
// sent as held by the manager.
TEST_F(BossProtocolTest, RequestsCarryTheRecordsValues) {
    boss(2)->setCurSaveInfoID(0x01020304);
    boss(0)->setIsOfflinePlay(true);
    events()->cs_nanm_last_info();
    events()->cs_hula_offline_play();
    events()->cs_cbpo_reset(true);
    events()->cs_hula_cur_info();
    ASSERT_NE(wire().lastSent(12411), nullptr);
    // The id goes out with its highest byte first.
    EXPECT_EQ(testsupport::toHex(wire().lastSent(12411)->body), "01 02 03 04");
    EXPECT_EQ(testsupport::toHex(wire().lastSent(11243)->body), "01");
    EXPECT_EQ(testsupport::toHex(wire().lastSent(13412)->body), "01");
    // The request also records the reply it waits for: 11216 is answered by 11218, the harm list.
    EXPECT_EQ(wire().lastSent(11216)->expected, 11218);
    EXPECT_TRUE(m_log.contains("Send proto:11216"));
}

}  // namespace
}  // namespace dungeontest
