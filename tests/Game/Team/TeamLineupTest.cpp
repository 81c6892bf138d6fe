// The main team: position list, stand-up, move, power push, spare teams, equipment rules and
// the look-ups other screens use.
#include "TeamFixture.h"

namespace teamtest {
namespace {

// General 1 (level 1) is added before general 2 (level 50), so order() reads 1 2 until a sort runs
// and 2 1 after it. The tests use this to tell whether a reply sorted the generals' list.
class LineupTest : public TeamTest {
protected:
    void SetUp() override {
        TeamTest::SetUp();
        generals(generalRow(11) + generalRow(12) + generalRow(13));
        ger(1, 11, 1);
        ger(2, 12, 50);  // the sort puts the higher level first
        team();           // registered before the replies come
    }
};

TEST_F(LineupTest, PosList_EmptyListClearsEveryPositionAndSorts) {
    pos(0)->setGer(gers()->getGerDataByUID(1));
    pos(0)->setItem(2, item(70, 100, 2));
    // Index 7 is an assistant position, so the empty list is shown to clear beyond the six battle
    // positions.
    pos(7)->setGer(gers()->getGerDataByUID(2));
    EXPECT_EQ(order(), "1 2");
    deliver(wire->reply(10412).u16(0));
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(pos(i)->getGer(), nullptr) << i;
        for (int s = 1; s <= 11; ++s) EXPECT_EQ(pos(i)->getItem(s), nullptr);
    }
    EXPECT_EQ(order(), "2 1");
}

TEST_F(LineupTest, PosList_PlacesGeneralsAndTheirItemsByPosition) {
    item(70, 100, 1);
    item(71, 101, 3);
    // Each entry is general uid, position from 1, item count and item uids. An item goes to the
    // slot that its own item position names, so 71 lands in slot 3 though it comes second.
    deliver(wire->reply(10412).u16(2).u64(1).u8(3).u16(2).u64(70).u64(71).u64(2).u8(9).u16(0));
    EXPECT_EQ(pos(2)->getGer()->getGerID(), 1u);
    EXPECT_EQ(pos(2)->getItem(1)->getItemUID(), 70u);
    EXPECT_EQ(pos(2)->getItem(3)->getItemUID(), 71u);
    EXPECT_EQ(pos(8)->getGer()->getGerID(), 2u);
    EXPECT_EQ(team()->getGerPosByGerID(2), 8);
    // An unknown uid gives 9, one past the last index, so the result must be checked before it is
    // used as an index.
    EXPECT_EQ(team()->getGerPosByGerID(99), 9);
}

// The sort would put general 2 (level 50) first once both stand in the team: a cut list keeps
// the entries it read and leaves the generals' list in its old order.
struct CutListCase {
    const char* name;
    uint16_t number;
    std::vector<uint8_t> body;
    // Whether the second general is expected in place. An entry is applied once its item count has
    // been read, so one cut before that count is not.
    bool secondPlaced;
};

class CutListTest : public LineupTest, public ::testing::WithParamInterface<CutListCase> {};

TEST_P(CutListTest, KeepsTheEntriesReadAndDoesNotSort) {
    const CutListCase& c = GetParam();
    EXPECT_EQ(order(), "1 2");
    deliver(wire->reply(c.number).raw(c.body));
    // 10412 fills the main team's positions and 10451 the lieutenants' slots; the rest of the test
    // is the same for both.
    GerData* first = c.number == 10412 ? pos(0)->getGer() : li(0)->getGer();
    GerData* second = c.number == 10412 ? pos(1)->getGer() : li(1)->getGer();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getGerID(), 1u);
    EXPECT_EQ(second != nullptr, c.secondPlaced);
    EXPECT_EQ(order(), "1 2");
    // The same list whole is sorted.
    deliver(wire->reply(c.number).u16(2).u64(1).u8(1).u16(0).u64(2).u8(2).u16(0));
    EXPECT_EQ(order(), "2 1");
}

