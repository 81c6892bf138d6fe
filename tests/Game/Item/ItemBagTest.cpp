// The bag: the split into per-kind lists, the sorts, counts, names, composes and local removals.
#include <algorithm>

#include "Common/SerBuffer.h"
#include "Game/Item/ItemFixture.h"
#include "engine/Sprite.h"

namespace itemtest {
namespace {

// Keeps the list's own order, so one comparison checks both which items a list holds and how it is
// sorted. Tests that care about membership alone sort the result first.
std::vector<uint64_t> uidsOf(const ItemArray* list) {
    std::vector<uint64_t> out;
    for (const ItemData* i : *list) out.push_back(i->getItemUID());
    return out;
}

bool holds(const ItemArray* list, uint64_t uid) {
    for (const ItemData* i : *list)
        if (i->getItemUID() == uid) return true;
    return false;
}

// Adds nothing to the fixture and only gives these tests their suite name; helpers such as
// giveItem, giveWorn, item and items are inherited.
class ItemBagTest : public ItemFixture {};

TEST_F(ItemBagTest, EachTypeCodeGoesToItsList) {
    struct Case {
        uint16_t id;
        ItemArray* ItemManager::*list;  // nullptr: in no list
    };
    const Case cases[] = {
        {1001, &ItemManager::equipArray1}, {1002, &ItemManager::equipArray2}, {1003, &ItemManager::equipArray3},
        {2001, &ItemManager::treasureArray}, {1801, &ItemManager::assisItemArray}, {3001, &ItemManager::otherItemArray},
        {2401, &ItemManager::otherItemArray}, {3701, &ItemManager::otherItemArray}, {3301, &ItemManager::otherItemArray},
        {4001, &ItemManager::gerPieceArray}, {4101, &ItemManager::equipPieceArray}, {3401, &ItemManager::preciousArray},
        {3501, &ItemManager::preciousPieceArray}, {3801, &ItemManager::runeArray}, {3601, nullptr},
        {21142, nullptr}, {21145, nullptr}, {9901, nullptr}, {7777, nullptr},
    };
    // Uids are counted up before use, so the 19 cases get 101 to 119. The second loop restarts at
    // 100 and must walk the cases in the same order to pair each uid with its case again.
    uint64_t uid = 100;
    for (const Case& c : cases) giveItem(++uid, c.id, 3);
    ItemManager* m = items();
    // equipArray and itemDataArray are left out because they overlap these lists; they get their
    // own checks below.
    ItemArray* ItemManager::*all[] = {
        &ItemManager::equipArray1, &ItemManager::equipArray2, &ItemManager::equipArray3, &ItemManager::treasureArray,
        &ItemManager::runeArray, &ItemManager::assisItemArray, &ItemManager::otherItemArray,
        &ItemManager::equipPieceArray, &ItemManager::gerPieceArray, &ItemManager::preciousArray,
        &ItemManager::preciousPieceArray};
    uid = 100;
    for (const Case& c : cases) {
        ++uid;
        // Comparing the two booleans checks presence and absence at once: the item must be in its
        // own list and missing from the other ten. With a null list no entry matches, so the item
        // must be missing from all eleven.
        for (auto list : all) EXPECT_EQ(holds(m->*list, uid), list == c.list) << "item " << c.id;
        // equipArray is the union of the three equipment lists, so an item of any of those ids
        // stands in two lists besides the bag.
        EXPECT_EQ(holds(m->equipArray, uid), c.id >= 1001 && c.id <= 1003) << "item " << c.id;
        EXPECT_TRUE(holds(m->itemDataArray, uid));
    }
    EXPECT_EQ(m->getItemEntityCount(21142), 3u);  // counted, in no list
    EXPECT_TRUE(logs.contains("error:unkown item type id:99"));
    EXPECT_TRUE(logs.contains("ID:7777 item not exist."));
    for (const ItemData* i : *m->itemDataArray)
        if (i->getItemID() == 21145) {
            EXPECT_EQ(i->getItemType(), ITEM_TYPE_OTHER);  // copied from the template
        }
}

TEST_F(ItemBagTest, OtherItemsShownFirst_StandInReverseBagOrderBeforeTheRest) {
    for (auto [uid, id] : std::vector<std::pair<uint64_t, uint16_t>>{{1, 2401}, {2, 3001}, {3, 3701}, {4, 25070}, {5, 3301}})
        giveItem(uid, id);
    ItemManager* m = items();
    ItemArray::SortScratch scratch;
    // Puts the bag in ascending uid order: the key falls as the uid rises, so a descending sort
    // starts with uid 1. The split has to be run again afterwards, since the lists follow the bag
    // order found at that moment.
    m->itemDataArray->sortDescending([](const ItemData* i) { return UINT64_MAX - i->getItemUID(); }, scratch);
    m->updateSubArray();
    // Traced through the bag order 1 to 5: 2401 gives {1}, 3001 is appended for {1, 2}, 3701 goes
    // to the front for {3, 1, 2}, 25070 goes to the front for {4, 3, 1, 2}, and 3301 is appended.
    EXPECT_EQ(uidsOf(m->otherItemArray), (std::vector<uint64_t>{4, 3, 1, 2, 5}));  // 25070, 37, 24, then appended
}

TEST_F(ItemBagTest, Counts_WithEquipCostableAndExchange) {
    giveWorn(1, 1001, 50, 1);
    giveWorn(2, 1001, 51, 1);
    giveItem(3, 1001, 5);
    // The plain count leaves out the two worn pieces; the count with equipment adds one for each,
    // 5 + 1 + 1.
    EXPECT_EQ(items()->getItemEntityCount(1001), 5u);
    EXPECT_EQ(items()->getItemEntityCountWithEquip(1001), 7u);

    // The numbers are powers of two, so a sum tells exactly which stacks were counted: 6 can only
    // be 2 + 4, and 30 is all four loose stacks.
    giveItem(10, 3001, 2);        // counts
    giveItem(11, 3001, 4, 9);     // level 9 counts
    giveItem(12, 3001, 8, 10);    // level 10 does not
    giveItem(13, 3001, 16, 0, 1);  // ranked does not
    giveWorn(14, 3001, 50, 7);    // held does not (and carries 0)
    EXPECT_EQ(items()->getItemEntityCostableCount(3001), 6u);
    EXPECT_EQ(items()->getItemEntityCount(3001), 30u);

    QZ_RoleData* role = QZ_RoleData::getInstance();
    role->setCoin(7);
    // Gold and bound gold each fit a signed 32-bit integer, but their sum of 4000000000 does not,
    // so the addition has to be done in a wider type.
    role->setGold(2000000000);
    role->setGoldBoune(2000000000);
    role->setReputation(9);
    EXPECT_EQ(items()->getItemEntityCountTrans(21100), 7);
    EXPECT_EQ(items()->getItemEntityCountTrans(21101), 4000000000LL);
    EXPECT_EQ(items()->getItemEntityCountTrans(21102), 9);
    // An id that is no currency falls back to the costable count, hence 6 and not the 30 of the
    // plain count.
    EXPECT_EQ(items()->getItemEntityCountTrans(3001), 6);

    // The numbers add up to 4, yet 5 is expected: a stack whose number is 0 still counts as one
    // item here, 1 + 1 + 3.
    giveItem(20, 3301, 0);
    giveItem(21, 3301, 1);
    giveItem(22, 3301, 3);
    EXPECT_EQ(items()->getItemNumForExchangeByType(3301), 5u);
}

TEST_F(ItemBagTest, LastStackWithEnoughPieces_AndComposeSource) {
    giveItem(1, 3001, 5, 2);
    giveItem(2, 3001, 2, 1);
    giveItem(3, 3001, 9, 0);
    ItemManager* m = items();  // bag order: level 2, 1, 0
    // Stacks 1 and 3 both hold at least 5, and the later one in bag order wins. Stacks are not
    // added together: the three hold 16, yet asking for 10 finds none and gives 0.
    EXPECT_EQ(m->getItemEntityUID(3001, 5), 3u);
    EXPECT_EQ(m->getItemEntityUID(3001, 6), 3u);
    EXPECT_EQ(m->getItemEntityUID(3001, 10), 0u);
    // The lookup runs backwards, from a product to the piece it is composed of. It serves generals
    // and equipment alike, and gives 0 for a product without a piece.
    EXPECT_EQ(m->getComposeCostItemID(5001), 4001);
    EXPECT_EQ(m->getComposeCostItemID(1001), 4101);
    EXPECT_EQ(m->getComposeCostItemID(1003), 0);
}

// The tens of the rank choose the prefix and the units become the suffix, which is dropped at
// zero: 25 gives the second prefix and +5, 10 the first prefix alone, 3 no prefix and +3.
TEST_F(ItemBagTest, DisplayNames_RankPrefixAndSuffix) {
    giveItem(1, 1001, 1, 0, 25);
    giveItem(2, 1001, 1, 0, 10);
    giveItem(3, 1001, 1, 0, 3);
    ItemManager* m = items();
    EXPECT_EQ(m->realName(1), "神·铁剑 +5");
    EXPECT_EQ(m->realName(2), "真·铁剑");
    EXPECT_EQ(m->realName(3), "铁剑 +3");
    EXPECT_EQ(m->realName(99), "");
    EXPECT_EQ(m->getItemNameByUid(3), "铁剑");
    // Four bytes are usable beside the terminator. In UTF-8 the first character takes three and
    // the dot after it two, so the dot does not fit and is dropped whole instead of being split.
    char small[5];
    m->realName(small, 1);
    EXPECT_STREQ(small, "神");  // cut at a character boundary
    char name[32];
    m->realNameByTypeID(name, 1002);
    EXPECT_STREQ(name, "铁甲");
    m->realNameByTypeID(name, 7777);
    EXPECT_STREQ(name, "");
    // 70000 does not fit the 16 bits of an item id; the lookup must give an empty name.
    EXPECT_EQ(m->getItemNameByTid(70000), "");
}

TEST_F(ItemBagTest, ComposeCounts_UseUniversalPiecesOfTheTargetStar) {
    // The target general has four stars, and that star decides which universal piece may fill up a
    // group, here 21142.
    writeTable("xml/general.xml", R"(<r><general gertypeid="5001" gestar="4"/></r>)");
    giveItem(1, 4001, 17);  // one group, 7 left, at most 3 universal
    giveItem(2, 4101, 16);  // one group, 6 left: below 10 - 3
    giveItem(3, 21142, 2);
    ItemManager* m = items();
    // The 7 pieces left over need 3 universal ones to make a group of 10. With 2 in the bag only
    // the full group counts; the third one given below raises the result to 2.
    EXPECT_EQ(m->getCanComposGerNumByType(item(1)), 1u);
    giveItem(4, 21142, 1);
    EXPECT_EQ(m->getCanComposGerNumByType(item(1)), 2u);
    EXPECT_EQ(m->getCanComposGerNum(), 2u);
    // Nine universal pieces do not help: the 6 left over would need 4, one more than a group may
    // take.
    giveItem(5, 21145, 9);
    EXPECT_EQ(m->getCanComposItemNumByType(item(2)), 1u);
    EXPECT_EQ(m->getCanComposItemNum(), 1u);
    EXPECT_EQ(m->getCanComposItemNumByType(nullptr), 0u);
}

TEST_F(ItemBagTest, ComposeCountWithoutGroupSize_IsZero) {
    // The row names no group size, so there is nothing to divide the 50 pieces by and the count
    // must come out as 0.
    writeTable("xml/item/item.xml", R"(<r><Item Id="4001" Type="20" Star="3"/></r>)");
    giveItem(1, 4001, 50);
    EXPECT_EQ(items()->getCanComposGerNumByType(item(1)), 0u);
}

TEST_F(ItemBagTest, TreasuresAGeneralMayWear_ShareNoTypeWithHisOtherTreasures) {
    standUp(0, 50);
    giveWorn(1, 2001, 50, 5);  // attribute 3
    giveWorn(2, 2003, 50, 6);  // attributes 3 and 5
    giveItem(3, 2002);          // attribute 4: allowed
    giveItem(4, 2003);          // attributes 3, 5: refused
    giveWorn(5, 2002, 60, 4);   // another general's: allowed
    // The holder set on an item and the slot in the line-up are separate records, so the test
    // fills both. Treasures 1 and 2 are missing from the results below because general 50 already
    // wears them.
    team()->m_pTeamPos[0].setItem(5, item(1));
    team()->m_pTeamPos[0].setItem(6, item(2));
    std::vector<uint64_t> got = uidsOf(items()->getCanEquipTreaArray(50, 4));
    // Sorting takes the order out of the comparison; only which treasures are offered matters.
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, (std::vector<uint64_t>{3, 5}));
    // For slot 6 the others are 4 (empty) and 5 (attribute 3): 2003 clashes.
    got = uidsOf(items()->getCanEquipTreaArray(50, 6));
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, (std::vector<uint64_t>{3, 5}));
    EXPECT_EQ(items()->getCanEquipTreaArray(77, 4)->count(), 5u);  // not in the line-up: every treasure not his
}

