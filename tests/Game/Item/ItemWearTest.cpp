// Replies that move items on and off the line-up: wear, take off, rank-up, replacement, treasure
// forge and the reinforcement positions.
#include "Game/Item/ItemFixture.h"
#include "Game/Item/ItemMessages.h"

namespace itemtest {
namespace {

using namespace ItemMsg;

// Injects server replies and then checks both records of a worn piece: holder and slot on the item
// itself, and the pointer kept by the line-up general or lieutenant. The two must agree after each
// move.
class ItemWearTest : public ItemFixture {
protected:
    // Sends the success form of the reply, whose first byte is 1, and waits until it is handled.
    // wear(50, 1, 2) puts item 2 into slot 1 of general 50.
    void wear(uint64_t gerUID, uint8_t pos, uint64_t itemUID) {
        wire().reply(kUpEquipReply).u8(1).u64(gerUID).u8(pos).u64(itemUID).push();
        deliver();
    }
    // A worn piece recorded on the line-up too.
    void wornInTeam(uint64_t uid, uint16_t id, uint8_t teamPos, uint64_t gerUID, uint8_t slot) {
        // giveWorn is followed by setItem because the holder on the item and the pointer on the
        // team position are separate; a test that checks the clearing of both needs both filled.
        giveWorn(uid, id, gerUID, slot);
        team()->m_pTeamPos[teamPos].setItem(slot, item(uid));
    }
};

TEST_F(ItemWearTest, Wear_OnALineUpGeneral_ReplacesHisPiece) {
    standUp(0, 50);
    wornInTeam(1, 1001, 0, 50, 1);
    giveItem(2, 1001);
    wear(50, 1, 2);
    // The replaced piece stays in the bag and loses holder and slot together.
    EXPECT_EQ(item(1)->getItemGerID(), 0u);
    EXPECT_EQ(item(1)->getItemPos(), 0);
    EXPECT_EQ(item(2)->getItemGerID(), 50u);
    EXPECT_EQ(item(2)->getItemPos(), 1);
    EXPECT_EQ(team()->m_pTeamPos[0].getItem(1), item(2));
    EXPECT_EQ(items()->itemDataArray->front(), item(2));  // held items sort first
    EXPECT_NE(messages().find("removeALLMessage"), std::string::npos);
}

TEST_F(ItemWearTest, Wear_TakesThePieceOffItsOtherHolderFirst) {
    standUp(0, 50);
    standUp(1, 60);
    wornInTeam(3, 1002, 1, 60, 2);
    lieutenant(4, 70);
    giveWorn(4, 1003, 70, 3);
    // A lieutenant keeps his pieces behind one setter per slot rather than in an indexed position,
    // so slot 3 is recorded through setEquip3.
    team()->m_pLieutenantArray[4]->setEquip3(item(4));
    // Item 3 moves from general 60 to general 50 by one reply; the old holder is not named in it
    // and has to be found from the item.
    wear(50, 2, 3);
    EXPECT_EQ(team()->m_pTeamPos[1].getItem(2), nullptr);
    EXPECT_EQ(team()->m_pTeamPos[0].getItem(2), item(3));
    wear(50, 3, 4);  // from a lieutenant
    EXPECT_EQ(team()->m_pLieutenantArray[4]->getEquip3(), nullptr);
    EXPECT_EQ(team()->m_pTeamPos[0].getItem(3), item(4));
    EXPECT_EQ(item(4)->getItemGerID(), 50u);
}

TEST_F(ItemWearTest, Wear_OnALieutenant_AndFailure) {
    lieutenant(2, 70);
    giveItem(5, 1003);
    wear(70, 3, 5);
    EXPECT_EQ(team()->m_pLieutenantArray[2]->getEquip3(), item(5));
    EXPECT_EQ(item(5)->getItemGerID(), 70u);
    // A failure consists of the result byte alone, with no general, slot or item after it.
    wire().reply(kUpEquipReply).u8(3).push();
    deliver();
    EXPECT_TRUE(logs.contains("sc_item_up_equip failed. errcode:3"));
}

TEST_F(ItemWearTest, TakeOff_ClearsHolderAndSlot) {
    giveWorn(1, 1001, 50, 1);
    giveWorn(2, 1002, 50, 2);
    // The reply names general 50 and slot 2 but no item uid. Item 2 is matched by that pair, while
    // item 1 in slot 1 of the same general must stay on.
    wire().reply(kDownEquipReply).u8(1).u64(50).u8(2).push();
    deliver();
    EXPECT_EQ(item(2)->getItemGerID(), 0u);
    EXPECT_EQ(item(2)->getItemPos(), 0);
    EXPECT_EQ(item(1)->getItemGerID(), 50u);
    EXPECT_TRUE(logs.contains("sc_item_down_equip gerUID=50, itemPos=2"));
    wire().reply(kDownEquipReply).u8(2).push();
    deliver();
    EXPECT_TRUE(logs.contains("sc_item_down_equip errcode:2"));
}

TEST_F(ItemWearTest, RankUp_RaisesTheItemAndConsumesTheFood) {
    standUp(0, 50);
    giveItem(1, 1001, 1, 3, 2);
    wornInTeam(2, 1001, 0, 50, 2);
    // The arguments are the item, the food, the item's holder and the food's holder. Here the item
    // lies unworn in the bag (0) and the food is worn by general 50.
    items()->cs_item_up_rank(1, 2, 0, 50);
    // The reply carries result 1, item 1, food 2, then the new level 4 and rank 3.
    wire().reply(kUpRankReply).u8(1).u64(1).u64(2).u8(4).u8(3).push();
    deliver();
    EXPECT_EQ(item(1)->getItemLevel(), 4);
    EXPECT_EQ(item(1)->getItemRank(), 3);
    EXPECT_EQ(item(2), nullptr);
    // The food was worn, so its line-up slot must be emptied too, or the team would point to an
    // item that has left the bag.
    EXPECT_EQ(team()->m_pTeamPos[0].getItem(2), nullptr);
    EXPECT_TRUE(logs.contains("道具升品成功"));
}

TEST_F(ItemWearTest, RankUpFailure_TextsByResult) {
    // Item 1 has rank 3 and item 2 rank 9. The same result 2 therefore gives two texts: 9 - 3 = 6
    // ranks still to go for the first, and already full for the second.
    giveItem(1, 1001, 1, 0, 3);
    giveItem(2, 1001, 1, 0, 9);
    wire().reply(kUpRankReply).u8(2).u64(1).u64(0).push();
    wire().reply(kUpRankReply).u8(2).u64(2).u64(0).push();
    wire().reply(kUpRankReply).u8(5).u64(1).u64(0).push();
    wire().reply(kUpRankReply).u8(10).u64(1).u64(0).push();
    wire().reply(kUpRankReply).u8(20).u64(1).u64(0).push();
    deliver();
    // Five replies leave four pairs of calls: result 20 has no text of its own and shows up in the
    // log alone.
    EXPECT_EQ(messages(),
              "removeALLMessage\nconfirm(|还差6品|知道了)\nremoveALLMessage\nconfirm(|已满品|知道了)\n"
              "removeALLMessage\nconfirm(|材料不足|知道了)\nremoveALLMessage\nconfirm(|等级不足|知道了)");
    EXPECT_TRUE(logs.contains("equip quality : 6"));
    EXPECT_TRUE(logs.contains("sc_item_up_rank errcode:20"));
}

TEST_F(ItemWearTest, RankUpForgeResult_IsPutWhereTheItemWas) {
    standUp(3, 50);
    wornInTeam(1, 1001, 3, 50, 1);
    // The request passes the holder, 50, but no slot; slot 1 is taken from the worn item and
    // remembered until the reply.
    items()->cs_item_up_rank(1, 0, 50, 0);
    EXPECT_EQ(items()->getItemForgeGerID(), 50u);
    EXPECT_EQ(items()->getItemForgePos(), 1);
    giveItem(9, 1002);  // the forge result arrives as a new item
    // Result 12 carries no uids, so holder and slot come from what the request remembered. The new
    // item must already be in the bag when this reply is handled.
    wire().reply(kUpRankReply).u8(12).push();
    deliver();
    EXPECT_EQ(item(9)->getItemGerID(), 50u);
    EXPECT_EQ(item(9)->getItemPos(), 1);
    EXPECT_EQ(team()->m_pTeamPos[3].getItem(1), item(9));
    wire().reply(kUpRankReply).u8(13).push();
    deliver();
    EXPECT_TRUE(logs.contains("援军道具强化成功"));
}

TEST_F(ItemWearTest, Replacement_OnALineUpGeneral) {
    standUp(0, 50);
    wornInTeam(1, 1001, 0, 50, 2);
    giveItem(2, 1002);
    // This message has no result byte: it is the old uid followed by the new one. The old item is
    // removed and the new one inherits its holder and slot.
    wire().reply(kUpRank2).u64(1).u64(2).push();
    deliver();
    EXPECT_EQ(item(1), nullptr);
    EXPECT_EQ(item(2)->getItemGerID(), 50u);
    EXPECT_EQ(item(2)->getItemPos(), 2);
    EXPECT_EQ(team()->m_pTeamPos[0].getItem(2), item(2));
}

TEST_F(ItemWearTest, Replacement_OnALieutenant_GetsTheOldItemsSlot) {
    lieutenant(1, 70);
    giveWorn(1, 1002, 70, 2);
    team()->m_pLieutenantArray[1]->setEquip2(item(1));
    giveItem(2, 1002);
    // The same message as for a line-up general; the holder uid, 70, decides that the lieutenant's
    // slot 2 is filled instead.
    wire().reply(kUpRank2).u64(1).u64(2).push();
    deliver();
    EXPECT_EQ(item(1), nullptr);
    EXPECT_EQ(item(2)->getItemGerID(), 70u);
    EXPECT_EQ(item(2)->getItemPos(), 2);
    EXPECT_EQ(team()->m_pLieutenantArray[1]->getEquip2(), item(2));
}

TEST_F(ItemWearTest, Replacement_OfAnItemNotInTheBag_UsesTheForgeHolderAndSlot) {
    lieutenant(0, 70);
    giveWorn(1, 1003, 70, 3);
    items()->cs_item_up_rank(1, 0, 70, 0);
    // With the old item gone, its holder and slot can no longer be read from the bag. What is left
    // is the pair remembered by the request, 70 and 3.
    items()->removeItemByUID(1);
    giveItem(2, 1003);
    wire().reply(kUpRank2).u64(1).u64(2).push();
    deliver();
    EXPECT_EQ(item(2)->getItemGerID(), 70u);
    EXPECT_EQ(item(2)->getItemPos(), 3);
    EXPECT_EQ(team()->m_pLieutenantArray[0]->getEquip3(), item(2));
    wire().reply(kUpRank2).u64(1).u64(99).push();  // the new item is unknown: nothing changes
    deliver();
    EXPECT_TRUE(logs.contains("sc_item_up_rank2 new item 99 not in the bag"));
}

TEST_F(ItemWearTest, TreasureForge_PutsTheNewTreasureInTheRememberedSlot) {
    standUp(2, 50);
    wornInTeam(1, 2002, 2, 50, 5);
    // Item 1 sits in slot 5, which the request does not send. It sends three 8-byte values in the
    // order of the arguments and keeps the slot on the client.
    items()->cs_item_treaUpRank(1, 50, 7);
    testsupport::WireFields f = wire().lastSent(kTreaUpRank)->fields();
    EXPECT_EQ(f.u64(), 1u);
    EXPECT_EQ(f.u64(), 50u);
    EXPECT_EQ(f.u64(), 7u);
    giveItem(3, 2002);
    // Result 0 places nothing, yet it does not forget the slot: the success reply below still
    // finds general 50 and slot 5 without another request.
    wire().reply(kTreaUpRankReply).u8(0).u64(3).u32(0).push();
    deliver();
    EXPECT_EQ(item(3)->getItemGerID(), 0u);
    wire().reply(kTreaUpRankReply).u8(1).u64(3).u32(0).push();
    deliver();
    EXPECT_EQ(item(3)->getItemGerID(), 50u);
    EXPECT_EQ(item(3)->getItemPos(), 5);
    EXPECT_EQ(team()->m_pTeamPos[2].getItem(5), item(3));
}

TEST_F(ItemWearTest, ReinforcementWear_MovesTheItemBetweenPositions) {
    giveItem(1, 1801);
    giveItem(2, 1801);
    GerAssisPosData* slots = team()->m_pAssisPos;
    // Position p is stored at index p - 7, so positions 7 and 8 are slots[0] and slots[1]. For
    // these items the holder field contains the position number, not a general's uid.
    slots[0].setItemUID(1);  // item 1 recorded at 7
    slots[1].setItemUID(2);  // item 2 at 8
    item(2)->setItemGerID(8);
    item(1)->setItemGerID(7);
    // Success is 0 here, unlike the 1 of the wear reply. Item 1 goes to position 8, which must
    // free its old position 7 and also release item 2.
    wire().reply(kReinforcementsUpReply).u8(0).u8(8).u64(1).push();
    deliver();
    EXPECT_EQ(item(2)->getItemGerID(), 0u);
    EXPECT_EQ(item(1)->getItemGerID(), 8u);
    EXPECT_EQ(slots[0].getItemUID(), 0u);
    EXPECT_EQ(slots[1].getItemUID(), 1u);
    EXPECT_TRUE(logs.contains("item 2 remove from pos 8"));
    EXPECT_TRUE(logs.contains("add item at pos 8, old item is 2"));
    // The take-off reply has the position first and the result second, the reverse of the reply
    // above.
    wire().reply(kReinforcementsDownReply).u8(8).u8(0).push();
    deliver();
    EXPECT_EQ(slots[1].getItemUID(), 0u);
    wire().reply(kReinforcementsDownReply).u8(8).u8(1).push();
    deliver();
    EXPECT_TRUE(logs.contains("sc_reinforcements_down_item errcode:1"));
}

TEST_F(ItemWearTest, ReinforcementWearFailures_ShowTheirToasts) {
    // Creates the item manager before the replies are pushed; nothing else in this test would
    // touch it.
    items();
    wire().reply(kReinforcementsUpReply).u8(1).push();
    wire().reply(kReinforcementsUpReply).u8(3).push();
    // 9 is a result without a text of its own: it gets the general toast, and the number appears
    // in the log.
    wire().reply(kReinforcementsUpReply).u8(9).push();
    deliver();
    EXPECT_EQ(messages(), "toast(位置非法)\ntoast(不能装在此位置)\ntoast(未知错误)");
    EXPECT_TRUE(logs.contains("援军道具装备位置非法"));
    EXPECT_TRUE(logs.contains("该援军道具不能装在此位置"));
    EXPECT_TRUE(logs.contains("装备援军装备未知错误 (9)"));
}

}  // namespace
}  // namespace itemtest