// u16 count, then entries of u64 general, u8 position or slot, u16 item count, the item uids.
std::vector<uint8_t> entries(uint16_t count, bool cutSecondItemCount) {
    testsupport::WireFrame f(0);
    // A count of 3 promises a third entry that does not follow, while the two entries here can be
    // whole.
    f.u16(count).u64(1).u8(1).u16(0).u64(2).u8(2);
    if (!cutSecondItemCount) f.u16(0);
    std::vector<uint8_t> all = f.bytes();
    // bytes() puts five bytes before the fields. They are cut off because reply() builds its own
    // frame around the raw body.
    return std::vector<uint8_t>(all.begin() + 5, all.end());
}

INSTANTIATE_TEST_SUITE_P(
    Lists, CutListTest,
    ::testing::Values(CutListCase{"PosListCountOfThreeWithTwoEntries", 10412, entries(3, false), true},
                      CutListCase{"PosListMissingItemCount", 10412, entries(2, true), false},
                      CutListCase{"LieutenantListCountOfThreeWithTwoEntries", 10451, entries(3, false), true},
                      CutListCase{"LieutenantListMissingItemCount", 10451, entries(2, true), false}),
    [](const ::testing::TestParamInfo<CutListCase>& info) { return std::string(info.param.name); });

TEST_F(LineupTest, PosList_ItemCountPromisingMoreUidsThanCame_KeepsThoseReadWithoutSorting) {
    item(70, 100, 1);
    // General 1 promises three items and brings one uid. His entry is kept all the same, so he
    // stands on position 2 with item 70, but the sort that ends a whole list does not run.
    deliver(wire->reply(10412).u16(2).u64(2).u8(1).u16(0).u64(1).u8(2).u16(3).u64(70));
    EXPECT_EQ(pos(0)->getGer()->getGerID(), 2u);
    ASSERT_NE(pos(1)->getItem(1), nullptr);
    EXPECT_EQ(pos(1)->getItem(1)->getItemUID(), 70u);
    EXPECT_EQ(order(), "1 2");
}

TEST_F(LineupTest, PosList_PositionOutsideOneToNineIsReadAndSkipped) {
    item(70, 100, 1);
    // Positions 10 and 0 are out of range, but their item fields must still be consumed; otherwise
    // the third entry would be read from the middle of an earlier one and general 1 would not
    // reach position 1.
    deliver(wire->reply(10412).u16(3).u64(2).u8(10).u16(1).u64(70).u64(2).u8(0).u16(0).u64(1).u8(1).u16(0));
    EXPECT_EQ(pos(0)->getGer()->getGerID(), 1u);
    for (int i = 1; i < 9; ++i) EXPECT_EQ(pos(i)->getGer(), nullptr);
    EXPECT_EQ(pos(0)->getItem(1), nullptr);
}

TEST_F(LineupTest, PosList_UnknownGeneralLeavesThePositionEmpty) {
    deliver(wire->reply(10412).u16(1).u64(404).u8(1).u16(0));
    EXPECT_EQ(pos(0)->getGer(), nullptr);
    EXPECT_TRUE(log.contains("UID:404 ger instance not exist."));
}

// The rule here is that one position does not wear two treasures of the same type in different
// slots. Each test starts with item 80, type 7, worn in slot 4 of the first position.
class TreasureTest : public LineupTest {
protected:
    void SetUp() override {
        LineupTest::SetUp();
        itemTemplete(500, 7);
        itemTemplete(501, 7);
        itemTemplete(502, 8);
        item(80, 500, 4);  // type 7 in slot 4
        item(81, 501, 5);  // type 7 for slot 5
        item(82, 501, 4);  // type 7 for slot 4
        item(83, 502, 6);  // type 8 for slot 6
        // The list has to be rebuilt after the items and templates are added and before the first
        // one is put on, since the equip rule works with the treasures listed there.
        ItemManager::getInstance()->updateSubArray();  // the treasure list
        ASSERT_TRUE(team()->equipUpByItemUID(0, 80));
    }
};

