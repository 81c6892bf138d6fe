// A money event's page in the hub: its list of the description row and the units, the row's
// countdown, progress texts and expiry, and a unit's icons, counts, covers, button and rewards.
#include <gtest/gtest.h>

#include <string>

#include "ActivityFixture.h"
#include "Common/TableView.h"
#include "Common/TableViewCell.h"
#include "Game/Activity/QZ_LayerAllEvent.h"
#include "Game/Activity/QZ_LayerEventDetail.h"
#include "Game/Activity/QZ_LayerEventDiscription.h"
#include "Game/Activity/QZ_LayerEventUnit.h"
#include "Game/Activity/QZ_MoneyEevntManager.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/ItemMessages.h"
#include "Game/UI/QZ_LayerRewardMore.h"
#include "Game/UI/QZ_LayerRewardOne.h"
#include "engine/LabelTTF.h"
#include "engine/LayerColor.h"
#include "engine/MenuItemImage.h"
#include "support/ShippedResources.h"

namespace activitytest {
namespace {

using testsupport::WireFrame;

// SetUp moves the server clock to this moment, and event() uses it as the event's start, so the
// remaining time of an event is exactly the `left` passed in.
constexpr uint32_t kNow = 1700000000;

// One unit: what it costs (kind, value) and gives.
struct Unit {
    uint16_t id = 1;
    // Signed so that -1 can stand for no limit; on the wire it becomes 0xFFFF.
    int16_t max = 3;
    uint16_t already = 0;
    uint16_t can = 3;
    uint32_t coin = 0, gold = 0;
    std::vector<std::pair<uint16_t, uint16_t>> items;
    std::vector<uint16_t> gers;
    // Kind and amount. These go out before the item costs, so they take the first cost slots.
    std::vector<std::pair<uint8_t, uint32_t>> currencyCosts;
    // Item id and count, sent under cost kind 6.
    std::vector<std::pair<uint16_t, uint16_t>> itemCosts;
};

// Feeds the manager with server frames and then reads what the layers show. The usual order is
// event() for the data, giveItem() for what the player owns, then unit() for a row, which is
// filled from the manager by ids. The helpers are tied to event 7 and unit() to unit 1, so a test
// with other ids must build its own row.
class EventPageTest : public ActivityFixture {
protected:
    void SetUp() override {
        ActivityFixture::SetUp();
        // The tables have to be in place before a test creates a row that names items. A failed
        // copy is fatal here, so the test body does not run on partial data.
        for (const char* folder : {"xml", "xml/item", "xml/description"})
            ASSERT_TRUE(testsupport::copyShippedFolder(folder, m_h.dir().path() + "res/"));
        serverTime(kNow);
    }
    QZ_MoneyEevntManager* events() { return QZ_MoneyEevntManager::getInstance(); }
    // Event 7 of that type, its units, ending in `left` seconds.
    void event(uint8_t type, const std::vector<Unit>& units, int32_t left = 3600, uint32_t value = 0) {
        // Makes sure the manager exists before the frames arrive.
        events();
        // The name comes only with this list frame; type, description, units and times follow in
        // 11911.
        push(WireFrame(11902).u16(1).u16(7).str("").str("EventName"));
        WireFrame f(11911);
        f.u16(7).u8(type).str("desc").u16(static_cast<uint16_t>(units.size()));
        for (const Unit& u : units) {
            // Of the five 32-bit amounts the first is the coin and the fourth the gold; the others
            // stay 0.
            f.u16(u.id).str("unit").u16(static_cast<uint16_t>(u.max)).u16(u.already).u16(u.can)
                .u32(u.coin).u32(0).u32(0).u32(u.gold).u32(0);
            f.u16(static_cast<uint16_t>(u.items.size()));
            for (auto& i : u.items) f.u16(i.first).u8(0).u8(0).u16(i.second);
            f.u16(static_cast<uint16_t>(u.gers.size()));
            for (uint16_t g : u.gers) f.u16(0).u16(1).u16(g);
            // One count covers both cost lists. Either form takes five bytes, so the kind byte
            // alone tells whether the last four are one 32-bit amount or a 16-bit id and a 16-bit
            // count.
            f.u16(static_cast<uint16_t>(u.currencyCosts.size() + u.itemCosts.size()));
            for (auto& c : u.currencyCosts) f.u8(c.first).u32(c.second);
            for (auto& c : u.itemCosts) f.u8(6).u16(c.first).u16(c.second);
        }
        // `value` is the progress number that the description row shows.
        f.u32(kNow).u32(static_cast<uint32_t>(static_cast<int32_t>(kNow) + left)).u32(value).u8(0).u8(0);
        push(f);
    }
    QZ_LayerEventUnit* unit(int type) {
        QZ_LayerEventUnit* u = QZ_LayerEventUnit::create(type);
        u->setActivityAndUnit(7, 1);
        scene()->addChild(u);
        return u;
    }
    // Joins the slot labels with '|'. A slot without a label gives "-", while a label with empty
    // text gives nothing between the bars, so the two cases stay apart in the expected strings.
    std::string money(QZ_LayerEventUnit* u) {
        std::string out;
        for (int i = 0; i < QZ_LayerEventUnit::kSlots; ++i)
            out += (i ? "|" : "") + (u->getMoneyLabel(i) ? u->getMoneyLabel(i)->getString() : std::string("-"));
        return out;
    }
    void giveItem(uint16_t id, uint16_t number) {
        ItemManager::getInstance();
        // The 64-bit id is 900 plus the item id, so different items given in one test do not share
        // it.
        wire().reply(ItemMsg::kNew).u16(1).u64(900 + id).u16(id).u8(0).u8(0).u16(number).u32(0).u16(0).push();
        step();
    }
};

// Type 1: the costs from slot 0, the rewards from slot 3 (a first reward in the last slot).
TEST_F(EventPageTest, AnExchangePlacesItsCostsFirstAndItsRewardsFromTheLastSlot) {
    Unit u;
    u.coin = 500;
    u.currencyCosts = {{2, 10}};
    u.itemCosts = {{30001, 2}};
    event(1, {u});
    QZ_LayerEventUnit* row = unit(1);
    // Slot 0 holds the currency cost and slot 1 the item cost; slot 2 has a label without text,
    // and the coin reward goes to slot 3.
    EXPECT_EQ(money(row), "元宝10|青龙偃月刀2||银两500");
    // A filled slot's icon holds one child, an unused one holds none.
    EXPECT_EQ(row->getIcon(0)->getChildrenCount(), 1u);
    EXPECT_EQ(row->getIcon(2)->getChildrenCount(), 0u);
}

TEST_F(EventPageTest, AnUnlimitedExchangeIsLimitedByTheCosts) {
    Unit u;
    u.max = -1;
    u.coin = 1;
    u.itemCosts = {{30002, 10}};
    event(1, {u});
    giveItem(30002, 25);
    QZ_LayerEventUnit* row = unit(1);
    // Without a limit a fixed text replaces the "left/max" figure.
    EXPECT_EQ(row->getCountLabel()->getString(), "T10000446");
    EXPECT_TRUE(row->getCollectButton()->isEnabled());  // 25 of 10: twice
    EXPECT_FALSE(row->getCover(0)->isVisible());
    // Yellow marks a cost the player can pay; compare the grey in the next test.
    EXPECT_EQ(row->getMoneyLabel(0)->getColor(), engine::Color3B(255, 255, 0));
    // Slot 1 has no cost here, and an unused slot must not look like an unpaid one.
    EXPECT_FALSE(row->getCover(1)->isVisible());
}

TEST_F(EventPageTest, ACostThePlayerCannotPayIsCoveredAndGreyAndTheButtonOff) {
    Unit u;
    u.coin = 1;
    u.itemCosts = {{30002, 10}};
    event(1, {u});
    // One short of the 10 asked, the nearest count that still fails.
    giveItem(30002, 9);
    QZ_LayerEventUnit* row = unit(1);
    // The label counts draws left, 3 - 0 of 3, and does not drop when the costs cannot be paid;
    // only the cover, the colour and the button show that.
    EXPECT_EQ(row->getCountLabel()->getString(), "3/3");
    EXPECT_TRUE(row->getCover(0)->isVisible());
    EXPECT_EQ(row->getMoneyLabel(0)->getColor(), engine::Color3B(200, 200, 200));
    EXPECT_FALSE(row->getCollectButton()->isEnabled());
}

// A cost of count 0 asks nothing: it neither shows nor divides.
TEST_F(EventPageTest, ACostOfCountZeroIsPassedOver) {
    Unit u;
    u.coin = 1;
    u.itemCosts = {{30002, 0}};
    // The player owns none of the item, so the enabled button shows that the zero cost was skipped
    // and not compared with an empty bag.
    event(1, {u});
    QZ_LayerEventUnit* row = unit(1);
    EXPECT_TRUE(row->getCollectButton()->isEnabled());
    EXPECT_FALSE(row->getCover(0)->isVisible());
}

TEST_F(EventPageTest, AThreeSlotUnitShowsItsFirstThreeRewards) {
    Unit u;
    u.coin = 1;
    u.gold = 2;
    u.items = {{30001, 1}, {30002, 1}, {30003, 1}};
    event(3, {u});
    // Coin and gold come before the items, which leaves one slot for 30001; 30002 and 30003 are
    // not shown. The "-" shows that this type has no fourth label.
    EXPECT_EQ(money(unit(3)), "银两1|元宝2|青龙偃月刀1|-");
}

TEST_F(EventPageTest, AProgressUnitByItsDrawsLeft) {
    Unit u;
    u.coin = 1;
    u.can = 0;
    u.already = 1;
    u.gers = {1001};
    event(2, {u});
    QZ_LayerEventUnit* row = unit(2);
    // The figure is max less already drawn, 3 - 1 = 2, and not `can`. Draws can therefore be left
    // while the button is off, because `can` is 0.
    EXPECT_EQ(row->getCountLabel()->getString(), "2/3");
    EXPECT_FALSE(row->getCollectButton()->isEnabled());
    EXPECT_EQ(money(row), "银两1|关羽||");
}

// A successful draw of this unit shows its rewards on the hub; another unit's only redraws.
TEST_F(EventPageTest, ASuccessfulDrawShowsTheRewardsOnTheHub) {
    Unit a, b;
    a.coin = 100;
    a.items = {{30001, 2}};
    b.id = 2;
    b.coin = 5;
    event(2, {a, b});
    QZ_LayerAllEvent* hub = QZ_LayerAllEvent::create();
    scene()->addChild(hub);
    QZ_LayerEventUnit* row = QZ_LayerEventUnit::create(2);
    row->setActivityAndUnit(7, 1);
    hub->addChild(row);
    row->onClickCollect(nullptr);
    // Event id 7 and unit id 1, both 16 bits with the high byte first.
    EXPECT_EQ(testsupport::toHex(wire().lastSent(11920)->body), "00 07 00 01");
    EXPECT_TRUE(prompted("wait(600)"));
    // Result 1, event 7, unit 2, then the new already and can counts. The row shows unit 1, so no
    // reward layer may open.
    wire().reply(11921).u8(1).u16(7).u16(2).u16(1).u16(2).push();
    step();
    EXPECT_EQ(hub->getSubLayer(), nullptr);
    // Already 3 and can 0 for the row's own unit: the label becomes 3 - 3 = 0 of 3 and the button
    // goes off.
    wire().reply(11921).u8(1).u16(7).u16(1).u16(3).u16(0).push();
    step();
    // Coin and item are two rewards, so the layer for several is expected; the cast gives null for
    // any other layer.
    auto* more = dynamic_cast<QZ_LayerRewardMore*>(hub->getSubLayer());
    ASSERT_NE(more, nullptr);
    EXPECT_EQ(row->getCountLabel()->getString(), "0/3");
    EXPECT_FALSE(row->getCollectButton()->isEnabled());
}

TEST_F(EventPageTest, AnExchangesDrawShowsItsLastRewardAlone) {
    Unit a;
    a.coin = 100;
    a.items = {{30001, 2}};
    event(1, {a});
    QZ_LayerAllEvent* hub = QZ_LayerAllEvent::create();
    scene()->addChild(hub);
    QZ_LayerEventUnit* row = QZ_LayerEventUnit::create(1);
    row->setActivityAndUnit(7, 1);
    hub->addChild(row);
    // No click comes first: the row reacts to the reply itself, not to a request it has pending.
    wire().reply(11921).u8(1).u16(7).u16(1).u16(1).u16(2).push();
    step();
    // The unit gives a coin and an item, but an exchange opens the layer for a single reward.
    auto* one = dynamic_cast<QZ_LayerRewardOne*>(hub->getSubLayer());
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->getShareType(), 10002);
}

TEST_F(EventPageTest, TheLastDrawOfAListExchangeSaysAllIsDrawn) {
    Unit a;
    a.max = 1;
    a.coin = 100;
    event(5, {a});
    QZ_LayerEventUnit* row = unit(5);
    // Drops earlier prompts, so the toast found below can only come from this reply.
    clearPrompts();
    // Already 1 of a maximum of 1, with nothing left to draw.
    wire().reply(11921).u8(1).u16(7).u16(1).u16(1).u16(0).push();
    step();
    EXPECT_TRUE(prompted("toast(T10000445)"));
    EXPECT_FALSE(row->getCollectButton()->isEnabled());
}

TEST_F(EventPageTest, TheDescriptionRowsCountDownAndProgress) {
    event(2, {Unit()}, 3725, 125);
    QZ_LayerEventDiscription* d = QZ_LayerEventDiscription::create();
    d->setActivyID(7);
    d->setNomCount(2, 125);
    // Type 2 shows a tenth of the value in whole numbers, 125 / 10 = 12; types 4 and 6 below show
    // it undivided.
    EXPECT_EQ(d->getDetailLabel()->getString(), "B12");
    d->setNomCount(4, 125);
    EXPECT_EQ(d->getDetailLabel()->getString(), "A125");
    d->setNomCount(6, 9);
    EXPECT_EQ(d->getDetailLabel()->getString(), "C9");
    d->setClostTime(kNow + 3725);
    // Days, hours, minutes and seconds: 3725 = 1 * 3600 + 2 * 60 + 5.
    EXPECT_EQ(d->getTimeLabel()->getString(), "0|1|2|5");
    // An end time of -1 gives a fixed text in place of a countdown.
    d->setClostTime(-1);
    EXPECT_EQ(d->getTimeLabel()->getString(), "T70000031");
    scene()->addChild(d);
    push(WireFrame(11941).u16(7).u32(300));
    // 300 / 10 = 30. The type is that of event 7, which is 2, and not the 6 last given to
    // setNomCount.
    EXPECT_EQ(d->getDetailLabel()->getString(), "B30");
}

// At its end the event leaves the manager's list; the page keeps its own and the hub redraws.
TEST_F(EventPageTest, AnExpiredEventLeavesTheListNotThePage) {
    Unit u;
    u.coin = 1;
    event(2, {u, u}, 2);
    QZ_LayerAllEvent* hub = QZ_LayerAllEvent::create();
    scene()->addChild(hub);
    QZ_LayerEventDetail* page = QZ_LayerEventDetail::create(7);
    ASSERT_NE(page, nullptr);
    hub->addChild(page);
    EXPECT_EQ(page->getEventID(), 7);
    ASSERT_NE(page->getTable(), nullptr);
    // The description row and two units. Both units carry id 1, and the list keeps them both.
    EXPECT_EQ(page->getTable()->getCellCount(), 3u);
    // Cleared first, so that a true flag below can only stem from the expiry.
    events()->sethasChange(false);
    serverTime(kNow + 3);
    // The clock now stands one second past the end, but the event goes only while frames run; a
    // little over a second gives the check time to happen.
    frames().runFor(1.2);
    EXPECT_EQ(events()->getEventDataByActivityID(7), nullptr);
    EXPECT_TRUE(events()->gethasChange());
    // The manager no longer finds the event, yet the page can still read its name and units, so
    // the page must keep the event alive by itself.
    ASSERT_NE(page->getEvent(), nullptr);
    EXPECT_EQ(page->getEvent()->getName(), "EventName");
    EXPECT_EQ(page->getEvent()->getUnitList()->count(), 2u);
}

// Creating the page succeeds even without data. The description row remains and getEvent() is
// null, so code using the page has to check for that.
TEST_F(EventPageTest, ThePageOfAnUnknownEventHoldsOnlyItsFirstRow) {
    QZ_LayerEventDetail* page = QZ_LayerEventDetail::create(99);
    ASSERT_NE(page, nullptr);
    scene()->addChild(page);
    EXPECT_EQ(page->getTable()->getCellCount(), 1u);
    EXPECT_EQ(page->getEvent(), nullptr);
}

}  // namespace
}  // namespace activitytest