TEST_F(ItemBagTest, BagSort_HeldThenStarRankThenLevelThenId_AndHoleCountsCopied) {
    // The key is ten times the star plus the rank: a four-star 1001 with rank 10 reaches 50 and
    // ties with the five-star 1002. The tie falls through the equal levels to the id, and the
    // higher id stands first.
    giveItem(1, 1003);            // key 30
    giveWorn(2, 1001, 50, 1);     // held
    giveItem(3, 1002);            // key 50, id 1002
    giveItem(4, 1001, 1, 0, 10);  // key 50, id 1001
    giveItem(5, 1001, 1, 5);      // key 40, level 5
    giveItem(6, 1001, 1, 3);      // key 40, level 3
    EXPECT_EQ(uidsOf(items()->itemDataArray), (std::vector<uint64_t>{2, 3, 4, 5, 6, 1}));
    EXPECT_EQ(item(5)->getMaxHoleNum(), 3);
    EXPECT_EQ(item(3)->getMaxHoleNum(), 0);
    EXPECT_TRUE(logs.contains("sort list_num=6"));
}

// The treasure order's own step (of two star-5 treasures the one without ranks first) compares
// only star-5 pairs, so with the key in between it would loop: unranked 50 < ranked 59 by the
// step, 59 < a star-4 55 and 55 < 50 by the key. The order used is total: after the held ones,
// every star-5 treasure without ranks, then the key, level and id. The result is the same
// whatever order the bag held them in.
TEST_F(ItemBagTest, TreasureSort_IsOneTotalOrderWithStarFiveTreasuresWithoutRanksFirst) {
    const uint64_t unranked = 3, ranked = 1, starFour = 2;
    std::vector<uint64_t> given = {ranked, starFour, unranked};
    // next_permutation reaches all six orders only when it starts from the ascending one.
    std::sort(given.begin(), given.end());
    do {
        // The bag is emptied so that the same three uids can be given again in the next order.
        items()->itemDataArray->removeAllObjects();
        for (uint64_t uid : given) {
            if (uid == ranked) giveItem(ranked, 2002, 1, 0, 9);      // star 5, key 59
            if (uid == starFour) giveItem(starFour, 2003, 1, 0, 5);  // star 4, key 45 + 10
            if (uid == unranked) giveItem(unranked, 2001);           // star 5, no ranks, key 50
        }
        // Has to come before the sort below, which reads the rank to build the key: 4 * 10 + 15 =
        // 55.
        item(starFour)->setItemRank(15);  // key 55, between the two star-5 keys
        items()->sortTreasureArray();
        EXPECT_EQ(uidsOf(items()->treasureArray), (std::vector<uint64_t>{unranked, ranked, starFour}));
    } while (std::next_permutation(given.begin(), given.end()));
    items()->sortItemDataArray();  // the bag order has no such step
    // By key alone: 59, 55, 50. The unranked treasure that led the treasure list comes last here.
    EXPECT_EQ(uidsOf(items()->itemDataArray), (std::vector<uint64_t>{ranked, starFour, unranked}));
    giveItem(10, 3801, 1, 0, 2);
    giveItem(11, 3802, 1, 0, 1);
    items()->sortRuneArray();
    // Rank alone does not decide: the rune with rank 1 stands before the one with rank 2.
    EXPECT_EQ(uidsOf(items()->runeArray), (std::vector<uint64_t>{11, 10}));
    EXPECT_TRUE(logs.contains("sort treasure_num=3"));
    EXPECT_TRUE(logs.contains("sort rune_num=2"));
}

