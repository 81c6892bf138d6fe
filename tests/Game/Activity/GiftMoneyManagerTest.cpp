// The rebate event's data: the information reply and its items, the claim and its texts, the
// rebate product and the reward values.
#include <gtest/gtest.h>

#include "ActivityFixture.h"
#include "Common/ReplyReader.h"
#include "Game/Activity/QZ_DataRebateReward.h"
#include "Game/Activity/QZ_GiftMoneyManager.h"
#include "Game/Item/RewardTempleteValue.h"
#include "support/ReplyCuts.h"

namespace activitytest {
namespace {

using testsupport::WireFrame;

// Feeds the rebate manager replies built field by field and reads the result back through its
// getters. An information reply (11952) fills the list, a claim (11955) remembers the id it asked
// for, and the claim's reply (11956), which carries no id, is applied to that remembered one. The
// product and reward value tests work on the data objects directly, without the manager.
class GiftMoneyTest : public ActivityFixture {
protected:
    void SetUp() override {
        ActivityFixture::SetUp();
        loadTexts("10000834=Tfail\n");
    }
    void TearDown() override {
        QZ_GiftMoneyManager::destroyInstance();
        ActivityFixture::TearDown();
    }
    QZ_GiftMoneyManager* gm() { return QZ_GiftMoneyManager::getInstance(); }
    void deliver(const WireFrame& f) {
        // SetUp does not create the manager, so it is fetched here to make sure it exists before
        // the frame arrives.
        gm();
        push(f);
    }
    // Open, closing at 5000, with items (id, status) of one line each (ratio 15 of 1000).
    void info(std::initializer_list<std::pair<uint8_t, uint8_t>> items) {
        WireFrame f(11952);
        f.u8(1).str("Rebate").str("desc").str("icon").u32(1000).u32(5000).u16(static_cast<uint16_t>(items.size()));
        // Field order of an item: id, name, status, three times of which the last is the reward
        // time, the number of lines, then per line a type, a ratio and an amount.
        for (const auto& i : items) f.u8(i.first).str("R").u8(i.second).u32(1).u32(2).u32(3).u16(1).u8(2).u8(15).u32(1000);
        deliver(f);
    }
    // Flattens the array to "id x number" pairs so that content and order are compared in one
    // string. The cast is unchecked: the array may hold nothing but RewardTempleteValue objects.
    static std::string values(engine::Array* a) {
        std::string out;
        for (engine::Ref* r : *a) {
            auto* v = static_cast<RewardTempleteValue*>(r);
            out += std::to_string(v->getValueID()) + "x" + std::to_string(v->getNumber()) + " ";
        }
        return out;
    }
};

TEST_F(GiftMoneyTest, TheInformationReplacesTheListAndTheFields) {
    info({{1, 3}, {2, 1}});
    info({{7, 3}});
    EXPECT_TRUE(gm()->getIsOpen());
    EXPECT_EQ(gm()->getActivityName(), "Rebate");
    EXPECT_EQ(gm()->getDescribe(), "desc");
    EXPECT_EQ(gm()->getActivityIcon(), "icon");
    EXPECT_EQ(gm()->getStartTime(), 1000u);
    ASSERT_EQ(gm()->getRebateList()->count(), 1u) << "only the second reply's items";
    QZ_DataRebateItem* item = gm()->getRebateItemByActivityID(7);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getRewardTime(), 3u);
    ASSERT_NE(item->getRebateInfoByIndex(0), nullptr);
    // The ratio is a percentage: 1000 x 15 / 100 = 150.
    EXPECT_EQ(item->getRebateInfoByIndex(0)->getRebate(), 150u);
    EXPECT_EQ(item->getRebateInfoByIndex(1), nullptr);
    serverTime(6000);
    // The difference is signed, 5000 - 6000 = -1000. An unsigned result would turn an event that
    // is over into one with a very long time left.
    EXPECT_EQ(gm()->getTimeLeft(), -1000);
}

TEST_F(GiftMoneyTest, AClaimMarksTheFirstItemOfItsIdOrShowsTheFailure) {
    // Two items share id 2 on purpose, to show which of them the claim changes.
    info({{1, 3}, {2, 3}, {2, 3}});
    gm()->cs_activity_rebate_get_reward(2);
    ASSERT_NE(wire().lastSent(11955), nullptr);
    EXPECT_EQ(testsupport::toHex(wire().lastSent(11955)->body), "02");
    EXPECT_EQ(gm()->getNowRewardID(), 2);
    deliver(WireFrame(11956).u8(1).u16(0));
    auto status = [this](unsigned i) {
        return static_cast<QZ_DataRebateItem*>(gm()->getRebateList()->objectAtIndex(i))->getStatus();
    };
    EXPECT_EQ(status(0), 3);
    EXPECT_EQ(status(1), 4);
    EXPECT_EQ(status(2), 3) << "the first match only";
    // A result other than 1 ends the reply after its first byte and brings up the text loaded in
    // SetUp.
    deliver(WireFrame(11956).u8(2));
    EXPECT_TRUE(prompted("toast(Tfail)"));
    // The list has no item 9. The successful reply must cope with finding none and leave the other
    // items as they are.
    gm()->cs_activity_rebate_get_reward(9);
    deliver(WireFrame(11956).u8(1).u16(0));
    EXPECT_EQ(status(0), 3) << "no item of the claim's id";
    gm()->exitActivity();
    EXPECT_EQ(gm()->getStatus(), 0);
    EXPECT_FALSE(gm()->getIsOpen());
}

TEST_F(GiftMoneyTest, TheRebateProductDoesNotWrap) {
    struct Case {
        uint8_t ratio;
        // 200 x 30000000 is 6000000000, already more than 32 bits hold, so the product needs 64
        // bits before the division. In the last case the result itself is too large for 32 bits,
        // and 10952166602.25 loses its fraction.
        uint32_t amount;
        uint64_t rebate;
    } cases[] = {{15, 1000, 150}, {0, 1000, 0}, {200, 30000000, 60000000}, {255, 0xFFFFFFFFu, 10952166602ull}};
    for (const Case& c : cases) {
        QZ_DataRebateInfo info;
        info.setRatio(c.ratio);
        info.setAmount(c.amount);
        EXPECT_EQ(info.getRebate(), c.rebate) << int(c.ratio) << " x " << c.amount;
    }
}

TEST_F(GiftMoneyTest, RewardValuesListTheAmountsThatAreNotZero) {
    // Two rewards of three amounts, 0/50/0 and 1/2/3. The position of an amount decides its value
    // id: 21100, 21101 or 21102.
    std::vector<uint8_t> bytes = WireFrame(0).u32(0).u32(50).u32(0).u32(1).u32(2).u32(3).bytes();
    bytes.erase(bytes.begin(), bytes.begin() + 5);  // the length, the flag and the number
    SerBuffer buffer = testsupport::bufferOf(bytes);
    ReplyReader r(buffer);
    QZ_DataRebateReward* gold = QZ_DataRebateReward::create(r);
    QZ_DataRebateReward* all = QZ_DataRebateReward::create(r);
    ASSERT_NE(gold, nullptr);
    ASSERT_NE(all, nullptr);
    EXPECT_EQ(QZ_DataRebateReward::create(r), nullptr) << "nothing left";
    engine::Array* a = engine::Array::create();
    gold->getRewardTemplateValueArray(a);
    EXPECT_EQ(values(a), "21101x50 ");
    // Emptied so that the next string holds the second reward alone.
    a->removeAllObjects();
    all->getRewardTemplateValueArray(a);
    EXPECT_EQ(values(a), "21100x1 21101x2 21102x3 ");
}

TEST_F(GiftMoneyTest, ACutItemIsDroppedAndTheItemsBeforeItStay) {
    WireFrame f(11952);
    f.u8(1).str("N").str("D").str("I").u32(1).u32(2).u16(2);
    f.u8(1).str("R").u8(3).u32(1).u32(2).u32(3).u16(0);
    // The count announces two items, but this one stops after the first of its three times. The
    // first item is complete with zero lines and has to survive.
    f.u8(2).str("R").u8(3).u32(1);
    deliver(f);
    ASSERT_EQ(gm()->getRebateList()->count(), 1u);
    EXPECT_NE(gm()->getRebateItemByActivityID(1), nullptr);
}

}  // namespace
}  // namespace activitytest
