// The special-activity screen: its rows per tab (charge events interleaved), the exchange count,
// the charge amount, the count-down's end, and its rows' slots and draw results.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ActivityFixture.h"
#include "Game/Activity/QZ_LayerSpecialActivity.h"
#include "Game/Activity/QZ_MoneyEevntManager.h"
#include "Game/Activity/QZ_NodeSaUnit.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/ItemMessages.h"
#include "Game/UI/QZ_LayerRewardMore.h"
#include "engine/LabelTTF.h"
#include "engine/MenuItemImage.h"
#include "support/NodeLookup.h"
#include "support/ShippedResources.h"

namespace activitytest {
namespace {

using testsupport::WireFrame;
using Row = QZ_LayerSpecialActivity::Row;

// Feeds hand-built server frames to the event manager and checks the rows, counts and labels that
// the special-activity screen derives from them. specials() sends one list of event names and then
// one detail frame per event, while giveItem() puts a stack in the player's bag for units that
// cost items. SetUp pins the server clock to kNow, so an event's end is given as an offset from
// it, and a test moves time by calling serverTime() again. Screens and rows read the shared
// managers, so the frames have to be pushed before a screen or row is created.
constexpr uint32_t kNow = 1700000000;

// The defaults give a unit with three draws, none used and all takeable now, and no item rewards
// or costs. A max of -1 stands for no limit on draws.
struct Unit {
    uint16_t id = 1;
    int16_t max = 3;
    uint16_t already = 0;
    uint16_t can = 3;
    uint32_t coin = 0;
    std::vector<std::pair<uint16_t, uint16_t>> items;  // rewards: type, count
    std::vector<std::pair<uint16_t, uint16_t>> itemCosts;
};

// In these tests types 2 and 3 land on the charge tab, 1 and 6 on the change tab. left is the
// number of seconds from kNow to the event's end.
struct Event {
    uint16_t id;
    uint8_t type;
    std::vector<Unit> units;
    uint32_t value = 0;
    int32_t left = 3600;
};

class SpecialActivityTest : public ActivityFixture {
protected:
    void SetUp() override {
        ActivityFixture::SetUp();
        for (const char* folder : {"xml", "xml/item", "xml/description"})
            ASSERT_TRUE(testsupport::copyShippedFolder(folder, m_h.dir().path() + "res/"));
        // Each text is its own id behind a T, so an expected prompt names the text it came from.
        // 80000105 is the count-down's format; bare bars let a test read each number.
        loadTexts("80000140=T80000140\n30000173=T30000173\n80000141=T80000141\n10000014=T10000014\n"
                  "10000446=T10000446\n80000105=%d|%d|%d|%d\n");
        serverTime(kNow);
    }
    QZ_MoneyEevntManager* events() { return QZ_MoneyEevntManager::getInstance(); }
    // The special events (named "spec_<id>") with their units.
    void specials(const std::vector<Event>& list) {
        // Makes sure the manager exists before the first frame is pushed.
        events();
        WireFrame names(11902);
        names.u16(static_cast<uint16_t>(list.size()));
        for (const Event& e : list) names.u16(e.id).str("").str("spec_" + std::to_string(e.id));
        push(names);
        for (const Event& e : list) {
            // Fields are read by position, so a changed width or order here shifts everything
            // behind it.
            WireFrame f(11911);
            f.u16(e.id).u8(e.type).str("desc").u16(static_cast<uint16_t>(e.units.size()));
            for (const Unit& u : e.units) {
                // The cast sends a max of -1 as 65535, the same 16 bits.
                f.u16(u.id).str("unit").u16(static_cast<uint16_t>(u.max)).u16(u.already).u16(u.can)
                    .u32(u.coin).u32(0).u32(0).u32(0).u32(0);
                f.u16(static_cast<uint16_t>(u.items.size()));
                for (auto& i : u.items) f.u16(i.first).u8(0).u8(0).u16(i.second);
                // A zero count: the list between the rewards and the item costs stays empty.
                f.u16(0);
                f.u16(static_cast<uint16_t>(u.itemCosts.size()));
                for (auto& c : u.itemCosts) f.u8(6).u16(c.first).u16(c.second);
            }
            // The sum is signed so that a negative left would give an end before kNow; kNow still
            // fits in 32 signed bits.
            f.u32(kNow).u32(static_cast<uint32_t>(static_cast<int32_t>(kNow) + e.left)).u32(e.value).u8(0).u8(0);
            push(f);
        }
    }
    void giveItem(uint16_t id, uint16_t number) {
        ItemManager::getInstance();
        // 900 + id keeps the 64-bit ids of different item types apart; giving the same type twice
        // repeats the id.
        wire().reply(ItemMsg::kNew).u16(1).u64(900 + id).u16(id).u8(0).u8(0).u16(number).u32(0).u16(0).push();
        step();
    }
    static engine::LabelTTF* label(engine::Node* s, const char* member) {
        // Null both when the member is missing and when it is not a label.
        return dynamic_cast<engine::LabelTTF*>(testsupport::findMember(s, member));
    }
    static Unit unitOf(uint16_t id, uint16_t can = 3) {
        Unit u;
        u.id = id;
        u.can = can;
        u.coin = 10;
        return u;
    }
};

TEST_F(SpecialActivityTest, ChargeEventsInterleaveTheirUnitsAndTheChangeTabKeepsTheOthers) {
    // The charge events 1 and 2 take turns: first unit of each, then event 1's second and third,
    // as event 2 has run out. Events 3 and 4 go to the other tab in plain order.
    specials({{1, 2, {unitOf(1), unitOf(2), unitOf(3)}}, {2, 3, {unitOf(1)}}, {3, 1, {unitOf(1)}}, {4, 6, {unitOf(5)}}});
    EXPECT_EQ(QZ_LayerSpecialActivity::rowsOf(SpecialActivityIds::kCharge),
              (std::vector<Row>{{1, 1}, {2, 1}, {1, 2}, {1, 3}}));
    EXPECT_EQ(QZ_LayerSpecialActivity::rowsOf(SpecialActivityIds::kChange), (std::vector<Row>{{3, 1}, {4, 5}}));
}

TEST_F(SpecialActivityTest, TheClaimableTabHoldsWhatCanBeTakenNow) {
    Unit exchange = unitOf(1);
    exchange.itemCosts = {{30002, 10}};
    Unit other = unitOf(2);
    other.itemCosts = {{30003, 1}};
    // Unit 1 of event 1 drops out because can is 0. In event 2 the exchange costs ten of 30002 and
    // exactly ten are owned below, while the other unit needs a 30003 the player lacks. Event 3's
    // unit costs no item.
    specials({{1, 2, {unitOf(1, 0), unitOf(2, 1)}}, {2, 1, {exchange, other}}, {3, 5, {unitOf(4)}}});
    giveItem(30002, 10);
    EXPECT_EQ(QZ_LayerSpecialActivity::rowsOf(SpecialActivityIds::kClaimable),
              (std::vector<Row>{{1, 2}, {2, 1}, {3, 4}}));
}

// Cost 10 of an item; what the player owns and the draws left bound the count.
TEST_F(SpecialActivityTest, TheExchangeCountTakesTheSmallestOfDrawsLeftAndEveryCost) {
    struct Case {
        int16_t max;
        uint16_t already;
        uint16_t costNumber;
        uint16_t owned;
        int64_t count;
    } cases[] = {{5, 2, 10, 25, 2}, {5, 2, 10, 45, 3}, {-1, 0, 10, 25, 2}, {5, 2, 0, 0, 3}, {5, 5, 10, 45, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.max) + " " + std::to_string(c.costNumber) + " " + std::to_string(c.owned));
        Unit u = unitOf(1);
        u.max = c.max;
        u.already = c.already;
        u.itemCosts = {{30002, c.costNumber}};
        specials({{1, 1, {u}}});
        // Drops the stack of the previous case, which would otherwise still count as owned.
        ItemManager::destroyInstance();
        if (c.owned) giveItem(30002, c.owned);
        QZ_MoneyEevntUnit* unit = events()->getEventDataByActivityID(1)->getUnitByID(1);
        EXPECT_EQ(QZ_LayerEventUnit::exchangeCount(unit), c.count);
    }
}

TEST_F(SpecialActivityTest, TheScreenShowsTheChargeTenthAndCountsDownToItsClose) {
    // The two ends differ on purpose: the count-down follows the later one, 3725 seconds away, not
    // the charge event's 60.
    specials({{1, 1, {unitOf(1)}, 0, 3725}, {2, 3, {unitOf(1), unitOf(2)}, 1234, 60}});
    clearPrompts();
    QZ_LayerSpecialActivity* s = open(QZ_LayerSpecialActivity::create());
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(prompted("wait(30)"));
    EXPECT_EQ(s->getMode(), SpecialActivityIds::kCharge);
    EXPECT_EQ(s->getRows().size(), 2u);
    // 1234 / 10 with the remainder dropped.
    EXPECT_EQ(label(s, "m_pCharge")->getString(), "123");
    step(15);
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds.
    EXPECT_EQ(label(s, "m_pTime")->getString(), "0|1|2|5");
    // Taken before the end is reached, so that only the request caused by closing is counted.
    size_t asked = wire().sentCount(11901);
    serverTime(kNow + 3725);
    step(15);
    EXPECT_EQ(label(s, "m_pTime")->getString(), "T30000173");
    EXPECT_TRUE(prompted("confirm(|T80000141|T10000014)"));
    EXPECT_EQ(wire().sentCount(11901), asked + 1);
    step(15);
    step(15);
    EXPECT_EQ(wire().sentCount(11901), asked + 1) << "asked once";
}

TEST_F(SpecialActivityTest, NoSpecialActivityShowsTheNoticeAndNoWait) {
    events();
    // Clears what came before, so both prompt checks see only what opening the screen raised.
    clearPrompts();
    QZ_LayerSpecialActivity* s = open(QZ_LayerSpecialActivity::create());
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(prompted("toast(T80000140)"));
    EXPECT_FALSE(prompted("wait(30)"));
    EXPECT_TRUE(s->getRows().empty());
}

TEST_F(SpecialActivityTest, AChargeRowOfTypeThreeShowsThreeRewardsAtMost) {
    Unit u = unitOf(1);
    // Three items plus the 10 coins of unitOf make four rewards, one more than a type 3 row shows.
    u.items = {{30001, 1}, {30002, 2}, {30003, 3}};
    specials({{1, 3, {u}}, {2, 2, {u}}});
    QZ_NodeSaUnit* three = QZ_NodeSaUnit::create(3);
    three->setActivityAndUnit(1, 1);
    QZ_NodeSaUnit* two = QZ_NodeSaUnit::create(2);
    two->setActivityAndUnit(2, 1);
    int filled3 = 0, filled2 = 0;
    for (int i = 0; i < QZ_LayerEventUnit::kSlots; ++i) {
        // A slot counts as filled only if its label exists and has text.
        filled3 += three->getMoneyLabel(i) && !three->getMoneyLabel(i)->getString().empty();
        filled2 += two->getMoneyLabel(i) && !two->getMoneyLabel(i)->getString().empty();
    }
    EXPECT_EQ(filled3, 3);
    EXPECT_EQ(filled2, 4);
    EXPECT_EQ(three->getCountLabel()->getString(), "3/3");
}

TEST_F(SpecialActivityTest, ADrawShowsItsRewardsOnTheScreenAndAnotherRowsOnlyRefreshes) {
    specials({{1, 2, {unitOf(1)}}, {2, 6, {unitOf(1)}}});
    QZ_LayerSpecialActivity* s = open(QZ_LayerSpecialActivity::create());
    auto* row = testsupport::findNode<QZ_NodeSaUnit>(s);  // the charge tab's only row
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getTag(), 1);
    row->onClickCollect(nullptr);
    // Activity id and unit id, each as two bytes with the high byte first.
    EXPECT_EQ(testsupport::toHex(wire().lastSent(11920)->body), "00 01 00 01");
    // This result belongs to event 2, which has no row on the open tab, so no reward layer may
    // appear and the row's count must stay.
    wire().reply(11921).u8(1).u16(2).u16(1).u16(1).u16(2).push();
    step();
    EXPECT_EQ(s->getSubLayer(), nullptr);
    EXPECT_EQ(row->getCountLabel()->getString(), "3/3");
    // Now the row's own unit: three draws used and none left, which turns 3/3 into 0/3 and
    // disables the button.
    wire().reply(11921).u8(1).u16(1).u16(1).u16(3).u16(0).push();
    step();
    EXPECT_NE(dynamic_cast<QZ_LayerRewardMore*>(s->getSubLayer()), nullptr);
    EXPECT_EQ(row->getCountLabel()->getString(), "0/3");
    EXPECT_FALSE(row->getCollectButton()->isEnabled());
}

}  // namespace
}  // namespace activitytest