TEST_F(TreasureTest, TypeAlreadyWornInAnotherSlotIsRefused) {
    EXPECT_FALSE(team()->equipUpByItemUID(0, 81));
    EXPECT_EQ(pos(0)->getItem(5), nullptr);
    EXPECT_TRUE(log.contains("same treasure type equiped, itemType:7, itemPos:4"));
}

// Item 82 is of type 7 too but goes into slot 4 itself. The slot being filled does not count as a
// second treasure, so 80 is replaced.
TEST_F(TreasureTest, SameTypeIntoTheSlotThatHoldsItReplacesIt) {
    EXPECT_TRUE(team()->equipUpByItemUID(0, 82));
    EXPECT_EQ(pos(0)->getItem(4)->getItemUID(), 82u);
}

TEST_F(TreasureTest, OtherTypeGoesInAndAnotherPositionIsIndependent) {
    EXPECT_TRUE(team()->equipUpByItemUID(0, 83));
    // The second position wears no type 7 of its own, so item 81 fits there although the first
    // position has one.
    EXPECT_TRUE(team()->equipUpByItemUID(1, 81));
    EXPECT_EQ(pos(0)->getItem(6)->getItemUID(), 83u);
    EXPECT_EQ(pos(1)->getItem(5)->getItemUID(), 81u);
}

TEST_F(TreasureTest, FurtherPositionIsAcceptedAndChangesNothing) {
    itemTemplete(600, 9);
    item(90, 600, 9);
    ItemManager::getInstance()->updateSubArray();
    // The result says that the item was accepted, not that it is worn: item position 9 stores
    // nothing in slots 7 to 11.
    EXPECT_TRUE(team()->equipUpByItemUID(0, 90));
    for (int s = 7; s <= 11; ++s) EXPECT_EQ(pos(0)->getItem(s), nullptr);
}

TEST_F(TreasureTest, TreasureWithoutTemplateIsRefused) {
    item(91, 999, 6);
    ItemManager::getInstance()->updateSubArray();
    EXPECT_FALSE(team()->equipUpByItemUID(0, 91));  // no template: not in the treasure list either
}

TEST_F(LineupTest, EquipRefusesMissingItemsPositionsAndUnknownItemPositions) {
    // Item position 12 lies past the eleven slots, so item 70 is refused both for putting on and
    // for taking off.
    item(70, 100, 12);
    item(71, 100, 2);
    EXPECT_FALSE(team()->equipUpByItemUID(0, 404));
    EXPECT_TRUE(log.contains("equipUpByItemUID failed. gerPos:0 itemUID:404"));
    // Index 8 is the last position and 9 is outside, although item 71 itself is wearable.
    EXPECT_FALSE(team()->equipUpByItemUID(9, 71));
    EXPECT_FALSE(team()->equipUpByItemUID(0, 70));
    EXPECT_TRUE(log.contains("item equip position unkown, itemPos:12 gerPos:0"));
    EXPECT_TRUE(team()->equipUpByItemUID(8, 71));
    EXPECT_TRUE(team()->equipDownByItemUID(8, 71));
    EXPECT_EQ(pos(8)->getItem(2), nullptr);
    EXPECT_FALSE(team()->equipDownByItemUID(8, 70));
}

TEST_F(LineupTest, RefreshPower_EmptyPositionStoresNothingAndKeepsTheOthers) {
    pos(0)->setGer(gers()->getGerDataByUID(1));
    deliver(wire->push(10440).u16(1).u8(1).u64(700));
    // Position 2 is empty and 12 does not exist, so neither value is stored. The 700 from the
    // earlier push stays, since a push does not reset the positions it leaves out.
    deliver(wire->push(10440).u16(2).u8(2).u64(900).u8(12).u64(5));
    EXPECT_EQ(gers()->getGerDataByUID(1)->getGerFightPower(), 700u);
    EXPECT_EQ(team()->getRefreshPower(0), 700u);
    EXPECT_EQ(team()->getRefreshPower(1), 0u);
    EXPECT_TRUE(team()->getIsRefresh());
    EXPECT_TRUE(log.contains("refresh_power index=1, power=700, gerId=1"));
}

