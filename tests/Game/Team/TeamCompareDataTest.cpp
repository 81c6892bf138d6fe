// Another player's team: the view requests, the 10420 summary and the 10443 detail.
#include "Common/SerBuffer.h"
#include "Game/Team/Lieu_ViewData.h"
#include "Game/Team/QZ_DataTeamCompare.h"
#include "Game/Team/QZ_TeamCompareDetail.h"
#include "TeamFixture.h"

namespace teamtest {
namespace {

class CompareDataTest : public TeamTest {
protected:
    // A reply body as a buffer positioned at its first field.
    static SerBuffer body(const testsupport::WireFrame& frame) {
        std::vector<uint8_t> bytes = frame.bytes();
        SerBuffer b;
        // The first five bytes of a frame come before the fields and are left out. The rest is
        // copied byte by byte so that the wire order stays as it was.
        for (size_t i = 5; i < bytes.size(); ++i) b.WriteUINT8(bytes[i]);
        return b;
    }
    static testsupport::WireFrame& general(testsupport::WireFrame& f, uint64_t id, uint16_t type) {
        // Level 40, maximum hp 6000 and fight power 7000 differ from their neighbours, so a reader
        // that swaps or skips a field gives a wrong number in the checks.
        return f.u64(id).u16(type).u16(3).u16(40).u32(500).u64(6000).u64(7000).u64(80);
    }
    static testsupport::WireFrame& itemEntry(testsupport::WireFrame& f, uint64_t uid, uint64_t owner, uint8_t pos) {
        // After the uid and type come a byte, the rank 2, the owner, the position, the u32 99 and
        // the experience 12. The owner id is what ties an item to a general.
        return f.u64(uid).u16(30001).u8(5).u8(2).u64(owner).u8(pos).u32(99).u16(12);
    }
};

TEST_F(CompareDataTest, ViewRequestsShowTheirMasksAndKeepTheServer) {
    team()->cs_ger_view_other(0x01020304, 7);
    // Four different bytes in the role id show the byte order: high byte first, then the server as
    // a u16.
    EXPECT_EQ(testsupport::toHex(wire->lastSent(10419)->body), "01 02 03 04 00 07");
    EXPECT_EQ(wire->lastSent(10419)->expected, 10420);
    EXPECT_EQ(team()->getLastServerID(), 7);
    team()->cs_ger_view_other_dtl(5, 0);
    EXPECT_EQ(testsupport::toHex(wire->lastSent(10442)->body), "00 00 00 05 00 00");
    // Both requests clear the old messages before they show their wait mask, with 10 for the
    // summary and 30 for the detail.
    EXPECT_EQ(messages(), "removeALLMessage\nwait(10)\nremoveALLMessage\nwait(30)");
    deliver(wire->reply(10443).u32(5));
    // The text after the last newline is the latest call, so this checks that the reply took the
    // mask away.
    EXPECT_EQ(messages().substr(messages().rfind('\n') + 1), "removeALLMessage");
}

TEST_F(CompareDataTest, SummaryOfSevenGeneralsKeepsThemAll) {
    testsupport::WireFrame f(10420);
    f.u32(42).str("Cao").u16(60).u64(123456).u16(7);
    // Quality i and type 1000 + i make entries distinguishable: the seventh must come out as
    // quality 6 and type 1006. The data keeps seven even though a side of the scene shows six
    // cards.
    for (int i = 0; i < 7; ++i) f.u16(static_cast<uint16_t>(i)).u16(10).u16(static_cast<uint16_t>(1000 + i));
    f.u32(3).u32(9);
    SerBuffer b = body(f);
    // The caller owns the returned team and must release it, as the end of the test does.
    QZ_DataTeamCompare* t = QZ_TeamData::readViewOther(&b);
    EXPECT_EQ(t->getRoleID(), 42u);
    EXPECT_EQ(t->getName(), "Cao");
    EXPECT_EQ(t->getRoleLevel(), 60);
    EXPECT_EQ(t->getRoleFightPower(), 123456u);
    ASSERT_EQ(t->getGerArray()->count(), 7u);
    auto* last = static_cast<GerData*>(t->getGerArray()->objectAtIndex(6));
    EXPECT_EQ(last->getGerTypeID(), 1006);
    EXPECT_EQ(last->getGerQuallity(), 6);
    EXPECT_EQ(t->getPeriId(), 3u);
    EXPECT_EQ(t->getPeriLv(), 9u);
    t->release();
}

TEST_F(CompareDataTest, CutSummaryLeavesTheRestZero) {
    testsupport::WireFrame f(10420);
    // The body ends two bytes into the u64 fight power. The level before the cut is kept, while
    // the power reads as 0 and not as a part of the number.
    f.u32(42).str("Cao").u16(2).u16(1);
    SerBuffer b = body(f);
    QZ_DataTeamCompare* t = QZ_TeamData::readViewOther(&b);
    EXPECT_EQ(t->getRoleLevel(), 2);
    EXPECT_EQ(t->getRoleFightPower(), 0u);
    EXPECT_EQ(t->getGerArray()->count(), 0u);
    EXPECT_EQ(t->getPeriId(), 0u);
    t->release();
}

TEST_F(CompareDataTest, DetailAttachesItemsToTheirOwnersAndPositionNineToReferenceTen) {
    testsupport::WireFrame f(10443);
    f.u32(42).str("Cao").u16(1).u64(2).u16(2);
    general(f, 501, 11);
    general(f, 502, 12);
    f.u16(4);
    itemEntry(f, 1, 502, 9);
    itemEntry(f, 2, 502, 4);
    itemEntry(f, 3, 999, 1);  // owner not among the generals
    // Position 12 lies past the last slot, 11, so this item must not show up in any slot of
    // general 501.
    itemEntry(f, 4, 501, 12);
    f.u16(0).u16(150).u16(250).u16(2).u16(13).u16(14);
    SerBuffer b = body(f);
    QZ_TeamCompareDetail detail;
    detail.read(&b);
    EXPECT_EQ(detail.roleID, 42u);
    EXPECT_EQ(detail.name, "Cao");
    GerData* second = detail.records[1]->getGer();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->getGerID(), 502u);
    EXPECT_EQ(second->getGerLevel(), 40);
    EXPECT_EQ(second->getGerFightPower(), 7000u);
    EXPECT_EQ(second->getGerHpMax(), 6000);
    ASSERT_NE(detail.records[1]->getItem(10), nullptr);
    EXPECT_EQ(detail.records[1]->getItem(10)->getItemUID(), 1u);
    // Wire position 9 is stored in slot 10, so slot 9 has to stay empty; code that looks up an
    // item by its wire position must allow for this shift.
    EXPECT_EQ(detail.records[1]->getItem(9), nullptr);
    ItemData* treasure = detail.records[1]->getItem(4);
    ASSERT_NE(treasure, nullptr);
    EXPECT_EQ(treasure->getItemRankOverTim(), 99u);
    EXPECT_EQ(treasure->getExp(), 12);
    EXPECT_EQ(treasure->getItemRank(), 2);
    for (int s = 1; s <= 11; ++s) EXPECT_EQ(detail.records[0]->getItem(s), nullptr) << s;
    EXPECT_EQ(detail.valueA, 150);
    EXPECT_EQ(detail.valueB, 250);
    ASSERT_EQ(detail.lieutenants->count(), 2u);
    EXPECT_EQ(static_cast<Lieu_ViewData*>(detail.lieutenants->objectAtIndex(1))->getGerType(), 14);
    EXPECT_EQ(detail.indexOfType(12), 1);
}

TEST_F(CompareDataTest, DetailPlacementsMoveRecordsToTheServersPositions) {
    testsupport::WireFrame f(10443);
    f.u32(42).str("Cao").u16(0).u64(0).u16(2);
    general(f, 501, 11);
    general(f, 502, 12);
    // No items, then three placements with positions counted from one: 502 to 5, 501 to 1, and
    // 503, which is not among the generals, to 2. Position 5 is records[4].
    f.u16(0).u16(3).u64(502).u8(5).u64(501).u8(1).u64(503).u8(2);
    SerBuffer b = body(f);
    QZ_TeamCompareDetail detail;
    detail.read(&b);
    EXPECT_EQ(detail.records[0]->getGer()->getGerID(), 501u);  // already at its index: unchanged
    EXPECT_EQ(detail.records[1]->getGer(), nullptr);
    EXPECT_EQ(detail.records[4]->getGer()->getGerID(), 502u);
    // The index follows the order of the generals in the reply, not the placement: type 12 was
    // sent second and stays 1 although its record moved to 4.
    EXPECT_EQ(detail.indexOfType(12), 1);
    EXPECT_TRUE(log.contains("ger real pos is 4"));
}

TEST_F(CompareDataTest, GeneralsPastTheNinthAreNotKept) {
    testsupport::WireFrame f(10443);
    f.u32(42).str("Cao").u16(0).u64(0).u16(11);
    for (int i = 0; i < 11; ++i) general(f, 600 + i, static_cast<uint16_t>(20 + i));
    // Ids run from 600 to 610 and nine records exist, so 608 is the last one kept and the item's
    // owner 610 is dropped.
    f.u16(1);
    itemEntry(f, 1, 610, 1);  // worn by the eleventh
    f.u16(0).u16(0).u16(0).u16(0);
    SerBuffer b = body(f);
    {
        QZ_TeamCompareDetail detail;
        detail.read(&b);
        EXPECT_EQ(detail.records[8]->getGer()->getGerID(), 608u);
        for (int i = 0; i < 9; ++i)
            for (int s = 1; s <= 11; ++s) EXPECT_EQ(detail.records[i]->getItem(s), nullptr);
        // The two extra generals and the item must still be read in full, or the fields after them
        // would be taken from the wrong bytes.
        EXPECT_EQ(b.Remaining(), 0u);
    }
    // The fixture's leak check finds nothing left of the generals and items.
}

TEST_F(CompareDataTest, OwnTeamSeenFromAnotherServerNamesTheServer) {
    QZ_RoleData::getInstance()->setUID(42);
    // The entry names server 3 "S3", which is where the suffix in the expected name comes from.
    QZ_ServerList::getInstance()->initList("", "2,S3,3,127.0.0.1,8000", "");
    QZ_ServerList::setNowServerID(3);
    team()->setLastServerID(3);
    testsupport::WireFrame f(10443);
    f.u32(42).str("Cao");
    SerBuffer b = body(f);
    QZ_TeamCompareDetail detail;
    detail.read(&b);
    EXPECT_EQ(detail.name, "Cao[S3]");
    testsupport::WireFrame g(10443);
    // Role 43 is not the player, so the name stays plain and the last server is logged instead.
    g.u32(43).str("Liu");
    SerBuffer c = body(g);
    QZ_TeamCompareDetail other;
    other.read(&c);
    EXPECT_EQ(other.name, "Liu");
    EXPECT_TRUE(log.contains("getLastServerID is 3"));
}

// Role ids are unsigned 32-bit: an id of 2^31 and above is still the player's own.
TEST_F(CompareDataTest, OwnIdAboveTwoToThe31_StillNamesTheServer) {
    const uint32_t id = 0x80000005u;
    // The stored int is negative while the id on the wire is unsigned, so the two match just when
    // they are compared as the same 32 bits.
    QZ_RoleData::getInstance()->setUID(static_cast<int>(id));
    QZ_ServerList::getInstance()->initList("", "2,S3,3,127.0.0.1,8000", "");
    QZ_ServerList::setNowServerID(3);
    team()->setLastServerID(3);
    testsupport::WireFrame f(10443);
    f.u32(id).str("Cao");
    SerBuffer b = body(f);
    QZ_TeamCompareDetail detail;
    detail.read(&b);
    EXPECT_EQ(detail.roleID, id);
    EXPECT_EQ(detail.name, "Cao[S3]");
    // The log line belongs to the path for other players' ids, so its absence shows that the id
    // was taken as the player's own.
    EXPECT_FALSE(log.contains("getLastServerID is 3"));
}

}  // namespace
}  // namespace teamtest