TEST_F(ItemBagTest, Removals_KeepWideCounts) {
    giveItem(1, 3001, 500);
    giveItem(2, 3301, 256);
    ItemManager* m = items();
    // 300 does not fit a byte. Cut to eight bits it would be 44 and leave 456 instead of 200.
    m->removeItem(1, 300);
    EXPECT_EQ(item(1)->getItemNumber(), 200);
    m->removeItem(2, 256);  // 256 is not cut to 0
    EXPECT_EQ(item(2), nullptr);
    m->removeItem(99, 1);  // nothing to remove: only the split
    EXPECT_EQ(m->itemDataArray->count(), 1u);
    // Takes the whole stack, whatever its number, and splits the bag again, so the per-kind list
    // empties along with it.
    m->removeItemByUID(1);
    EXPECT_TRUE(m->itemDataArray->empty());
    EXPECT_TRUE(m->otherItemArray->empty());
}

TEST_F(ItemBagTest, RemoveByTemplete_TakesFromTheFirstStackOnly) {
    giveItem(1, 3001, 200, 1);  // first in bag order (higher level)
    giveItem(2, 3001, 500, 0);
    // The first stack holds 200, fewer than the 300 asked for. It goes completely, and the missing
    // 100 are not taken from the second stack.
    items()->removeItemByTypeID(3001, 300);
    EXPECT_EQ(item(1), nullptr);
    EXPECT_EQ(item(2)->getItemNumber(), 500);
    items()->removeItemByTypeID(3001, 100);
    EXPECT_EQ(item(2)->getItemNumber(), 400);
    items()->removeItemByTypeID(7777, 1);
    EXPECT_EQ(items()->itemDataArray->count(), 1u);
}