TEST_F(LineupTest, Standup_PutsTheGeneralOnAppliesThePushedPowerAndMovesThePositionOntoItself) {
    pos(1)->setGer(gers()->getGerDataByUID(1));
    // The push comes before the stand-up reply. Its power is kept for the position, so general 2
    // receives the 4321 when he takes position 2, and the refresh flag goes down again.
    deliver(wire->push(10440).u16(1).u8(2).u64(4321));
    item(70, 100, 1);
    ASSERT_TRUE(team()->equipUpByItemUID(1, 70));
    team()->cs_ger_standup(2, 2);
    const testsupport::WireRequest* sent = wire->lastSent(10407);
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(testsupport::toHex(sent->body), "02 00 00 00 00 00 00 00 02");
    EXPECT_EQ(sent->expected, 10408);
    deliver(wire->reply(10408).u8(1).u8(2).u64(2));
    EXPECT_EQ(pos(1)->getGer()->getGerID(), 2u);
    EXPECT_EQ(gers()->getGerDataByUID(2)->getGerFightPower(), 4321u);
    EXPECT_FALSE(team()->getIsRefresh());
    // The item stays with the position when the general changes, and its owner id is rewritten to
    // the newcomer's.
    EXPECT_EQ(ItemManager::getInstance()->getItemDataByUID(70)->getItemGerID(), 2u);
    // The general who left gets his bare values back from template, level and rank.
    EXPECT_EQ(gers()->getGerDataByUID(1)->getGerAttack(),
              static_cast<uint32_t>(QZ_GerManager::calGerAttack(100, 1, 0)));
    // The move request names the position (1-9) as both ends.
    const testsupport::WireRequest* move = wire->lastSent(10409);
    ASSERT_NE(move, nullptr);
    EXPECT_EQ(testsupport::toHex(move->body), "02 02");
    EXPECT_EQ(order(), "2 1");
    EXPECT_EQ(messages(), "removeALLMessage");
}

struct StandupFailure {
    uint8_t code;
    // The complete list of prompts in order, one per line. The masks are removed first, even for a
    // code such as 9 that has no text.
    const char* prompts;
};

class StandupFailureTest : public LineupTest, public ::testing::WithParamInterface<StandupFailure> {};

TEST_P(StandupFailureTest, CodeShowsItsTextOrNothing) {
    deliver(wire->reply(10408).u8(GetParam().code));
    EXPECT_EQ(messages(), GetParam().prompts);
    EXPECT_TRUE(log.contains("SC_GER_STANDUP errorcode:" + std::to_string(GetParam().code)));
    // A refused stand-up must not send the move request that follows a successful one.
    EXPECT_EQ(wire->sentCount(10409), 0u);
}

INSTANTIATE_TEST_SUITE_P(Codes, StandupFailureTest,
                         ::testing::Values(StandupFailure{2, "removeALLMessage\ntoast(30000376)"},
                                           StandupFailure{3, "removeALLMessage\ntoast(30000377)"},
                                           StandupFailure{4, "removeALLMessage\ntoast(30000378)"},
                                           StandupFailure{9, "removeALLMessage"}));

// A body without the result byte ends the handling before the refresh and the sort.
TEST_F(LineupTest, Standup_WithoutResultDoesNothing) {
    deliver(wire->reply(10408));
    EXPECT_FALSE(log.contains("m_bIsRefresh"));
    EXPECT_EQ(order(), "1 2");
}

