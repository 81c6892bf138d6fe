// Lieutenants and assistants: their tables, messages, refreshes, locks and the rules on them.
#include "Common/SerBuffer.h"
#include "Game/Team/QZ_FightDataCover.h"
#include "TeamFixture.h"

namespace teamtest {
namespace {

// SetUp writes the tables before the line-up is fetched, with some rows that are empty, doubled or
// out of range. General 1 has power 3000 and general 2 has level 50, which the bonus and sorting
// tests rely on.
class LieutenantTest : public TeamTest {
protected:
    void SetUp() override {
        TeamTest::SetUp();
        // Box 1 carries a general type as its value, boxes 2 and 3 carry attribute sizes (2000 and
        // 900). The empty box is logged and left out, and the element with another name is passed
        // over, so three boxes remain.
        res.write("xml/item/LiBoxTemlete.xml",
                  "<r><libox><liid>1</liid><type>1</type><name>Bond</name><icon>b.png</icon><star>3</star>"
                  "<value>11</value></libox>"
                  "<libox><liid>2</liid><value>2000</value></libox><libox><liid>3</liid><value>900</value></libox>"
                  "<libox/><other><liid>9</liid></other></r>");
        // The index counts slots from 1. Index 8 therefore reaches lieutenant record 7 and also
        // assistant record 1, because the assistants begin at 7.
        res.write("xml/item/ger_assistant.xml",
                  "<r><ant><index>2</index><level>30</level><reputation>500</reputation></ant>"
                  "<ant><index>8</index><level>40</level><reputation>900</reputation></ant>"
                  "<ant><level>5</level></ant><ant><index>12</index><level>1</level></ant></r>");
        // The assistants' look-up is shifted by three: its number 1 finds the row with pos 4.
        res.write("xml/item/ger_assistant_lock.xml",
                  "<r><lock><pos>0</pos><costtype>21100</costtype><costnum>2</costnum><gold>10</gold></lock>"
                  "<lock><pos>4</pos><costtype>30001</costtype><costnum>5</costnum><gold>70</gold></lock>"
                  "<lock><pos>6</pos><gold>1</gold></lock></r>");
        res.write("xml/item/ger_assistant_skill.xml",
                  "<r><skill><skillID>7</skillID><skillNEXT>8</skillNEXT><skillNAME>Aid</skillNAME>"
                  "<skillICON>a.png</skillICON><skillDESCRIPTION>helps</skillDESCRIPTION><skillGRADE>2</skillGRADE>"
                  "<skillLEVEL>3</skillLEVEL></skill><skill><skillID>7</skillID><skillNAME>Late</skillNAME></skill></r>");
        res.write("xml/item/ger_assistant_destiny.xml",
                  "<r><destiny><itemLevel>1</itemLevel><destinyNumber>1</destinyNumber><skillLevel>1</skillLevel></destiny>"
                  "<destiny><itemLevel>5</itemLevel><destinyNumber>2</destinyNumber><skillLevel>2</skillLevel></destiny>"
                  "<destiny><itemLevel>10</itemLevel><destinyNumber>4</destinyNumber><skillLevel>3</skillLevel></destiny></r>");
        res.write("xml/ger_fightNum_to_buff.xml",
                  "<r><battle><fightpower>1000</fightpower><toadd>50</toadd></battle>"
                  "<battle><fightpower>5000</fightpower><toadd>120</toadd></battle></r>");
        generals(generalRow(11) + generalRow(12));
        ger(1, 11, 1, 3000);
        ger(2, 12, 50, 200);
        team();
    }
    // An attribute entry of 10 bytes.
    static testsupport::WireFrame& entry(testsupport::WireFrame& f, uint8_t slot, uint16_t special, uint8_t l1,
                                         uint16_t atk, uint8_t l2, uint16_t hp, uint8_t l3) {
        // One byte of slot, then three pairs of a two-byte box id and a one-byte lock: 1 + 3 * 3 =
        // 10. The pairs are special, attack and HP.
        return f.u8(slot).u16(special).u8(l1).u16(atk).u8(l2).u16(hp).u8(l3);
    }
    // Prints the three pairs as id/lock in the order special, attack, HP, so that one string
    // compares all boxes of a slot.
    std::string boxes(int slot) {
        LieutenantData* l = li(slot);
        return std::to_string(l->getSpecialID()) + "/" + std::to_string(l->getLock1()) + " " +
               std::to_string(l->getAtkID()) + "/" + std::to_string(l->getLock2()) + " " + std::to_string(l->getHP()) +
               "/" + std::to_string(l->getLock3());
    }
};

TEST_F(LieutenantTest, TablesAreReadFromChildElements) {
    LiBoxTemlete* box = team()->getLiBoxTemleteByID(1);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getType(), 1);
    EXPECT_EQ(box->name, "Bond");
    EXPECT_EQ(box->icon, "b.png");
    EXPECT_EQ(box->getStar(), 3);
    EXPECT_EQ(box->getValue(), 11);
    EXPECT_EQ(team()->getLiBoxArray()->count(), 3u);
    EXPECT_TRUE(log.contains("Error:empty libox in templete."));
    EXPECT_EQ(team()->getLiBoxTemleteByID(9), nullptr);
    EXPECT_TRUE(log.contains("not find libox 9"));

