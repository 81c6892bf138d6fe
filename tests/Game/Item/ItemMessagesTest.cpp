// The item protocol through the wire harness: bag lists, sale, use, enhance, compose, eat, daily.
#include "Game/Dungeon/QZ_EventManager.h"
#include "Game/Item/ItemFixture.h"
#include "Game/Item/ItemMessages.h"
#include "Game/UI/QZ_LayerWindowEx.h"

namespace itemtest {
namespace {

using namespace ItemMsg;

// Sorted, because the bag keeps its own order and the callers care only about which items are in
// it.
std::vector<uint64_t> bagUids(ItemManager* m) {
    std::vector<uint64_t> out;
    for (const ItemData* i : *m->itemDataArray) out.push_back(i->getItemUID());
    std::sort(out.begin(), out.end());
    return out;
}

// A screen that notes the store's messages.
class ListeningScreen : public QZ_LayerWindowEx {
public:
    // The screen is autoreleased, so a test that lets replies or frames pass has to retain it.
    static ListeningScreen* create() {
        auto* s = new ListeningScreen();
        return engine::autoreleasedIfInit(s, s->init());
    }
    void onMessage(uint32_t id, engine::Ref*) override { heard.push_back(id); }
    std::vector<uint32_t> heard;
};

class ItemMessagesTest : public ItemFixture {
protected:
    // A bag piece: pieceCount, pieceNo and items of template 3001 with the given uids.
    void bagPiece(uint16_t number, uint8_t count, uint8_t no, const std::vector<uint64_t>& uids, bool zip = false) {
        // Creating the manager registers its reply handlers, so it must exist before the frame is
        // pushed.
        items();
        testsupport::WireFrame f = wire().reply(number);
        f.u8(count).u8(no).u16(static_cast<uint16_t>(uids.size()));
        // One record is uid, template id, level, rank, count, rank time and experience, in this
        // order; kNew uses the same layout.
        for (uint64_t uid : uids) f.u64(uid).u16(3001).u8(0).u8(0).u16(1).u32(0).u16(0);
        if (zip) f.compressed();
        f.push();
        deliver();
    }
};

TEST_F(ItemMessagesTest, ManagerRegistersEveryReplyAndForgetsThemWhenDestroyed) {
    size_t before = SocketManager::getInstance()->registrationCount();
    items();
    EXPECT_EQ(SocketManager::getInstance()->registrationCount(), before + ItemManager::registeredNumbers().size());
    // A new reply handler changes this number, and the test has to follow.
    EXPECT_EQ(ItemManager::registeredNumbers().size(), 25u);
    ItemManager::destroyInstance();
    SocketManager::getInstance()->flush();
    EXPECT_EQ(SocketManager::getInstance()->registrationCount(), before);
}

TEST_F(ItemMessagesTest, BagPieces_PieceOneReplacesLaterPiecesAdd) {
    // Piece 1 of 2 clears the bag, piece 2 adds to it and may be compressed. kBagReply has the
    // same layout and the same rule: its piece 1 drops 1, 2 and 3.
    bagPiece(kBagPiece, 2, 1, {1, 2});
    bagPiece(kBagPiece, 2, 2, {3}, true);
    EXPECT_EQ(bagUids(items()), (std::vector<uint64_t>{1, 2, 3}));
    bagPiece(kBagPiece, 2, 3, {9});  // pieceNo above the count: nothing
    EXPECT_EQ(bagUids(items()), (std::vector<uint64_t>{1, 2, 3}));
    bagPiece(kBagReply, 1, 1, {4});
    EXPECT_EQ(bagUids(items()), (std::vector<uint64_t>{4}));
    EXPECT_EQ(items()->getLastNewItemID(), 4u);
    // This second list is cleared along with the bag, or it would still count the three earlier
    // items.
    EXPECT_EQ(items()->otherItemArray->count(), 1u);
}

TEST_F(ItemMessagesTest, BagPieceOneAfterTheEquipmentList_DropsTheWornItems) {
    // The worn item has count 0 and its holder's id. Piece 1 clears it too, so the equipment list
    // has to arrive after the bag list.
    giveWorn(10, 1001, 50, 1);
    EXPECT_EQ(item(10)->getItemNumber(), 0);
    EXPECT_EQ(item(10)->getItemGerID(), 50u);
    bagPiece(kBagPiece, 1, 1, {1});
    EXPECT_EQ(bagUids(items()), (std::vector<uint64_t>{1}));  // as the protocol has it
}

TEST_F(ItemMessagesTest, NewItems_CountNewEquipmentOfStarFourAndFive) {
    items();
    testsupport::WireFrame f = wire().reply(kNew);
    // Three records follow, each with level 1, rank 2, count 0, a rank time and 77 experience; the
    // checks on item 2 read these values back.
    f.u16(3);
    for (auto [uid, id] : std::vector<std::pair<uint64_t, uint16_t>>{{1, 1001}, {2, 1002}, {3, 1003}})
        f.u64(uid).u16(id).u8(1).u8(2).u16(0).u32(1700000000).u16(77);
    f.push();
    deliver();
    EXPECT_TRUE(logs.contains("QZ_AchievementManager::addTime 121 1"));
    EXPECT_TRUE(logs.contains("QZ_AchievementManager::addTime 122 1"));
    EXPECT_EQ(logs.count("QZ_AchievementManager::addTime"), 2);
    EXPECT_EQ(items()->getLastNewItemID(), 3u);
    EXPECT_EQ(item(2)->getItemLevel(), 1);
    EXPECT_EQ(item(2)->getItemRank(), 2);
    EXPECT_EQ(item(2)->getItemRankOverTim(), 1700000000u);
    EXPECT_EQ(item(2)->getExp(), 77);
}

TEST_F(ItemMessagesTest, CountUpdatesDeletionsAndRankUpdates) {
    giveItem(1, 3001, 5);
    giveItem(2, 3301, 5);
    giveItem(3, 1001, 1);
    // The frame holds pairs of uid and count. The count replaces the old one, so 5 becomes 0, and
    // the unknown uid 99 adds nothing.
    wire().reply(kUpdate).u16(2).u64(1).u16(0).u64(99).u16(4).push();
    deliver();
    EXPECT_EQ(item(1)->getItemNumber(), 0);  // kept at 0, in its list too
    EXPECT_EQ(items()->otherItemArray->count(), 2u);
    wire().reply(kDeleteNotify).u16(2).u64(2).u64(98).push();
    deliver();
    EXPECT_EQ(bagUids(items()), (std::vector<uint64_t>{1, 3}));
    // A copy of the pointers in bag order, taken before the rank changes, shows that the update
    // leaves the order alone.
    std::vector<engine::Ref*> order = items()->itemDataArray->data();
    wire().reply(kUpdateRank).u64(1).u8(30).u32(12345).push();
    deliver();
    EXPECT_EQ(item(1)->getItemRank(), 30);
    EXPECT_EQ(item(1)->getItemRankOverTim(), 12345u);
    EXPECT_EQ(items()->itemDataArray->data(), order);  // not sorted again
    wire().reply(kUpdateRank).u64(1).push();  // cut: the record keeps its values
    deliver();
    EXPECT_EQ(item(1)->getItemRank(), 30);
}

TEST_F(ItemMessagesTest, EmptySale_SendsNothingAndSaysSo) {
    items()->cs_item_sell();
    EXPECT_EQ(wire().sentCount(kSell), 0u);
    EXPECT_EQ(messages(), "removeALLMessage\ntoast(请选择出售的道具)");
}

TEST_F(ItemMessagesTest, Sale_SendsTheMarkedItemsAndAppliesTheReply) {
    writeTable("xml/description/config.xml", R"(<c><file path="item_sell_result.xml"/><file path="gameinfo.xml"/></c>)");
    writeTable("xml/description/item_sell_result.xml", R"(<t><r id="2" 汉语="不能出售"/></t>)");
    writeTable("xml/description/gameinfo.xml", R"(<t><r id="23" 汉语="提示"/></t>)");
    giveItem(1, 3001);
    giveItem(2, 1001);
    giveItem(3, 3301);
    item(3)->setReadyForSell(true);
    item(1)->setReadyForSell(true);
    items()->cs_item_sell();
    testsupport::WireFields f = wire().lastSent(kSell)->fields();
    EXPECT_EQ(f.u16(), 2);
    EXPECT_EQ(f.u64(), 3u);  // bag order: 3301 before 3001
    EXPECT_EQ(f.u64(), 1u);
    EXPECT_EQ(f.remaining(), 0u);
    // The reply names no uids, so the marks decide what it applies to. A failure clears them; item
    // 1 is then marked again, and the later success removes it alone while 3 stays.
    wire().reply(kSellReply).u8(2).push();
    deliver();
    EXPECT_FALSE(item(1)->getReadyForSell());
    EXPECT_NE(messages().find("confirm(提示|不能出售|确定)"), std::string::npos);
    item(1)->setReadyForSell(true);
    wire().reply(kSellReply).u8(1).push();
    deliver();
    EXPECT_EQ(bagUids(items()), (std::vector<uint64_t>{2, 3}));
}

TEST_F(ItemMessagesTest, Use_RemovesTheUsedCountOrShowsTheTip) {
    ListeningScreen* screen = ListeningScreen::create();
    // Holds the autoreleased screen until the test ends; it is unregistered before that, so the
    // manager is not left with a screen that is gone.
    engine::RetainScope keep(screen);
    items()->RegisterUi("bag", screen);
    giveItem(1, 3001, 5);
    items()->cs_item_use(1, 2);
    testsupport::WireFields f = wire().lastSent(kUse)->fields();
    EXPECT_EQ(f.u64(), 1u);
    EXPECT_EQ(f.u8(), 2);
    wire().reply(kUseReply).u8(1).u64(1).u8(2).push();
    deliver();
    EXPECT_EQ(item(1)->getItemNumber(), 3);
    EXPECT_EQ(screen->heard, (std::vector<uint32_t>{10618}));  // the open screens hear of it
    // This failure is just the code. It shows a box and sends the screens no message, so heard
    // stays at one entry.
    wire().reply(kUseReply).u8(4).push();
    deliver();
    EXPECT_NE(messages().find("confirm(||确定)"), std::string::npos);  // no tip rows here
    EXPECT_EQ(screen->heard.size(), 1u);
    items()->UnRegisterUi("bag");
}

TEST_F(ItemMessagesTest, Enhance_ListsTheGainsAndCountsProgress) {
    giveItem(1, 1001, 1, 3);
    items()->cs_item_reinforce(1, 50);
    testsupport::WireFields f = wire().lastSent(kReinforce)->fields();
    EXPECT_EQ(f.u64(), 1u);
    EXPECT_EQ(f.u64(), 50u);
    wire().reply(kReinforceReply).u8(1).u64(1).u16(5).push();
    deliver();
    EXPECT_EQ(items()->getEnhanceLevelList(), (std::vector<uint16_t>{2}));
    EXPECT_EQ(items()->getEnhanceItemUid(), 1u);
    EXPECT_EQ(item(1)->getItemLevel(), 5);
    EXPECT_TRUE(logs.contains("QZ_TaskManager::addTime type=12 amount=1"));
    EXPECT_TRUE(logs.contains("QZ_AchievementManager::addTime 124 1"));

    // Measured from level 5, the levels 6, 8 and 11 are gains of 1, 2 and 3. They replace the
    // earlier list {2}.
    wire().reply(kMaxReinforceReply).u8(1).u64(1).u16(3).u16(6).u16(8).u16(11).push();
    deliver();
    EXPECT_EQ(items()->getEnhanceLevelList(), (std::vector<uint16_t>{1, 2, 3}));
    EXPECT_EQ(item(1)->getItemLevel(), 11);

    // A failure also empties the gain list, so old gains are not left for a screen to play. Code 2
    // goes to the warning notice in this reply, while in kMaxReinforceReply it gives the box about
    // the full level.
    wire().reply(kReinforceReply).u8(2).push();
    deliver();
    EXPECT_TRUE(items()->getEnhanceLevelList().empty());
    EXPECT_TRUE(logs.contains("WarningManager::GoNoticeWarning subtype=0 type=0"));
    QZ_Message::sharedQZ_Message()->clearCalls();
    wire().reply(kReinforceReply).u8(3).push();
    wire().reply(kMaxReinforceReply).u8(2).push();
    deliver();
    EXPECT_EQ(messages(),
              "removeALLMessage\nconfirm(强化失败|银两不足|知道了)\nremoveALLMessage\nconfirm(强化失败|已满级|知道了)");
}

TEST_F(ItemMessagesTest, Compose_MissingPiecesArePaidInUniversalPiecesOfTheNextGrade) {
    giveItem(1, 4101, 7);
    giveItem(2, 21145, 5);
    giveItem(3, 4001, 7);
    giveItem(4, 21142, 4);
    items()->cs_item_compound(4101);
    EXPECT_EQ(wire().lastSent(kCompound)->fields().u16(), 4101);
    // One compose takes 10 pieces. With 7 held, 3 are missing: 21145 pays for 4101 and goes from 5
    // to 2, 21142 pays for 4001 and goes from 4 to 1. The piece stacks that run out leave the bag.
    wire().reply(kCompoundReply).u8(1).u16(4101).push();
    wire().reply(kCompoundReply).u8(1).u16(4001).push();
    deliver();
    EXPECT_EQ(item(1), nullptr);
    EXPECT_EQ(item(2)->getItemNumber(), 2);
    EXPECT_EQ(item(3), nullptr);
    EXPECT_EQ(item(4)->getItemNumber(), 1);
    EXPECT_NE(messages().find("removeALLMessage"), std::string::npos);
}

TEST_F(ItemMessagesTest, ComposeAll_TakesEveryMissingPiece) {
    giveItem(1, 4101, 100);
    giveItem(2, 21145, 500);
    // 40 composes at 10 pieces need 400. Of these, 100 are held and 300 come out of the 500. In 8
    // bits 300 would be 300 - 256 = 44 and leave 456.
    wire().reply(kCompoundAllReply).u8(1).u16(4101).u16(40).push();  // needs 400: 300 missing
    deliver();
    EXPECT_EQ(item(1), nullptr);
    EXPECT_EQ(item(2)->getItemNumber(), 200);  // not 300 cut to 44
}

TEST_F(ItemMessagesTest, Compose_EnoughPiecesAndFailures) {
    giveItem(1, 4101, 25);
    giveItem(2, 4102, 4);
    // With enough pieces only their own stack shrinks: 25 to 15, then to 5 with a compose-all of
    // count 1.
    wire().reply(kCompoundReply).u8(1).u16(4101).push();
    deliver();
    EXPECT_EQ(item(1)->getItemNumber(), 15);
    wire().reply(kCompoundAllReply).u8(1).u16(4101).u16(1).push();
    deliver();
    EXPECT_EQ(item(1)->getItemNumber(), 5);
    // Four pieces are too few and nothing can fill the gap, yet the reply says success: the stack
    // is used up and the shortage is shown as a toast.
    wire().reply(kCompoundReply).u8(1).u16(4102).push();  // star 1: no universal grade
    deliver();
    EXPECT_EQ(item(2), nullptr);
    EXPECT_NE(messages().find("toast(碎片不足)"), std::string::npos);
    wire().reply(kCompoundReply).u8(0).push();
    wire().reply(kCompoundAllReply).u8(0).push();
    deliver();
    EXPECT_NE(messages().find("toast(合成失败)"), std::string::npos);
    EXPECT_EQ(item(1)->getItemNumber(), 5);
}

class ItemEatTest : public ItemMessagesTest {
protected:
    // n foods of template 3001 with uids 1000 .. 1000 + n - 1, and the fed treasure 1.
    std::vector<uint64_t> feed(size_t n, uint16_t target = 2002) {
        giveItem(1, target, 1);
        std::vector<uint64_t> foods;
        // A record is 20 bytes, so 1500 make 30002 with the count; 4500 at once would be 90002,
        // past what 16 bits can count.
        for (size_t start = 0; start < n; start += 1500) {
            size_t end = std::min(n, start + 1500);
            testsupport::WireFrame f = wire().reply(kNew);
            f.u16(static_cast<uint16_t>(end - start));
            for (size_t i = start; i < end; ++i) {
                f.u64(1000 + i).u16(3001).u8(0).u8(0).u16(1).u32(0).u16(0);
                foods.push_back(1000 + i);
            }
            f.push();
        }
        deliver();
        return foods;
    }
    // The eat requests sent so far.
    void collect() { m_eats = wire().sent(kEat); }
    // The food count of eat request i.
    size_t batchSize(size_t i) const {
        testsupport::WireFields f = m_eats.at(i).fields();
        f.u64();
        f.u64();
        return f.u16();
    }
    std::vector<testsupport::WireRequest> m_eats;
};

TEST_F(ItemEatTest, LargeEat_GoesOutInBatchesOneAfterEachReply) {
    std::vector<uint64_t> foods = feed(4500);
    // 4500 foods split into 2000, 2000 and 500. Only the first goes out at once, and it stays in
    // the queue while its reply is awaited, hence three batches with one request sent.
    items()->cs_item_eat_ex(1, foods);
    collect();
    ASSERT_EQ(m_eats.size(), 1u);
    EXPECT_EQ(batchSize(0), 2000u);
    EXPECT_EQ(items()->getMultiEatArray().batches.size(), 3u);
    for (int reply = 0; reply < 3; ++reply) {
        // Code, fed uid, rank and experience. Each success removes its batch's foods and lets the
        // next batch go out.
        wire().reply(kEatReply).u8(1).u64(1).u8(static_cast<uint8_t>(reply + 1)).u16(100).push();
        deliver();
    }
    collect();
    ASSERT_EQ(m_eats.size(), 3u);
    EXPECT_EQ(batchSize(1), 2000u);
    EXPECT_EQ(batchSize(2), 500u);
    EXPECT_TRUE(items()->getMultiEatArray().empty());
    EXPECT_EQ(items()->itemDataArray->count(), 1u);  // every food gone, one split per reply
    EXPECT_EQ(item(1)->getItemRank(), 3);
    // The reply's experience replaces the old value: three replies of 100 leave 100.
    EXPECT_EQ(item(1)->getExp(), 100);
    EXPECT_EQ(logs.count("QZ_TaskManager::addTime type=18 amount=1"), 3);
    EXPECT_TRUE(logs.contains("cs_item_eat itemid=1, eatCount=2000"));
    EXPECT_TRUE(logs.contains("sc_item_eat multiEat=3"));
    testsupport::WireFields f = m_eats[2].fields();
    EXPECT_EQ(f.u64(), 1u);
    EXPECT_EQ(f.u64(), 0u);  // the fed item's holder
    EXPECT_EQ(f.u16(), 500u);
    // The third batch starts after 4000 foods, so its first uid is 1000 + 4000.
    EXPECT_EQ(f.u64(), 5000u);
}

TEST_F(ItemEatTest, FailedReply_DropsTheRestOfTheBatches) {
    std::vector<uint64_t> foods = feed(4500);
    items()->cs_item_eat_ex(1, foods);
    wire().reply(kEatReply).u8(1).u64(1).u8(1).u16(10).push();
    deliver();
    wire().reply(kEatReply).u8(4).u64(1).push();
    deliver();
    collect();
    EXPECT_EQ(m_eats.size(), 2u);
    EXPECT_TRUE(items()->getMultiEatArray().empty());
    // The bag held 4501 records and the first batch took 2000. The failed second batch keeps its
    // foods and the third is not sent, which leaves 2501.
    EXPECT_EQ(items()->itemDataArray->count(), 2501u);
    EXPECT_TRUE(logs.contains("sc_item_eat errcode:4, itemid=1， bRune=0"));
    EXPECT_NE(messages().find("confirm(精炼失败||知道了)"), std::string::npos);  // "10000103" has no text here
}

TEST_F(ItemEatTest, RuneEat_TextsAndNoTaskProgress) {
    std::vector<uint64_t> foods = feed(3, 3801);
    // Called directly, this sends one request and leaves the batch queue empty; a later success
    // still has to remove all three foods.
    items()->cs_item_eat(1, foods);
    EXPECT_EQ(wire().sentCount(kEat), 1u);
    EXPECT_TRUE(items()->getMultiEatArray().empty());
    wire().reply(kEatReply).u8(7).u64(1).push();
    deliver();
    EXPECT_NE(messages().find("confirm(精炼失败|精炼失败-含有五星材料，无法吞噬|知道了)"), std::string::npos);
    items()->cs_item_eat(1, foods);
    wire().reply(kEatReply).u8(1).u64(1).u8(2).u16(5).push();
    deliver();
    EXPECT_FALSE(logs.contains("QZ_TaskManager::addTime type=18"));
    EXPECT_EQ(items()->itemDataArray->count(), 1u);
    wire().reply(kEatReply).u8(9).u64(77).push();
    deliver();
    EXPECT_NE(messages().find("confirm(精炼失败|有已装备宝物|知道了)"), std::string::npos);
}

TEST_F(ItemMessagesTest, RequestLayouts) {
    ItemManager* m = items();
    m->cs_item_bag();
    m->cs_item_equip();
    EXPECT_EQ(wire().lastSent(kBag)->body.size(), 0u);
    EXPECT_EQ(wire().lastSent(kBag)->expected, 10602);
    EXPECT_EQ(wire().lastSent(kEquip)->expected, 10605);
    m->cs_item_up_equip(50, 2, 7, 60);
    testsupport::WireFields f = wire().lastSent(kUpEquip)->fields();
    EXPECT_EQ(f.u64(), 50u);
    EXPECT_EQ(f.u8(), 2);
    EXPECT_EQ(f.u64(), 7u);
    EXPECT_EQ(f.u64(), 60u);
    EXPECT_NE(messages().find("wait(15)"), std::string::npos);
    m->cs_item_down_equip(50, 3);
    f = wire().lastSent(kDownEquip)->fields();
    EXPECT_EQ(f.u64(), 50u);
    EXPECT_EQ(f.u8(), 3);
    m->cs_item_up_rank(1, 2, 3, 4);
    f = wire().lastSent(kUpRank)->fields();
    for (uint64_t expected : {1, 2, 3, 4}) EXPECT_EQ(f.u64(), expected);
    m->cs_item_compound_all(4001);
    EXPECT_EQ(wire().lastSent(kCompoundAll)->fields().u16(), 4001);
    m->cs_item_max_reinforce(5, 6);
    EXPECT_EQ(wire().lastSent(kMaxReinforce)->expected, 10623);
    m->cs_reinforcements_down_item(8);
    EXPECT_EQ(wire().lastSent(kReinforcementsDown)->fields().u8(), 8);
    EXPECT_TRUE(logs.contains("Send proto:10601"));
}

TEST_F(ItemMessagesTest, ReinforcementWearRequest_GoldenBytes) {
    items()->cs_reinforcements_up_item(0x0102030405060708ULL, 8, 7);
    const testsupport::WireRequest* r = wire().lastSent(kReinforcementsUp);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->check, 0);
    // 0x0011 is 17, the length of the whole frame, and 0x3BCC is 15308. In the body the second
    // argument, 8, stands before the uid and the third, 7, after it; the uid's bytes run from high
    // to low.
    EXPECT_EQ(testsupport::toHex(r->frame), "00 11 00 3B CC 00 00 08 01 02 03 04 05 06 07 08 07");
    EXPECT_EQ(r->expected, 15309);
    EXPECT_TRUE(logs.contains("cs_reinforcements_up_item itemUID=72623859790382856, formPos(7->8)"));
}

TEST_F(ItemMessagesTest, LevelUpPush_AsksForTheDailyList) {
    items();
    wire().reply(kRoleLevelUp).push();
    deliver();
    const testsupport::WireRequest* r = wire().lastSent(kDailyGetList);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->expected, 11002);
    // The daily list at the long-board level asks for that event's state.
    wire().reply(kDailyGetListReply).u16(1).u8(2).u8(3).u8(0).push();
    deliver();
    EXPECT_EQ(wire().sentCount(13403), 1u);
    // The event manager is a singleton, so it is destroyed to keep this test's state from later
    // ones.
    QZ_EventManager::destroyInstance();
}

}  // namespace
}  // namespace itemtest