TEST_F(ItemBagTest, BatchRemovalAndSaleMarks) {
    giveItem(1, 3001, 10);
    giveItem(2, 3301, 5);
    giveItem(3, 3401, 1);
    ItemManager* m = items();
    // The flat list is read as pairs of uid and number: (1, 4), (2, 600), (99, 1). Taking 600 from
    // a stack of 5 removes it without wrapping below zero, and the unknown uid 99 is skipped.
    m->removeItemBatch({1, 4, 2, 600, 99, 1, 3});
    EXPECT_EQ(item(1)->getItemNumber(), 6);
    EXPECT_EQ(item(2), nullptr);
    EXPECT_NE(item(3), nullptr);  // the trailing odd entry is ignored
    item(1)->setReadyForSell(true);
    // Removal after a sale takes the marked items, so item 1 survives it below because its mark
    // was cleared here.
    m->clearItemForSell();
    EXPECT_FALSE(item(1)->getReadyForSell());
    item(3)->setReadyForSell(true);
    m->removeItemAfterSell();
    EXPECT_EQ(uidsOf(m->itemDataArray), (std::vector<uint64_t>{1}));
    EXPECT_TRUE(m->preciousArray->empty());
}

TEST_F(ItemBagTest, RewardViews_CurrenciesItemsAndGenerals) {
    SerBuffer b;
    for (uint8_t kind = 1; kind <= 5; ++kind) {
        // An entry is one byte of kind and a 32-bit value. For kinds 1 to 5 the value is the
        // amount and the kind gives the item id, 21099 + kind, so kind 1 becomes 21100.
        b.WriteUINT8(kind);
        b.WriteUINT32(1000u + kind);
    }
    b.WriteUINT8(6);
    b.WriteUINT32(1001u << 16 | 7);
    b.WriteUINT8(7);
    // Kinds 6 and 7 share one packing, the id in the high and the number in the low 16 bits; the
    // kind tells an item (type 1) from a general (type 2).
    b.WriteUINT32(5001u << 16 | 2);
    for (uint8_t kind = 1; kind <= 5; ++kind) {
        RewardTempleteValue* v = ItemManager::read_p_reward_view(&b);
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->getType(), 1);
        EXPECT_EQ(v->getValueID(), 21099 + kind);
        EXPECT_EQ(v->getNumber(), 1000u + kind);
    }
    RewardTempleteValue* itemView = ItemManager::read_p_reward_view(&b);
    EXPECT_EQ(itemView->getType(), 1);
    EXPECT_EQ(itemView->getValueID(), 1001);  // the id is the high half
    EXPECT_EQ(itemView->getNumber(), 7u);
    RewardTempleteValue* gerView = ItemManager::read_p_reward_view(&b);
    EXPECT_EQ(gerView->getType(), 2);
    EXPECT_EQ(gerView->getValueID(), 5001);
    EXPECT_EQ(gerView->getNumber(), 2u);
    EXPECT_EQ(ItemManager::read_p_reward_view(&b), nullptr);  // nothing left: kind 0
    EXPECT_TRUE(logs.contains("unkown reward type:0"));
}