TEST_F(LineupTest, MovePos_SwapsWholeRecordsAndIgnoresFailuresAndBadPositions) {
    pos(0)->setGer(gers()->getGerDataByUID(1));
    pos(0)->setItem(1, item(70, 100, 1));
    team()->cs_ger_move_pos(1, 7);
    EXPECT_EQ(testsupport::toHex(wire->lastSent(10409)->body), "01 07");
    // Result 1, then both positions counted from 1. The items travel with the general because the
    // records are exchanged whole, and position 1 takes over the empty record of position 7.
    deliver(wire->reply(10410).u8(1).u8(1).u8(7));
    EXPECT_EQ(pos(0)->getGer(), nullptr);
    EXPECT_EQ(pos(6)->getGer()->getGerID(), 1u);
    EXPECT_EQ(pos(6)->getItem(1)->getItemUID(), 70u);
    deliver(wire->reply(10410).u8(0).u8(7).u8(1));
    // Even with result 1, position 10 is out of range and the reply is ignored, so general 1 stays
    // at index 6.
    deliver(wire->reply(10410).u8(1).u8(7).u8(10));
    EXPECT_EQ(pos(6)->getGer()->getGerID(), 1u);
    EXPECT_TRUE(log.contains("SC_GER_MOVE_POS errorcode:0"));
}

TEST_F(LineupTest, SpareView_TeamZeroOrThreeChangesNothingAfterRemovingTheMasks) {
    // Result 0, team 1, then the generals, the lieutenants and the fight power. Team, position and
    // slot count from 1 on the wire and are read back from 0: team 1 as 0, position 2 as 1 and
    // slot 6 as 5.
    deliver(wire->reply(17204).u8(0).u8(1).u16(1).u64(1).u8(2).u16(1).u64(2).u8(6).u64(777));
    ASSERT_NE(team()->getSpareTeam(0)->getGer(1), nullptr);
    // The first reply left prompts of its own; they are dropped so that only those of the two
    // refused teams are compared.
    QZ_Message::sharedQZ_Message()->clearCalls();
    for (uint8_t bad : {0, 3}) deliver(wire->reply(17204).u8(0).u8(bad).u16(1).u64(2).u8(1));
    EXPECT_EQ(messages(), "removeALLMessage\nremoveALLMessage");
    EXPECT_EQ(team()->getSpareTeam(0)->getGer(1)->getGerID(), 1u);
    EXPECT_EQ(team()->getSpareTeam(0)->getLieutenant(5)->getGerID(), 2u);
    EXPECT_EQ(team()->getSpareTeamFightPower(0), 777u);
    EXPECT_EQ(team()->getSpareTeamFightPower(2), 0u);
}

TEST_F(LineupTest, SpareView_FailureShowsItsToastAndEmptiesBothTeamsOnSuccess) {
    deliver(wire->reply(17204).u8(0).u8(2).u16(1).u64(1).u8(9).u16(0).u64(5));
    EXPECT_EQ(team()->getSpareTeam(1)->getGer(8)->getGerID(), 1u);
    deliver(wire->reply(17204).u8(1));
    EXPECT_TRUE(messages().find("toast(查看阵容失败)") != std::string::npos);
    // A success for team 1 empties both spare teams, so team 2 loses the general placed earlier.
    deliver(wire->reply(17204).u8(0).u8(1).u16(0).u16(0).u64(0));
    EXPECT_EQ(team()->getSpareTeam(1)->getGer(8), nullptr);
    wire->clearSent();
    // Both requests report true although nothing is put on the wire.
    EXPECT_TRUE(team()->cs_spare_view(1));
    EXPECT_TRUE(team()->cs_spare_save(2));
    EXPECT_TRUE(wire->sent().empty());
}

TEST_F(LineupTest, LimitsByLevelAndIndex) {
    // Pairs of role level and limit. The limit steps up at levels 5, 15 and 25, and a level below
    // 5, even a negative one, gives 3.
    const int levels[][2] = {{-3, 3}, {1, 3}, {4, 3}, {5, 4}, {14, 4}, {15, 5}, {24, 5}, {25, 6}, {90, 6}};
    for (auto& l : levels) EXPECT_EQ(team()->getLimitGerByLevel(l[0]), l[1]) << l[0];
    // Opening levels by index from 0. Index 6 and the negative index both give 99.
    const int opens[] = {1, 2, 5, 10, 20, 30, 99};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(team()->getLimitLevelByIndex(i), opens[i]);
    EXPECT_EQ(team()->getLimitLevelByIndex(-1), 99);
    QZ_RoleData::getInstance()->setLevel(16);
    EXPECT_EQ(team()->getLimitGer(), 5);
}

