// The dragon treasure screens: the event page's countdown, costs, refusals and requests, the
// rewards an area shows, the reward list's rows and the rules text.
#include <gtest/gtest.h>

#include "CampaignFixture.h"
#include "Common/SocketClient.h"
#include "Common/SocketHeartBit.h"
#include "Game/Activity/QZ_DragonTreasureData.h"
#include "Game/Activity/QZ_LayerAllEvent.h"
#include "Game/Campaign/QZ_LayerDragonReward.h"
#include "Game/Campaign/QZ_LayerDragonTreasureHelp.h"
#include "Game/Campaign/QZ_LayerEventTreasure.h"
#include "Game/Campaign/QZ_NodeDragonReward.h"
#include "Game/General/QZ_NodeGer.h"
#include "Game/Item/QZ_NodeItem.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_Message.h"
#include "Game/UI/QZ_RewardData.h"
#include "Common/TableView.h"
#include "engine/LabelTTF.h"
#include "support/Prompts.h"

namespace campaigntest {
namespace {

constexpr uint32_t kNow = 1780365600;

class DragonTreasureTest : public CampaignTest {
protected:
    void SetUp() override {
        CampaignTest::SetUp();
        // Each format text starts with its own letter, so an expected string such as F2 shows
        // which text was picked as well as the number put in it. The plain texts hold their own
        // id, which is what the prompt checks look for.
        loadTexts(campaignTexts() +
                  "30000647=H%d:%d:%d\n30000648=D%d %d:%d:%d\n30000643=G%d\n30000644=F%d\n30000645=S%d\n70000073=A%d\n"
                  "30000646=30000646\n30000618=30000618\n30000649=30000649\n30000650=30000650\n30000651=30000651\n"
                  "30000652=30000652\n");
        SocketClient::getInstance()->getHeartBit()->setServerTime(kNow);
        QZ_DragonTreasureData* d = QZ_DragonTreasureData::getInstance();
        // The countdown is stored as the second at which the event ends, not as time left: this is
        // one hour to go.
        d->setActivityCountDown(static_cast<int32_t>(kNow + 3600));
        d->setCurrentArea(1);
    }
    void TearDown() override {
        // The areas and costs live in a singleton; left alive, its areas would pile up from test
        // to test, since area() appends.
        QZ_DragonTreasureData::destroyInstance();
        CampaignTest::TearDown();
    }
    static QZ_DragonTreasureData* data() { return QZ_DragonTreasureData::getInstance(); }
    // Appends an area whose rewards are the blocks given.
    static void area(std::vector<QZ_RewardData*> rewards) {
        engine::Array* list = engine::Array::create();
        for (QZ_RewardData* r : rewards) list->addObject(r);
        data()->getAreaRewards()->addObject(list);
    }
    static QZ_RewardData* itemReward(uint16_t type, uint16_t count) {
        auto* r = engine::autoreleased(new QZ_RewardData());
        p_item_view_ v;
        v.itemTypeID = type;
        v.itemNum = count;
        r->items.push_back(v);
        return r;
    }
    static QZ_RewardData* generalReward(uint16_t type) {
        auto* r = engine::autoreleased(new QZ_RewardData());
        p_ger_view_ v;
        v.gerTypeID = type;
        r->gers.push_back(v);
        return r;
    }
    static QZ_RewardData* goldReward(uint32_t gold) {
        auto* r = engine::autoreleased(new QZ_RewardData());
        r->gold = gold;
        return r;
    }
    // Builds the page under a running hub and lets one frame pass before it clears prompts and
    // requests, so that the counts in a test begin after the opening traffic. Data the page shows
    // on opening must be set before this call.
    QZ_LayerEventTreasure* page() {
        QZ_LayerAllEvent* hub = QZ_LayerAllEvent::create();
        scene()->addChild(hub);
        QZ_LayerEventTreasure* p = QZ_LayerEventTreasure::create();
        hub->addChild(p);
        step();
        clearPrompts();
        wire().clearSent();
        return p;
    }
    // A missing label, or a failed cast to one, reads as (none) and fails the comparison without a
    // crash.
    static std::string text(engine::LabelTTF* label) { return label ? label->getString() : "(none)"; }
};

TEST_F(DragonTreasureTest, ADayLeftShowsDaysABitLessShowsHours) {
    // Exactly 86400 seconds is still a day, D1 0:0:0. One second less is 23 * 3600 + 59 * 60 + 59
    // = 86399 and switches to the hours text.
    data()->setActivityCountDown(static_cast<int32_t>(kNow + 86400));
    QZ_LayerEventTreasure* p = page();
    EXPECT_EQ(text(p->getTimeLeft()), "D1 0:0:0");
    data()->setActivityCountDown(static_cast<int32_t>(kNow + 86399));
    p->TimeTick(1);
    EXPECT_EQ(text(p->getTimeLeft()), "H23:59:59");
}

TEST_F(DragonTreasureTest, PastTheEndAsksTheEventAgainAndOffersTheWayHome) {
    data()->setActivityCountDown(static_cast<int32_t>(kNow - 1));
    QZ_LayerAllEvent* hub = QZ_LayerAllEvent::create();
    scene()->addChild(hub);
    step();  // the hub's own first requests (14701 among them) go on its first frame
    wire().clearSent();
    // Built by hand, since page() would clear requests sent in the page's first frame, and those
    // belong to the count here.
    QZ_LayerEventTreasure* p = QZ_LayerEventTreasure::create();
    hub->addChild(p);
    // Three frames, so a tick that kept running could send the request again and break the count
    // of 1.
    step(3);
    EXPECT_FALSE(p->getTimeLeft()->isVisible());
    EXPECT_EQ(wire().sentCount(14701), 1u) << "once: the tick stops";
    EXPECT_TRUE(testsupport::promptedLine("confirm(|30000646|30000618)")) << prompts();
}

TEST_F(DragonTreasureTest, NextAreaOnTheLastAreaOrShortOfGoldIsRefused) {
    area({goldReward(5)});
    area({goldReward(6)});
    data()->setNextGold(100);
    // Both kinds of gold count together: 60 + 39 = 99 is short of 100, and 60 + 40 = 100 is
    // enough, the exact price included.
    QZ_RoleData::getInstance()->setGold(60);
    QZ_RoleData::getInstance()->setGoldBoune(39);
    QZ_LayerEventTreasure* p = page();
    press(p, "onQitianClick");
    EXPECT_TRUE(testsupport::promptedLine("toast(30000650)")) << prompts();
    QZ_RoleData::getInstance()->setGoldBoune(40);
    press(p, "onQitianClick");
    EXPECT_EQ(wire().sentCount(14705), 1u);
    EXPECT_TRUE(testsupport::promptedLine("wait(20)")) << prompts();
    QZ_Message::sharedQZ_Message()->removeALLMessage();  // the wait mask takes touches
    step();
    // Two areas exist, so area 2 is the last. The gold still adds up to 100, which shows that this
    // refusal does not come from the price.
    data()->setCurrentArea(2);
    wire().clearSent();
    press(p, "onQitianClick");
    EXPECT_TRUE(testsupport::promptedLine("toast(30000649)")) << prompts();
    EXPECT_EQ(wire().sentCount(14705), 0u);
}

TEST_F(DragonTreasureTest, SearchUsesFreeTimesThenNeedsCoinsOrGold) {
    struct Case {
        int free, costType, coin, gold;
        const char* toast;
    };
    // With a price of 50, each currency is tried at 49 and 50 while the other one is either
    // plentiful or 0, so paying from the wrong purse fails the row. The first row has no money at
    // all and passes on its free time.
    const Case cases[] = {
        {1, 1, 0, 0, nullptr},
        {0, 1, 49, 1000, "toast(30000651)"},
        {0, 1, 50, 0, nullptr},
        {0, 2, 1000, 49, "toast(30000652)"},
        {0, 2, 0, 50, nullptr},
    };
    for (const Case& c : cases) {
        data()->setFreeTimes(c.free);
        data()->setCostType(c.costType);
        data()->setCurrentAreaCost(50);
        QZ_RoleData::getInstance()->setCoin(c.coin);
        QZ_RoleData::getInstance()->setGold(c.gold);
        QZ_RoleData::getInstance()->setGoldBoune(0);
        QZ_LayerEventTreasure* p = page();
        press(p, "onTreasureClick");
        if (c.toast) {
            EXPECT_TRUE(testsupport::promptedLine(c.toast)) << c.free << c.costType << ": " << prompts();
            EXPECT_EQ(wire().sentCount(14703), 0u);
        } else {
            EXPECT_EQ(wire().sentCount(14703), 1u) << c.free << c.costType;
        }
        // The parent is the hub; taking it off removes the page with it, so the next case does not
        // stack a second hub on the scene. p must not be used after this.
        p->getParent()->removeFromParentAndCleanup(true);
        step();
    }
}

TEST_F(DragonTreasureTest, CostLineFollowsTheFreeTimesAndTheCostType) {
    data()->setNextGold(300);
    data()->setCurrentAreaCost(20);
    data()->setFreeTimes(2);
    QZ_LayerEventTreasure* p = page();
    EXPECT_EQ(text(dynamic_cast<engine::LabelTTF*>(member(p, "m_pQidianCost"))), "G300");
    EXPECT_TRUE(member(p, "m_pNodeFree")->isVisible());
    EXPECT_EQ(text(dynamic_cast<engine::LabelTTF*>(member(p, "m_pLabelFree"))), "F2");
    data()->setFreeTimes(0);
    data()->setCostType(1);
    // The page is already open, so the changed data is brought to the labels by this call.
    p->onResetWnd();
    EXPECT_FALSE(member(p, "m_pNodeFree")->isVisible());
    EXPECT_TRUE(member(p, "m_pNodeCostSilver")->isVisible());
    EXPECT_EQ(text(dynamic_cast<engine::LabelTTF*>(member(p, "m_pLabelSilver"))), "S20");
    data()->setCostType(3);
    p->onResetWnd();
    EXPECT_TRUE(member(p, "m_pNodeCostGold")->isVisible());
    EXPECT_EQ(text(dynamic_cast<engine::LabelTTF*>(member(p, "m_pLabelGold"))), "G20");
}

TEST_F(DragonTreasureTest, PageShowsTheCurrentAreasRewardsAndLeavesTheOtherHoldersEmpty) {
    gerTemplete(1001, "Zhao");
    // SetUp made area 1 the current one, and the first list appended is area 1. Its two rewards
    // fill holders 0 and 1; the spare holders exist but stay without children.
    area({itemReward(30001, 3), generalReward(1001)});
    QZ_LayerEventTreasure* p = page();
    ASSERT_NE(p->getRewardHolder(0), nullptr);
    EXPECT_NE(find<QZ_NodeItem>(p->getRewardHolder(0)), nullptr);
    EXPECT_NE(find<QZ_NodeGer>(p->getRewardHolder(1)), nullptr);
    EXPECT_EQ(p->getRewardHolder(2)->getChildrenCount(), 0u);
    EXPECT_EQ(p->getRewardHolder(3)->getChildrenCount(), 0u);
}

TEST_F(DragonTreasureTest, RewardButtonPushesTheListOnTheActivitiesScreen) {
    area({goldReward(1)});
    area({goldReward(2)});
    area({goldReward(3)});
    data()->setCurrentArea(3);
    QZ_LayerEventTreasure* p = page();
    press(p, "onRewardClick");
    step();
    QZ_LayerDragonReward* list = find<QZ_LayerDragonReward>(scene());
    ASSERT_NE(list, nullptr);
    // The list shows an area and the one after it. create() counts from 0: 0 gives areas 1 and 2,
    // while 3 lies past the three areas and gives no row. The page on area 3 therefore opens it
    // with one row.
    EXPECT_EQ(list->numberOfCellsInTableView(list->getTable()), 1u) << "the last area has no next one";
    QZ_LayerDragonReward* first = QZ_LayerDragonReward::create(0);
    EXPECT_EQ(first->numberOfCellsInTableView(first->getTable()), 2u);
    QZ_LayerDragonReward* past = QZ_LayerDragonReward::create(3);
    EXPECT_EQ(past->numberOfCellsInTableView(past->getTable()), 0u);
}

TEST_F(DragonTreasureTest, RowNamesEachRewardWithItsCount) {
    gerTemplete(1001, "Zhao");
    itemTemplete(21101, "Gold");
    area({generalReward(1001), goldReward(40)});
    // The row counts areas from 1, unlike the list above. The general carries no count and is
    // shown as *1; gold is a bare amount, so its name comes from the template of item 21101.
    QZ_NodeDragonReward* row = QZ_NodeDragonReward::create(1);
    EXPECT_EQ(text(row->getTitle()), "A1");
    EXPECT_EQ(text(row->getDesc(0)), "Zhao*1");
    EXPECT_NE(find<QZ_NodeGer>(row->getIcon(0)), nullptr);
    EXPECT_EQ(text(row->getDesc(1)), "Gold*40");
    EXPECT_FALSE(row->getDesc(2)->isVisible());
    EXPECT_EQ(row->getIcon(2)->getChildrenCount(), 0u);
}

TEST_F(DragonTreasureTest, RulesAreTheFirstDesOfTheTable) {
    writeTable("xml/worldking.xml", "<root><des>first</des><des>second</des></root>");
    QZ_LayerDragonTreasureHelp* help = QZ_LayerDragonTreasureHelp::create();
    ASSERT_NE(help, nullptr);
    std::string t;
    help->loadDetail(t);
    EXPECT_EQ(t, "first");
}

}  // namespace
}  // namespace campaigntest