    EXPECT_EQ(li(1)->getReputation(), 500);
    EXPECT_EQ(li(1)->getLockLevel(), 30);
    EXPECT_EQ(li(0)->getLockLevel(), 5);  // a row without index prices slot 1
    EXPECT_EQ(li(7)->getReputation(), 900);
    EXPECT_EQ(team()->getAssisPosData(1)->getReputation(), 900);
    EXPECT_EQ(team()->getAssisPosData(1)->getLockLevel(), 40);
    // Index 7 has no row in the table, so the first assistant has the level 200.
    EXPECT_EQ(team()->getAssisPosData(0)->getLockLevel(), 200);
    EXPECT_TRUE(log.contains("reputation 900"));

    EXPECT_EQ(team()->getCostByLockNum(0)->costType, 21100);
    EXPECT_EQ(team()->getCostByLockNum(0)->costNum, 2);
    EXPECT_EQ(team()->getAssisCostByLockNum(1)->gold, 70u);
    // The table has a row with pos 6, yet this look-up gives null for it; a negative number gives
    // null as well.
    EXPECT_EQ(team()->getCostByLockNum(6), nullptr);
    EXPECT_EQ(team()->getAssisCostByLockNum(-4), nullptr);

    const GerAssisSkillConfig* skill = team()->getGerAssisSkillConfigByID(7);
    ASSERT_NE(skill, nullptr);
    // Two rows share id 7, and the look-up returns the first, not the one named Late.
    EXPECT_EQ(skill->name, "Aid");
    EXPECT_EQ(skill->nextSkillID, 8);
    EXPECT_EQ(skill->grade, 2);
    EXPECT_EQ(skill->level, 3);
    EXPECT_EQ(skill->description, "helps");
    EXPECT_EQ(team()->getGerAssisSkillConfigByID(8), nullptr);
    EXPECT_TRUE(log.contains("xml init1 over"));
}

// Each row is item rank, skill level, destiny number. The highest threshold reached counts: rank 7
// lies between 5 and 10 and takes the row of 5, so 2 and 2; rank 12 takes the row of 10, so 3 and
// 4. Rank 0 is below the first row and gives 0.
TEST_F(LieutenantTest, SkillLevelAndDestinyNumberByItemRank) {
    const int ranks[][3] = {{0, 0, 0}, {1, 1, 1}, {7, 2, 2}, {12, 3, 4}};
    for (auto& r : ranks) {
        EXPECT_EQ(team()->getGerAssisSkillLevelByItemRank(r[0]), r[1]) << r[0];
        EXPECT_EQ(team()->getGerAssisActiveDestinyNumberByItemRank(r[0]), r[2]) << r[0];
    }
}

TEST_F(LieutenantTest, FightPowerBonusByThreshold) {
    EXPECT_EQ(team()->getFightPowerToAddByFightPower(999), 0);
    EXPECT_EQ(team()->getFightPowerToAddByFightPower(1000), 50);
    EXPECT_EQ(team()->getFightPowerToAddByFightPower(4999), 50);
    // This power is above the signed 32-bit maximum of 2147483647. Read as a negative number it
    // would fall below 1000 and give 0 instead of 120.
    EXPECT_EQ(team()->getFightPowerToAddByFightPower(4000000000u), 120);
    li(0)->setGer(gers()->getGerDataByUID(1));
    // General 1 has power 3000, past 1000 but short of 5000, so his slot adds 50. A slot without a
    // general adds 0.
    EXPECT_EQ(li(0)->getFighterChange(), 50);
    EXPECT_EQ(li(1)->getFighterChange(), 0);
}

// Active means that the value of the special box equals the general's type: box 1 holds 11 and
// fits, box 2 holds 2000 and does not. An empty slot is not active.
TEST_F(LieutenantTest, ActiveWhenTheSpecialBoxNamesTheGeneralsType) {
    li(0)->setGer(gers()->getGerDataByUID(1));
    li(0)->setSpecialID(1);
    EXPECT_TRUE(li(0)->isActive());
    li(0)->setSpecialID(2);
    EXPECT_FALSE(li(0)->isActive());
    EXPECT_FALSE(li(1)->isActive());
}

TEST_F(LieutenantTest, PositionListFillsSlotsOneToSixAndKeepsLocks) {
    item(70, 100, 2);
    // The lock and the opened flag outlive the position list, while the special box is reset to 0.
    li(0)->setLock1(1);
    li(0)->setIsUlock(1);
    li(0)->setSpecialID(5);
    li(2)->setGer(gers()->getGerDataByUID(2));
    // Two entries of general uid, slot, item count and item uids. Item 70 has item position 2 and
    // lands in the second equipment place. The second entry names slot 7, beyond the six this list
    // serves, and is not placed. General 2 also leaves record 2, because the list replaces the
    // earlier occupants.
    deliver(wire->reply(10451).u16(2).u64(1).u8(1).u16(1).u64(70).u64(2).u8(7).u16(0));
    EXPECT_EQ(li(0)->getGer()->getGerID(), 1u);
    EXPECT_EQ(li(0)->getEquip2()->getItemUID(), 70u);
    EXPECT_EQ(li(0)->getSpecialID(), 0);
    EXPECT_EQ(li(0)->getLock1(), 1);
    EXPECT_EQ(li(0)->getIsUlock(), 1);
    EXPECT_EQ(li(2)->getGer(), nullptr);
    EXPECT_EQ(li(6)->getGer(), nullptr);
    EXPECT_EQ(order(), "1 2");  // 1 is a lieutenant now, so it leads the sort
}

TEST_F(LieutenantTest, StandupMovesAndCodes) {
    // The slot goes out as one byte counted from 1, then the uid as eight bytes with the highest
    // first.
    team()->cs_ger_lieu_standup(3, 1);
    EXPECT_EQ(testsupport::toHex(wire->lastSent(10452)->body), "03 00 00 00 00 00 00 00 01");
    deliver(wire->reply(10453).u8(1).u8(3).u64(1));
    EXPECT_EQ(li(2)->getGer()->getGerID(), 1u);
    // Unlike a stand-up on the main team, this one sends no move request afterwards.
    EXPECT_EQ(wire->sentCount(10409), 0u);
    deliver(wire->reply(10453).u8(5));
    EXPECT_TRUE(messages().find("toast(30000385)") != std::string::npos);
    // Result 1, then the slots from and to, counted from 1: slot 3 is record 2 and slot 6 is
    // record 5.
    deliver(wire->reply(10462).u8(1).u8(3).u8(6));
    EXPECT_EQ(li(2)->getGer(), nullptr);
    EXPECT_EQ(li(5)->getGer()->getGerID(), 1u);
    // The earlier stand-up request is dropped, so that the refused move from position 0 can be
    // shown to send nothing.
    wire->clearSent();
    EXPECT_FALSE(team()->cs_ger_lieu_move_pos(0, 3));
    EXPECT_TRUE(wire->sent().empty());
    EXPECT_TRUE(team()->cs_ger_lieu_move_pos(2, 3));
    EXPECT_EQ(testsupport::toHex(wire->lastSent(10461)->body), "02 03");
}

TEST_F(LieutenantTest, UntieOpensSlotsWithTheirBoxes) {
    li(1)->setGer(gers()->getGerDataByUID(2));
    testsupport::WireFrame f = wire->reply(10457);
    f.u8(1).u16(1);
    // Slot 2 receives the boxes 1, 2 and 3 with only the attack box locked, which prints as 1/0
    // 2/1 3/0.
    entry(f, 2, 1, 0, 2, 1, 3, 0);
    deliver(f);
    EXPECT_EQ(boxes(1), "1/0 2/1 3/0");
    EXPECT_EQ(li(1)->getIsUlock(), 1);
    // Opening a slot also takes its general off the record.
    EXPECT_EQ(li(1)->getGer(), nullptr);
    deliver(wire->reply(10457).u8(3));
    deliver(wire->reply(10457).u8(7));
    EXPECT_TRUE(messages().find("toast(30000387)") != std::string::npos);
    EXPECT_TRUE(log.contains("untie error 7"));
}

TEST_F(LieutenantTest, InfoListAppliesBoxesAndReplacesPendingResults) {
    testsupport::WireFrame f = wire->reply(10460);
    // The message holds two lists: the first is written to the slots at once, the second only
    // waits as results of a refresh. Here slot 1 is set and two results wait for slot 4, which
    // reads as index 3.
    f.u16(1);
    entry(f, 1, 1, 1, 2, 0, 3, 1);
    f.u16(2);
    entry(f, 4, 5, 0, 6, 0, 7, 0);
    entry(f, 4, 8, 0, 9, 0, 10, 0);
    deliver(f);
    EXPECT_EQ(boxes(0), "1/1 2/0 3/1");
    ASSERT_EQ(team()->getBatRefreshData()->count(), 2u);
    EXPECT_TRUE(team()->checkBatDataRefresh());
    EXPECT_TRUE(team()->checkBatDataRefresh(3));
    EXPECT_FALSE(team()->checkBatDataRefresh(0));
    EXPECT_EQ(team()->getRefreshGerIndex(), 3);
    auto* first = static_cast<p_ger_lieu_info*>(team()->getBatRefreshData()->objectAtIndex(0));
    EXPECT_EQ(first->getSpecialID(), 5);
    // For 10477 the code 0 means success: 1 leaves the waiting results in place and 0 removes
    // them.
    deliver(wire->reply(10477).u8(1));
    EXPECT_TRUE(team()->checkBatDataRefresh());
    deliver(wire->reply(10477).u8(0));
    EXPECT_FALSE(team()->checkBatDataRefresh());
    EXPECT_FALSE(log.contains("sc_reinforcements_pos_info"));  // 10477 runs its own handler only
    EXPECT_EQ(team()->getRefreshGerIndex(), 0);
}

TEST_F(LieutenantTest, RefreshKindTwoWithNoEntriesClearsPendingAndUsesAFreeRefresh) {
    testsupport::WireFrame f = wire->reply(10460);
    f.u16(0).u16(1);
    entry(f, 2, 5, 0, 6, 0, 7, 0);
    deliver(f);
    deliver(wire->reply(10473).u16(3));
    EXPECT_EQ(team()->getFreeTimes(), 3);
    // A kind 2 reply with result 1 and no entries empties the waiting results. It also uses one
    // free refresh, from 3 to 2.
    deliver(wire->reply(10468).u8(2).u8(1).u16(0));
    EXPECT_FALSE(team()->checkBatDataRefresh());
    EXPECT_EQ(team()->getFreeTimes(), 2);
}

TEST_F(LieutenantTest, RefreshKindOneAppliesAndCountsTasks) {
    // The arguments are slot and kind, yet the kind goes first on the wire.
    team()->cs_ger_lieu_refresh_clo(4, 1);
    EXPECT_EQ(testsupport::toHex(wire->lastSent(10467)->body), "01 04");
    testsupport::WireFrame f = wire->reply(10468);
    f.u8(1).u8(1).u16(2);
    // Kind 1 writes its entries straight to the slots, so slots 4 and 5 change records 3 and 4.
    // The task counter is advanced twice for the two entries.
    entry(f, 4, 1, 0, 2, 0, 3, 0);
    entry(f, 5, 3, 0, 2, 0, 1, 0);
    deliver(f);
    EXPECT_EQ(boxes(3), "1/0 2/0 3/0");
    EXPECT_EQ(boxes(4), "3/0 2/0 1/0");
    EXPECT_EQ(team()->getFreeTimes(), 0);  // never below 0
    EXPECT_EQ(log.count("QZ_TaskManager::addTime type=6 amount=1"), 2);
    deliver(wire->reply(10468).u8(1).u8(4));
    deliver(wire->reply(10468).u8(1).u8(8));
    EXPECT_TRUE(messages().find("toast(30000398)") != std::string::npos);
    EXPECT_TRUE(log.contains("SC_GER_LIEU_REFRESH_CLO erroe code unknow 8"));
}

TEST_F(LieutenantTest, SelectedRefreshIsAppliedAndThePendingResultsGo) {
    testsupport::WireFrame pending = wire->reply(10460);
    pending.u16(0).u16(1);
    entry(pending, 1, 5, 0, 6, 0, 7, 0);
    deliver(pending);
    deliver(wire->reply(10473).u16(1));
    team()->cs_ger_select_refresh_info(0);
    EXPECT_EQ(testsupport::toHex(wire->lastSent(10474)->body), "00");
    testsupport::WireFrame f = wire->reply(10475);
    // 10475 also reports success as 0. The chosen entry goes to its slot, the waiting results are
    // discarded and one free refresh is used, from 1 to 0.
    f.u8(0);
    entry(f, 1, 5, 0, 6, 0, 7, 0);
    deliver(f);
    EXPECT_EQ(boxes(0), "5/0 6/0 7/0");
    EXPECT_FALSE(team()->checkBatDataRefresh());
    EXPECT_EQ(team()->getFreeTimes(), 0);
    deliver(wire->reply(10475).u8(2));
    EXPECT_TRUE(messages().find("toast(30000380)") != std::string::npos);
}

TEST_F(LieutenantTest, LockIndexFourChangesNothingAndKnownIndexesLockAndUnlock) {
    team()->cs_ger_lieu_lock_clo(2, 4);
    EXPECT_EQ(testsupport::toHex(wire->lastSent(10463)->body), "02 04");
    // The reply carries a code and no slot, so slot and lock index come from the request made
    // before it. Index 4 names no lock: the request is sent, but the reply changes none of the
    // three.
    deliver(wire->reply(10464).u8(1));
    EXPECT_EQ(boxes(1), "0/0 0/0 0/0");
    team()->cs_ger_lieu_lock_clo(2, 3);
    deliver(wire->reply(10464).u8(1));
    EXPECT_EQ(li(1)->getLock3(), 1);
    team()->cs_ger_lieu_unlock_clo(2, 3);
    EXPECT_EQ(wire->lastSent(10465)->expected, 10466);
    deliver(wire->reply(10466).u8(1));
    EXPECT_EQ(li(1)->getLock3(), 0);
    deliver(wire->reply(10464).u8(5));
    deliver(wire->reply(10466).u8(5));
    EXPECT_TRUE(messages().find("toast(30000392)") != std::string::npos);
    EXPECT_TRUE(log.contains("sc_ger_lieu_unlock_clo errorcode 5"));
}

TEST_F(LieutenantTest, TieInfoOpensTheListedSlots) {
    // A count, then slot numbers from 1: slots 1 and 6 open records 0 and 5. Slot 2 is not named
    // and stays shut.
    deliver(wire->reply(10470).u16(3).u8(1).u8(6).u8(9));
    EXPECT_EQ(li(0)->getIsUlock(), 1);
    EXPECT_EQ(li(5)->getIsUlock(), 1);
    EXPECT_EQ(li(1)->getIsUlock(), 0);
}

// True means that a box which is not locked reaches the asked value. With attack 2000 open the
// answer is yes; once lock 2 is set only HP 900 counts, which misses 1800 and meets 900 exactly;
// with lock 3 set too, no box is left.
TEST_F(LieutenantTest, LockedByValueLooksAtAnUnlockedAttackBoxThenTheHpBox) {
    li(0)->setAtkID(2);  // 2000
    li(0)->setHP(3);     // 900
    EXPECT_TRUE(team()->getUp4StarIsLocked(0));
    li(0)->setLock2(1);
    EXPECT_FALSE(team()->getIsLockedByValue(0, 1800));
    EXPECT_TRUE(team()->getIsLockedByValue(0, 900));
    li(0)->setLock3(1);
    EXPECT_FALSE(team()->getIsLockedByValue(0, 1));
    // An unknown box id and a slot index outside the records both give false.
    li(1)->setAtkID(99);
    EXPECT_FALSE(team()->getIsLockedByValue(1, 1));
    EXPECT_FALSE(team()->getIsLockedByValue(20, 1));
}

TEST_F(LieutenantTest, LieutenantEquipmentUpAndDown) {
    ItemData* sword = item(70, 100, 1);
    // Item position 5 has no place on a lieutenant, so the ring is refused both for putting on and
    // for taking off. Among the slots, index 8 is still accepted and 9 is not.
    ItemData* ring = item(71, 101, 5);
    EXPECT_TRUE(team()->equipUpLiByItemUID(8, 70));
    EXPECT_EQ(li(8)->getEquip1(), sword);
    EXPECT_FALSE(team()->equipUpLiByItemUID(0, 71));
    EXPECT_FALSE(team()->equipUpLiByItemUID(9, 70));
    EXPECT_FALSE(team()->equipDownLiByItemUID(8, nullptr));
    EXPECT_TRUE(log.contains("equipLiUpByItemUID failed. gerPos:8 itemUID:0"));
    EXPECT_FALSE(team()->equipDownLiByItemUID(8, ring));
    EXPECT_TRUE(team()->equipDownLiByItemUID(8, sword));
    EXPECT_EQ(li(8)->getEquip1(), nullptr);
}

TEST_F(LieutenantTest, AssistantListOfFiveFillsThreeByOrderAndLeavesTheRestUnread) {
    SerBuffer b;
    b.WriteUINT16(5);
    for (int i = 0; i < 5; ++i) {
        b.WriteUINT8(static_cast<uint8_t>(9 - i));  // the first says 9, yet fills position 7
        b.WriteUINT8(1);
        // The skill id travels as 32 bits but reads back as its low 16: 0x10000 + 40 is kept as
        // 40.
        b.WriteUINT32(0x10000u + 40 + i);
        b.WriteUINT8(static_cast<uint8_t>(i));
        b.WriteUINT64(100 + i);
        b.WriteUINT64(200 + i);
    }
    team()->parse_p_rein_pos_info(&b);
    for (int i = 0; i < 3; ++i) {
        GerAssisPosData* a = team()->getAssisPosData(i);
        EXPECT_EQ(a->getLock(), 1);
        EXPECT_EQ(a->getSkillID(), 40 + i);
        EXPECT_EQ(a->getSkillLock(), i);
        EXPECT_EQ(a->getGerID(), 100u + i);
        EXPECT_EQ(a->getItemUID(), 200u + i);
    }
    // An entry takes 1 + 1 + 4 + 1 + 8 + 8 = 23 bytes. Three are read and two stay in the buffer,
    // so a caller cannot count on standing at the end of the list when it holds more than three.
    EXPECT_EQ(b.Remaining(), 2u * 23u);
    EXPECT_TRUE(log.contains("parse_p_rein_pos_info len=5"));
}

TEST_F(LieutenantTest, AssistantRepliesAndTheirCodes) {
    team()->cs_reinforcements_active_pos(8);
    EXPECT_EQ(testsupport::toHex(wire->lastSent(15304)->body), "08");
    team()->cs_reinforcements_refresh_skill({7, 9});
    EXPECT_EQ(testsupport::toHex(wire->lastSent(15306)->body), "00 02 07 09");
    // Position 8, result 0 for success, then two entries, of which the second ends after its lock
    // byte. Fields are stored as they are read, so nothing is rolled back when the body runs out.
    deliver(wire->reply(15305).u8(8).u8(0).u16(2).u8(7).u8(1).u32(3).u8(0).u64(1).u64(0).u8(8).u8(2));
    EXPECT_EQ(team()->getAssisPosData(0)->getSkillID(), 3);
    EXPECT_EQ(team()->getAssisPosData(1)->getLock(), 2);  // the cut entry keeps what it read
    EXPECT_EQ(team()->getAssisPosData(1)->getSkillID(), 0);
    deliver(wire->reply(15305).u8(8).u8(2));
    deliver(wire->reply(15307).u8(1));
    deliver(wire->reply(15307).u8(0).u16(0));
    deliver(wire->reply(15302).u8(3));
    // The comparison covers the whole run, so these replies show exactly two toasts; code 3 of
    // 15302 is found in the log.
    EXPECT_EQ(messages(), "toast(70000116)\ntoast(70000118)");
    EXPECT_TRUE(log.contains("QZ_AchievementManager::addTime 138 1"));
    EXPECT_TRUE(log.contains("QZ_TeamData::sc_reinforcements_pos_info, result=3"));
}

TEST_F(LieutenantTest, GiveUpSendsNoFields) {
    // The argument 77 does not travel: the body is empty, whatever the caller passes here.
    team()->cs_ger_giveup_refresh_info(77);
    ASSERT_NE(wire->lastSent(10476), nullptr);
    EXPECT_TRUE(wire->lastSent(10476)->body.empty());
    EXPECT_EQ(wire->lastSent(10476)->expected, 10477);
}

}  // namespace
}  // namespace teamtest
