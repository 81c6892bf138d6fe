// The smelter and workshop data: the table reader, the queries, the request bodies and the
// replies, with the energy and stock arithmetic kept in range and one draw per production.
#include "Common/SocketClient.h"
#include "Game/Item/FactoryMessages.h"
#include "Game/Item/ItemFixture.h"
#include "Game/Item/QZ_DataSmeltManager.h"
#include "engine/Array.h"

namespace itemtest {
namespace {

using namespace SmeltMsg;

// Drives the QZ_DataSmeltManager singleton with a written XML table and hand-built wire replies,
// then reads its lists, slots, stocks and energy back. The first smelt() call in a test creates
// the manager, replies are queued with wire() and take effect in deliver(). The table has to be in
// place before that first call. Workshop positions are 1-based in requests and replies but 0-based
// in getWorkshopSlot, so position 2 is slot 1. Stocks and slots carry over from one reply to the
// next inside a test, so its steps depend on their order.
const char* const kSmeltTable = R"(<smelt>
<SmeltItemList>
  <SmeltItem id="1001" needlevel="1" needEnergy="4" mineral="1" wood="0" adhesive="0"/>
  <SmeltItem id="1002" needlevel="2" needEnergy="-5"/>
  <SmeltItem needlevel="1" id="1003" needEnergy="7"/>
  <Other id="9"/>
  <SmeltItem/>
</SmeltItemList>
<FactoryItemList>
  <FactoryItem id="301" needlevel="1" needtime="60" mineral="9" wood="2" adhesive="1"/>
  <FactoryItem id="302" needlevel="2" needtime="60"/>
  <FactoryItem id="303" needlevel="3" needtime="60"/>
  <FactoryItem id="304" needlevel="4" needtime="60"/>
</FactoryItemList>
<SmeltLevelInfo>
  <SmeltLevel level="1" needtime="100" mineral="5" wood="5" adhesive="5" maxEnery="50"/>
  <SmeltLevel level="2" needtime="200" maxEnery="80"/>
</SmeltLevelInfo>
<FactoryLevelInfo>
  <FactoryLevel level="1" needtime="300" mineral="1" wood="1" adhesive="1"/>
</FactoryLevelInfo>
</smelt>)";

class SmeltDataTest : public ItemFixture {
protected:
    void SetUp() override {
        ItemFixture::SetUp();
        writeTable("xml/smelt.xml", kSmeltTable);
        items();
    }
    void TearDown() override {
        // The manager would outlive the test otherwise, and the next one would start with these
        // slots, stocks and energy and with a table it did not write.
        QZ_DataSmeltManager::destroyInstance();
        ItemFixture::TearDown();
    }
    QZ_DataSmeltManager* smelt() { return QZ_DataSmeltManager::getInstance(); }
    // Wire order is upgrade start, level, energy, energy time. smelt() comes first so that the
    // manager exists when the reply is delivered.
    void smelterInfo(uint8_t level, uint16_t energy) {
        smelt();
        wire().reply(kSmelterInfoReply).u64(0).u8(level).u16(energy).u64(0).push();
        deliver();
    }
    void money(uint64_t mineral, uint64_t wood, uint64_t adhesive) {
        smelt();
        wire().reply(kMoneyInfoReply).u64(mineral).u64(wood).u64(adhesive).push();
        deliver();
    }
    template <class Row>
    static std::vector<uint16_t> ids(engine::Array* list) {
        std::vector<uint16_t> out;
        for (engine::Ref* r : *list) out.push_back(static_cast<Row*>(r)->getItemTypeID());
        return out;
    }
};

TEST_F(SmeltDataTest, Table_RowsInOrderAndOutOfOrderAttributesReadOnlyWhereTheyMatch) {
    QZ_DataSmeltManager* s = smelt();
    SmeltItem* outOfOrder = s->getSmeltItemByItemTypeID(0);  // "id" came second: never read
    ASSERT_NE(outOfOrder, nullptr);
    // Level 1 is read but energy 7 is not. That fits a reader that tries the expected names in
    // turn against the current attribute: needlevel matches, then it stands on id and nothing
    // later matches.
    EXPECT_EQ(outOfOrder->getNeedSmeltLevel(), 1);
    EXPECT_EQ(outOfOrder->getNeedSmeltEnergy(), 0);
    EXPECT_EQ(s->getSmeltItemByItemTypeID(1002)->getNeedSmeltEnergy(), -5);
    EXPECT_EQ(s->getSmeltItemByItemTypeID(1001)->getMineral(), 1u);
    EXPECT_EQ(s->getFactoryItemByItemTypeID(301)->getNeedTime(), 60u);
    EXPECT_EQ(s->getUpgradeSmeltTimeByLevel(2), 200u);
    EXPECT_EQ(s->getUpgradeSmeltTimeByLevel(3), 0u);
    EXPECT_EQ(s->getFactoryLevelInfoByLevel(1)->getNeedTime(), 300u);
    smelterInfo(2, 0);
    // The maximum follows the level of the last smelter reply: maxEnery of the level-2 row.
    EXPECT_EQ(s->getCurLevelMaxEnery(), 80);
    engine::Array* out = engine::Array::create();
    s->getFactoryItemByLevel(3, out);
    // Level 3 gives the recipes up to that level, from the end of the table; 304 needs level 4 and
    // stays out.
    EXPECT_EQ(ids<FactoryItem>(out), (std::vector<uint16_t>{303, 302, 301}));
    out->removeAllObjects();
    s->getSmeltItemByLevel(1, out);
    // Smelter rows come in table order. The 0 is the row whose id was not read; the row without
    // attributes adds no entry.
    EXPECT_EQ(ids<SmeltItem>(out), (std::vector<uint16_t>{1001, 0}));
    EXPECT_FALSE(s->getItemDataByLevel(1, nullptr));
}

TEST_F(SmeltDataTest, MissingTable_EmptyListsAndZeroLookups) {
    // Has to precede smelt(): the table is read when the manager is created, and SetUp has already
    // written one under the former root.
    engine::FileUtils::getInstance()->setResourceRoot(writable.path());
    QZ_DataSmeltManager* s = smelt();
    EXPECT_EQ(s->getSmeltItemByItemTypeID(1001), nullptr);
    EXPECT_EQ(s->getFactoryItemByItemTypeID(301), nullptr);
    EXPECT_EQ(s->getCurLevelMaxEnery(), 0);
}

TEST_F(SmeltDataTest, ShippedTable_LoadsEveryList) {
    engine::FileUtils::getInstance()->setResourceRoot(std::string(QZ_RESOURCES_DIR) + "/");
    QZ_DataSmeltManager* s = smelt();
    // These numbers come from the shipped table, so editing these rows or adding a level there
    // means changing this test too.
    EXPECT_EQ(s->getSmeltItemByItemTypeID(25076)->getNeedSmeltEnergy(), -10);
    EXPECT_EQ(s->getFactoryItemByItemTypeID(1003)->getNeedFactoryLevel(), 2);
    EXPECT_EQ(s->getSmeltLevels()->count(), 3u);
    EXPECT_EQ(s->getFactoryLevels()->count(), 2u);
}

TEST_F(SmeltDataTest, SmeltingList_OwnedUnwornByRowThenPlaceholders) {
    giveItem(10, 1003, 2);
    giveItem(11, 1001, 1);
    giveItem(12, 1001, 1);
    item(12)->setItemGerID(5);  // worn: not smeltable
    engine::Array* out = engine::Array::create();
    // Level 2 takes in the rows of level 1 as well. Owned pieces come first, then a placeholder
    // for each row without one: uid 11, then 1002, then 0.
    smelt()->getItemDataByLevel(2, out);
    // 1003's row read no id (its attributes are out of order), so item 10 is not listed.
    ASSERT_EQ(out->count(), 3u);
    EXPECT_EQ(static_cast<ItemData*>(out->objectAtIndex(0))->getItemUID(), 11u);
    // 1002 and the id-0 row are not owned: placeholders of number 0 in table order.
    auto* placeholder = static_cast<ItemData*>(out->objectAtIndex(1));
    EXPECT_EQ(placeholder->getItemID(), 1002);
    EXPECT_EQ(placeholder->getItemNumber(), 0);
    EXPECT_EQ(static_cast<ItemData*>(out->objectAtIndex(2))->getItemID(), 0);
    EXPECT_EQ(placeholder->getItemUID(), 0u);
}

TEST_F(SmeltDataTest, SmeltReply_EnergyComputedWideAndKeptInRange) {
    giveItem(1, 1001, 5, 0, 2);  // rank 2, 4 energy a piece
    giveItem(2, 1002, 5, 0, 0);  // -5 a piece
    smelterInfo(1, 100);
    // The reply holds the code, the three materials, a count of 3 and that many uid and number
    // pairs: 3 of uid 1, 1 of uid 2 and 1 of the unowned 99.
    wire().reply(kSmeltReply).u8(1).u64(3).u64(0).u64(0).u16(3).u64(1).u64(3).u64(2).u64(1).u64(99).u64(1).push();
    deliver();
    // 36 is 4 energy x 3 pieces x 3, which fits a factor of rank + 1 at rank 2. The rank-0 item
    // gives 5 back, so 100 becomes 69.
    EXPECT_EQ(smelt()->getSmelter().m_energy, 100 - 36 + 5);  // the unknown uid changes nothing
    EXPECT_EQ(smelt()->getMoney().m_mineral, 3u);
    EXPECT_EQ(item(1)->getItemNumber(), 2);
    EXPECT_EQ(item(2)->getItemNumber(), 4);
    EXPECT_TRUE(logs.contains("-----smelt return ---------id:99"));
    // 20 - 36 stops at 0; a huge count does not wrap.
    smelterInfo(1, 20);
    wire().reply(kSmeltReply).u8(1).u64(0).u64(0).u64(0).u16(1).u64(1).u64(3).push();
    deliver();
    EXPECT_EQ(smelt()->getSmelter().m_energy, 0);
    // 65530 + 5 x 4000000 is 20065530. Cut to 16 bits that would be 11514; the uint16_t maximum is
    // expected instead.
    smelterInfo(1, 65530);
    wire().reply(kSmeltReply).u8(1).u64(0).u64(0).u64(0).u16(1).u64(2).u64(4000000).push();
    deliver();
    EXPECT_EQ(smelt()->getSmelter().m_energy, 65535);
    wire().reply(kSmeltReply).u8(2).push();
    wire().reply(kSmeltReply).u8(7).push();
    deliver();
    EXPECT_NE(messages().find("熔炼所需能量不足"), std::string::npos);
    EXPECT_NE(messages().find("不存在此物品"), std::string::npos);
}

TEST_F(SmeltDataTest, Requests_BodiesInWireOrder) {
    QZ_DataSmeltManager* s = smelt();
    s->cs_factory_storeMake(2, 300);
    testsupport::WireFields make = wire().lastSent(kStoreMake)->fields();
    for (uint16_t v : {1, 300, 2, 1}) EXPECT_EQ(make.u16(), v);
    EXPECT_EQ(s->getWorkshopSlot(1).m_item_type_id, 300);  // shown at once
    s->cs_factory_storeMakeCancle(3, 301);
    testsupport::WireFields cancel = wire().lastSent(kStoreMakeCancel)->fields();
    EXPECT_EQ(cancel.u16(), 301);
    EXPECT_EQ(cancel.u16(), 3);
    EXPECT_EQ(s->getLastPos(), 3);
    // Five values make two uid and number pairs. The count goes out as 16 bits, the pairs as 64.
    s->cs_factory_smelt_batch({7, 2, 8, 1, 9});  // the odd last value is no pair
    testsupport::WireFields batch = wire().lastSent(kSmelt)->fields();
    EXPECT_EQ(batch.u16(), 2);
    for (uint64_t v : {7, 2, 8, 1}) EXPECT_EQ(batch.u64(), v);
}

TEST_F(SmeltDataTest, Workshop_MakeResultsCancelAndStoreInfo) {
    QZ_DataSmeltManager* s = smelt();
    money(5, 5, 5);
    // One entry: type 301, start 1000, position 2. It stays queued until deliver(), so the two
    // slots set by hand below are already filled when it is applied.
    wire().reply(kStoreInfoReply).u64(0).u8(1).u16(1).u16(301).u64(1000).u16(2).push();
    s->setWorkshopSlot(0, 302, 50);
    s->setWorkshopSlot(2, 303, 60);
    deliver();
    EXPECT_EQ(s->getWorkshopSlot(0).m_item_type_id, 302);  // not listed: kept
    EXPECT_EQ(s->getWorkshopSlot(1).m_start_time, 1000u);
    EXPECT_EQ(s->getWorkshopSlot(2).m_item_type_id, 303);
    // Result 0 keeps the optimistic type, 3 clears it.
    s->cs_factory_storeMake(3, 304);
    // This reply and the next name no position, so the manager has to go by the one it last asked
    // for, here 3.
    wire().reply(kStoreMakeReply).u8(0).push();
    deliver();
    EXPECT_EQ(s->getWorkshopSlot(2).m_item_type_id, 304);
    wire().reply(kStoreMakeReply).u8(3).push();
    deliver();
    EXPECT_EQ(s->getWorkshopSlot(2).m_item_type_id, 0);
    EXPECT_NE(messages().find("需要的材料不足"), std::string::npos);
    // A made recipe is paid; stocks stop at 0 (mineral 5 - 9).
    wire().reply(kStoreMakeReply).u8(1).u16(1).u16(301).u16(1).u64(2000).u16(1).push();
    deliver();
    EXPECT_EQ(s->getWorkshopSlot(0).m_start_time, 2000u);
    EXPECT_EQ(s->getMoney().m_mineral, 0u);
    // Recipe 301 costs 9, 2 and 1, taken from 5 of each: mineral stops at 0 while wood and
    // adhesive are still paid in full.
    EXPECT_EQ(s->getMoney().m_wood, 3u);
    EXPECT_EQ(s->getMoney().m_adhesive, 4u);
    // A failed cancel clears only the start of the last position.
    s->cs_factory_storeMakeCancle(1, 301);
    wire().reply(kStoreMakeCancelReply).u8(0).push();
    deliver();
    EXPECT_EQ(s->getWorkshopSlot(0).m_item_type_id, 301);
    EXPECT_EQ(s->getWorkshopSlot(0).m_start_time, 0u);
    EXPECT_EQ(s->getWorkshopSlot(1).m_start_time, 1000u);
    // A success names its own position, 2, although the last request was for 1.
    wire().reply(kStoreMakeCancelReply).u8(1).u16(2).u16(0).u64(4).u64(0).u64(0).push();
    deliver();
    EXPECT_EQ(s->getWorkshopSlot(1).m_item_type_id, 0);
    EXPECT_EQ(s->getMoney().m_mineral, 4u);
}

TEST_F(SmeltDataTest, Draw_OncePerProductionUntilTheNextStoreInfo) {
    QZ_DataSmeltManager* s = smelt();
    wire().reply(kStoreInfoReply).u64(0).u8(1).u16(2).u16(301).u64(10).u16(1).u16(302).u64(20).u16(2).push();
    deliver();
    for (int tick = 0; tick < 5; ++tick) s->cs_factory_storeDraw(1, 301);
    EXPECT_EQ(wire().sentCount(kStoreDraw), 1u);
    wire().reply(kStoreDrawReply).u8(0).push();  // refused
    deliver();
    s->cs_factory_storeDraw(1, 301);
    EXPECT_EQ(wire().sentCount(kStoreDraw), 1u);
    // A store info without entries is enough to permit a draw again, even for the production that
    // was refused.
    wire().reply(kStoreInfoReply).u64(0).u8(1).u16(0).push();
    deliver();
    s->cs_factory_storeDraw(1, 301);
    EXPECT_EQ(wire().sentCount(kStoreDraw), 2u);
    // An entry carries the type, then the position. Both slots are cleared although the requests
    // named position 1 alone, so the reply decides.
    wire().reply(kStoreDrawReply).u8(1).u16(2).u16(301).u16(1).u16(0).u16(302).u16(2).u16(0).push();
    deliver();
    EXPECT_FALSE(s->getWorkshopSlot(0).producing());
    EXPECT_FALSE(s->getWorkshopSlot(1).producing());
}

TEST_F(SmeltDataTest, Upgrades_PayRefundAccelerate) {
    QZ_DataSmeltManager* s = smelt();
    money(10, 10, 10);
    smelterInfo(1, 0);
    wire().reply(kSmelterUpLvlReply).u8(1).u64(777).push();
    deliver();
    EXPECT_EQ(s->getSmelter().m_uplvl_start_time, 777u);
    // The price is the row of the current level: level 1 costs 5 of each, so 10 becomes 5.
    EXPECT_EQ(s->getMoney().m_wood, 5u);
    wire().reply(kSmelterUpCancelReply).u8(1).u64(5).u64(5).u64(5).push();
    deliver();
    EXPECT_EQ(s->getSmelter().m_uplvl_start_time, 0u);
    EXPECT_EQ(s->getMoney().m_wood, 10u);
    // Four replies are handled in one deliver(). The acceleration raises the level from 1 to 2,
    // and the two replies with code 3 add their texts.
    wire().reply(kSmelterUpAccelerateReply).u8(1).push();
    wire().reply(kStoreUpReply).u8(3).push();
    wire().reply(kStoreUpAccelerateReply).u8(3).push();
    wire().reply(kEnergyPush).u16(33).u64(9).push();
    deliver();
    EXPECT_EQ(s->getSmelter().m_level, 2);
    EXPECT_EQ(s->getSmelter().m_energy, 33);
    EXPECT_NE(messages().find("正在升级中"), std::string::npos);
    EXPECT_NE(messages().find("元宝不足，加速失败"), std::string::npos);
}

}  // namespace
}  // namespace itemtest