TEST_F(LineupTest, FightPowerSumsAllNinePositions) {
    EXPECT_EQ(team()->getFightPower(), 0u);
    gers()->getGerDataByUID(1)->setGerFightPower(100);
    gers()->getGerDataByUID(2)->setGerFightPower(23);
    pos(0)->setGer(gers()->getGerDataByUID(1));
    pos(8)->setGer(gers()->getGerDataByUID(2));
    EXPECT_EQ(team()->getFightPower(), 123u);
    char text[32];
    // The largest 64-bit value must print unsigned; signed formatting would give -1. Its 20 digits
    // and the terminator fit the buffer of 32.
    team()->formatFightPower(18446744073709551615ull, text);
    EXPECT_STREQ(text, "18446744073709551615");
}

TEST_F(LineupTest, TeamNoneShowsTheBoxOnlyWhenNoBattlePositionIsFilled) {
    // Index 7 is an assistant position and does not make a team; index 5, the last battle
    // position, does.
    pos(7)->setGer(gers()->getGerDataByUID(1));
    EXPECT_TRUE(team()->isTeamNone());
    EXPECT_TRUE(messages().find("confirm(30000400|30000399|30000369)") != std::string::npos);
    QZ_Message::sharedQZ_Message()->clearCalls();
    pos(5)->setGer(gers()->getGerDataByUID(2));
    EXPECT_FALSE(team()->isTeamNone());
    EXPECT_EQ(messages(), "");
}

TEST_F(LineupTest, SelectedGeneralFallsBackToTheFirstFilledBattlePosition) {
    // With no general on a battle position the result is the largest 64-bit value, so a caller
    // must test for it before using it as a uid.
    EXPECT_EQ(team()->getSelectGerID(), UINT64_MAX);
    EXPECT_TRUE(log.contains("Classes/Game/QZ_TeamData function:getSelectGerID line:2329"));
    pos(2)->setGer(gers()->getGerDataByUID(2));
    EXPECT_EQ(team()->getSelectGerID(), 2u);
    // The fallback also moves the current index to the position it found. Choosing the empty index
    // 4 afterwards is logged and leads back to general 2.
    EXPECT_EQ(team()->getCurIndex(), 2);
    team()->setCurIndex(4);
    EXPECT_EQ(team()->getSelectGerID(), 2u);
    EXPECT_TRUE(log.contains("choose no exist ger index:4"));
}

TEST_F(LineupTest, MembershipCountsPositionsAndLieutenantSlotsOneToSix) {
    GerData* a = gers()->getGerDataByUID(1);
    GerData* b = gers()->getGerDataByUID(2);
    // Index 6 lies past the six lieutenant slots that count as membership, although the look-up by
    // uid still finds the general there.
    li(6)->setGer(b);
    EXPECT_FALSE(team()->checkInTeam(b));
    EXPECT_EQ(team()->getLiPosByGerID(2), 6);
    li(5)->setGer(b);
    EXPECT_TRUE(team()->checkInTeam(b));
    pos(8)->setGer(a);
    EXPECT_TRUE(team()->checkInTeam(a));
    EXPECT_FALSE(team()->checkOnlyInSpareTeam(a));
    EXPECT_FALSE(team()->IsFindInTeam(11, false));  // position 9 is no battle position
    EXPECT_TRUE(team()->IsFindInTeam(404, false));  // no template: !flag
    EXPECT_FALSE(team()->IsFindInTeam(404, true));
}

TEST_F(LineupTest, RegistersItsNumbersAndDropsTheSpareSaveReply) {
    EXPECT_EQ(QZ_TeamData::replyNumbers().size(), 24u);
    deliver(wire->reply(17202).u8(0).u8(1));
    deliver(wire->reply(17211).u8(1).u8(2));
    EXPECT_EQ(messages(), "");
}

}  // namespace
}  // namespace teamtest
