// The armament factory data: filing, products, the VIP threshold, the running record and the
// results of the four action replies.
#include <array>

#include "Game/Item/FactoryMessages.h"
#include "Game/Item/ItemFixture.h"
#include "Game/Item/QZ_FactorySystemData.h"
#include "Game/UI/QZ_RewardData.h"
#include "engine/Integer.h"

namespace itemtest {
namespace {

using namespace FactoryMsg;

// Feeds hand-built server replies to the armament factory singleton and checks what it keeps: the
// filed lists, the VIP threshold, the product derived from a reward and the running record. A test
// queues a frame on the fixture's wire, delivers it and then reads the singleton's state or the
// logged messages. The singleton carries state from one reply to the next, which some tests rely
// on, so it has to exist before a reply is delivered and is destroyed after each test.
class FactoryDataTest : public ItemFixture {
protected:
    void SetUp() override {
        ItemFixture::SetUp();
        items();
    }
    void TearDown() override {
        // The running flag outlives later info replies, so an instance left alive here would carry
        // it into the next test.
        QZ_FactorySystemData::destroyInstance();
        ItemFixture::TearDown();
    }
    QZ_FactorySystemData* factory() { return QZ_FactorySystemData::getInstance(); }

    // Left-out fields mean no VIP requirement and a coin reward, so {10001} alone is a complete
    // production.
    struct Production {
        uint32_t id;
        uint32_t needVip = 0;
        uint16_t itemID = 0;  // one reward item of this template, else coins 50
    };
    // A 15002 with the productions and the running records (finish, used, id).
    void info(const std::vector<Production>& list, const std::vector<std::array<uint32_t, 3>>& running = {}) {
        // Creates the singleton first, so that it exists when the reply is delivered below.
        factory();
        testsupport::WireFrame f = wire().reply(kInfoReply);
        // Result 0, level limit 30, VIP limit 4, then the number of productions. Fields are read
        // by position, so a change of order or width here shifts everything behind it.
        f.u8(0).u32(30).u32(4).u16(static_cast<uint16_t>(list.size()));
        for (const Production& p : list) {
            f.u32(p.id).u32(p.needVip).u32(10).u32(200).u32(3600);
            // The first of five currency amounts is the coins. It is 0 when an item is given, so
            // each production carries exactly one reward.
            f.u32(p.itemID ? 0 : 50).u32(0).u32(0).u32(0).u32(0);
            // The 2 and the 3 come back as the product's rank and number.
            if (p.itemID) f.u16(1).u16(p.itemID).u8(0).u8(2).u16(3);
            else f.u16(0);
            f.u16(0);
        }
        f.u16(static_cast<uint16_t>(running.size()));
        for (const auto& r : running) f.u32(r[0]).u32(r[1]).u32(r[2]);
        f.push();
        deliver();
    }
    static std::vector<uint32_t> ids(engine::Array* list) {
        std::vector<uint32_t> out;
        // The cast is unchecked: the list may hold nothing but armament configs.
        for (engine::Ref* r : *list) out.push_back(static_cast<QZ_ArmamentConfig*>(r)->getArmamentID());
        return out;
    }
};

// The id alone picks the list, and the upper bound belongs to the lower range: 10001 to 20000,
// then 20001 to 30000, then above. 30001 is sent before 30000 to show that the arrival order does
// not matter.
TEST_F(FactoryDataTest, Info_FilesByIdRangeAndDropsLowIds) {
    info({{10000}, {10001}, {20000}, {20001}, {30001}, {30000}});
    QZ_FactorySystemData* f = factory();
    EXPECT_EQ(ids(f->gerArmamentArray), (std::vector<uint32_t>{10001, 20000}));
    EXPECT_EQ(ids(f->itemArmamentArray), (std::vector<uint32_t>{20001, 30000}));
    EXPECT_EQ(ids(f->daojuArmamentArray), (std::vector<uint32_t>{30001}));
    // Six productions were sent and 10000 was dropped, which leaves five.
    EXPECT_EQ(f->getGerCount() + f->getItemCount() + f->getDaojuCount(), 5u);
    EXPECT_EQ(f->getLevelLimit(), 30u);
    EXPECT_EQ(f->getVipLimit(), 4u);
    EXPECT_EQ(f->getArmamentConfigByID(10000), nullptr);
    ASSERT_NE(f->getArmamentConfigByID(20001), nullptr);
    EXPECT_EQ(f->getArmamentConfigByID(20001)->getNeedGold(), 200u);
    // A second reply replaces the lists.
    info({{30002}});
    EXPECT_EQ(f->getGerCount(), 0u);
    EXPECT_EQ(ids(f->daojuArmamentArray), (std::vector<uint32_t>{30002}));
}

// The player has VIP 2, so only needs above 2 are kept, without duplicates and in descending
// order. From 3, 5, 5, 7, 1 remain 7, 5, 3, and the second lowest is 5. With one unmet need that
// one is the threshold, and with none it is 0.
TEST_F(FactoryDataTest, VipThreshold_SecondLowestUnmetRequirement) {
    QZ_RoleData::getInstance()->setVipLevel(2);
    struct Case {
        std::vector<uint32_t> needs;
        std::vector<int> kept;
        uint16_t threshold;
    } cases[] = {{{3, 5, 5, 7, 1}, {7, 5, 3}, 5}, {{7, 2}, {7}, 7}, {{0, 2}, {}, 0}};
    for (const Case& c : cases) {
        // The request resets the threshold to pending, and it stays so until the reply is
        // delivered. The singleton is shared by the cases, so this also clears the previous case's
        // result.
        factory()->cs_armament_info();
        EXPECT_EQ(factory()->getLimitVipLevel(), kVipThresholdPending);
        std::vector<Production> list;
        uint32_t id = 10001;
        for (uint32_t v : c.needs) list.push_back({id++, v});
        info(list);
        std::vector<int> kept;
        for (engine::Ref* v : *factory()->vipLimitArray) kept.push_back(static_cast<engine::Integer*>(v)->getValue());
        EXPECT_EQ(kept, c.kept);
        EXPECT_EQ(factory()->getLimitVipLevel(), c.threshold);
    }
}

TEST_F(FactoryDataTest, Product_FromTheFirstRewardEntry) {
    // The third value is the reward item, so 30001 without one pays the 50 coins.
    info({{20001, 0, 4101}, {20002, 0, 1001}, {30001}});
    QZ_ArmamentConfig* piece = factory()->getArmamentConfigByID(20001);
    EXPECT_EQ(piece->getItemType(), 1u);
    EXPECT_EQ(piece->getItemTypeID(), 4101);
    EXPECT_EQ(piece->getIsGhost(), 1);
    EXPECT_EQ(piece->getItemNum(), 3u);
    EXPECT_EQ(piece->getItemRank(), 2);
    EXPECT_EQ(piece->getName(), "剑碎片");
    // The ghost mark depends on the template: 4101 sets it and 1001 does not, although both arrive
    // through the same item list.
    EXPECT_EQ(factory()->getArmamentConfigByID(20002)->getIsGhost(), 0);
    QZ_ArmamentConfig* coins = factory()->getArmamentConfigByID(30001);
    EXPECT_EQ(coins->getItemType(), 3u);
    EXPECT_EQ(coins->getItemTypeID(), 21100);
    EXPECT_EQ(coins->getItemNum(), 50u);
    EXPECT_NE(coins->getRewardInfo(), nullptr);

    // Two items use the first; a general; the fourth currency; nothing at all.
    QZ_RewardData& reward = *engine::autoreleased(new QZ_RewardData());
    reward.items = {{1001, 0, 1, 1}, {4101, 0, 1, 9}};
    QZ_ArmamentConfig* two = QZ_ArmamentConfig::create();
    two->setRewardInfo(&reward);
    EXPECT_EQ(two->getItemTypeID(), 1001);
    QZ_RewardData& ger = *engine::autoreleased(new QZ_RewardData());
    ger.gers = {{4, 1, 5001}};
    QZ_ArmamentConfig* general = QZ_ArmamentConfig::create();
    general->setRewardInfo(&ger);
    EXPECT_EQ(general->getItemType(), 2u);
    EXPECT_EQ(general->getGerQuality(), 4);
    EXPECT_EQ(general->getItemNum(), 1u);
    QZ_RewardData& currency = *engine::autoreleased(new QZ_RewardData());
    currency.roleExp = 7;  // never used
    // Both amounts are set, and the product's number has to be 9 and not 7, which shows that the
    // first one is passed over.
    currency.gerExp = 9;
    QZ_ArmamentConfig* fourth = QZ_ArmamentConfig::create();
    fourth->setRewardInfo(&currency);
    EXPECT_EQ(fourth->getItemType(), 6u);
    EXPECT_EQ(fourth->getItemTypeID(), 21104);
    EXPECT_EQ(fourth->getItemNum(), 9u);
    QZ_RewardData& none = *engine::autoreleased(new QZ_RewardData());
    QZ_ArmamentConfig* empty = QZ_ArmamentConfig::create();
    empty->setRewardInfo(&none);
    EXPECT_EQ(empty->getItemType(), 0u);
    EXPECT_EQ(empty->getName(), "");
}

TEST_F(FactoryDataTest, RunningRecord_KnownIdRunsUnknownIgnoredAbsentKeeps) {
    // Id 77 matches no production of this reply, so the record must not start the factory.
    info({{10001}, {20001}}, {{5000, 1, 77}});
    EXPECT_FALSE(factory()->getFactoryIsBegin());
    EXPECT_EQ(factory()->getCurArmament(), nullptr);
    info({{10001}, {20001}}, {{5000, 1, 20001}});
    EXPECT_TRUE(factory()->getFactoryIsBegin());
    EXPECT_TRUE(factory()->getArmamentConfigByID(20001)->getIsBegin());
    EXPECT_FALSE(factory()->getArmamentConfigByID(10001)->getIsBegin());
    EXPECT_EQ(factory()->getFinishTime(), 5000);
    // Without a running record the flag and the record stay as they were.
    info({{10001}, {20001}});
    EXPECT_TRUE(factory()->getFactoryIsBegin());
    EXPECT_EQ(factory()->getFinishTime(), 5000);
    // The reply builds the configs anew and no record marks one, so the config's own flag is off
    // while the factory's flag is still on. The two can differ, and code must not take one for the
    // other.
    EXPECT_FALSE(factory()->getArmamentConfigByID(20001)->getIsBegin());
}

// Each request carries the production id as its first field. The replies differ in layout: begin
// starts with the result, the other three with the id. A record of finish, used and id follows the
// result only for an accepted begin or expedite.
TEST_F(FactoryDataTest, Actions_SendTheIdAndApplyTheirResults) {
    info({{10001}, {20001}});
    QZ_FactorySystemData* f = factory();
    f->cs_armament_begin(20001);
    f->cs_armament_reward(20001);
    f->cs_armament_expedite(20001);
    f->cs_armament_interrupt(20001);
    for (uint16_t n : {kBegin, kReward, kExpedite, kInterrupt}) {
        ASSERT_NE(wire().lastSent(n), nullptr) << n;
        EXPECT_EQ(wire().lastSent(n)->fields().u32(), 20001u);
    }
    // The refusal is queued ahead of the acceptance, so the state checked below comes from the
    // second reply, while both leave a toast.
    wire().reply(kBeginReply).u8(2).push();
    wire().reply(kBeginReply).u8(0).u32(9000).u32(0).u32(20001).push();
    deliver();
    EXPECT_TRUE(f->getFactoryIsBegin());
    EXPECT_EQ(f->getFinishTime(), 9000);
    wire().reply(kExpediteReply).u32(20001).u8(3).push();
    wire().reply(kExpediteReply).u32(20001).u8(0).u32(8000).u32(0).u32(20001).push();
    deliver();
    EXPECT_EQ(f->getExpediteArmamentID(), 20001u);
    EXPECT_EQ(f->getFinishTime(), 8000);
    wire().reply(kRewardReply).u32(20001).u8(1).push();  // refused: nothing
    deliver();
    EXPECT_TRUE(f->getFactoryIsBegin());
    wire().reply(kRewardReply).u32(20001).u8(0).push();
    deliver();
    // An accepted collect clears the factory's flag and the config's flag together.
    EXPECT_FALSE(f->getFactoryIsBegin());
    EXPECT_FALSE(f->getArmamentConfigByID(20001)->getIsBegin());
    EXPECT_EQ(f->getFinishTime(), 8000);  // the old record stays
    wire().reply(kInterruptReply).u32(20001).u8(1).push();
    wire().reply(kInterruptReply).u32(20001).u8(0).push();
    // A missing result must not be read as 0, which would add a second success toast to the log.
    wire().reply(kInterruptReply).u32(20001).push();  // no result: nothing
    deliver();
    // Keyed toasts for begin 2 and 0, expedite 3 and 0, collect 0 (then every box closed).
    EXPECT_EQ(messages(), "toast()\ntoast()\ntoast()\ntoast()\ntoast()\nremoveALLMessage\ntoast(失败)\ntoast(成功)");
}

}  // namespace
}  // namespace itemtest