TEST_F(ItemBagTest, RewardViewList_EndsAtAnUnknownKind) {
    SerBuffer b;
    b.WriteUINT8(1);
    b.WriteUINT32(5);
    b.WriteUINT8(9);  // unknown: its length is not known
    b.WriteUINT32(0);
    b.WriteUINT8(2);
    b.WriteUINT32(6);
    std::vector<RewardTempleteValue*> views;
    // Three entries are asked for, but reading stops at kind 9, since the start of the next entry
    // cannot be found. The kind 2 entry behind it is never reached, and the return value is the
    // number of views added.
    EXPECT_EQ(ItemManager::read_p_reward_view_list(&b, 3, views), 1u);
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ(views[0]->getNumber(), 5u);
    EXPECT_TRUE(logs.contains("unkown reward type:9"));
    // Kind 6 needs four bytes and two are there. The half that arrived is not used as an id; a
    // view still comes back, with id 0.
    SerBuffer cut;
    cut.WriteUINT8(6);
    cut.WriteUINT16(1001);
    RewardTempleteValue* v = ItemManager::read_p_reward_view(&cut);
    EXPECT_EQ(v->getValueID(), 0);  // a cut value reads as zeros
    EXPECT_EQ(RewardTempleteValue::create()->setType(2)->setValueID(3)->setNumber(4)->getNumber(), 4u);
}

TEST_F(ItemBagTest, SpriteFrames_MissingFrameIsLogged) {
    ItemManager* m = items();
    m->setSpriteFrame(nullptr, "a.png");
    engine::Sprite* sprite = engine::Sprite::create();
    m->setSpriteFrame(sprite, "");
    // A null sprite and an empty name are passed over silently. This is checked before the missing
    // frame is asked for, because the log keeps earlier lines and would then contain the message.
    EXPECT_FALSE(logs.contains("ItemManager::setSpriteFrame NULL frame"));
    m->setSpriteFrame(sprite, "nothing.png");
    EXPECT_TRUE(logs.contains("ItemManager::setSpriteFrame NULL frame (nothing.png)"));
}

}  // namespace
}  // namespace itemtest
