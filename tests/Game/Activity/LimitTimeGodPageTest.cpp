// The prayer's page on its shipped layout: prices and discounts, the gold returned, tiers, place,
// the count-downs before and after praying stops, the prayers' reward popups and the claim.
#include <gtest/gtest.h>

#include <vector>
#include <utility>

#include "ActivityFixture.h"
#include "Game/Activity/QZ_LayerAllEvent.h"
#include "Game/Activity/QZ_LayerLimitTimeGod.h"
#include "Game/Activity/QZ_LayerLimitTimeGodHelp.h"
#include "Game/Activity/QZ_LayerLimitTimeGodReward.h"
#include "Game/Activity/QZ_LimitTimeGodData.h"
#include "Game/Activity/QZ_NodeLimitTimeGodReward.h"
#include "Game/UI/QZ_LayerRewardOne.h"
#include "Game/UI/QZ_LayerRewardTen.h"
#include "engine/LabelTTF.h"
#include "support/NodeLookup.h"

namespace activitytest {
namespace {

using testsupport::WireFrame;

// The values of one information reply. At the fixture's clock of 1000 the defaults mean that
// praying runs (100 to 2000), the price is 25 at deduct 8, so 20, and the 1000 prayers made reach
// the first two tiers. A test changes only the fields it is about.
struct Info {
    uint32_t stop = 2000, end = 3000;
    uint32_t prayed = 1000;
    uint16_t cost = 25;
    uint16_t free = 0;
    uint32_t payGold = 500;
    uint32_t rank = 5;
    uint16_t showID = 0;
    uint8_t showType = 0;
    uint8_t deduct = 8;
    std::vector<uint32_t> tiers = {0, 1000, 5000};
    uint32_t goldPrays = 30;
};

// open() pushes the information, then builds hub and page on top of it. The tests read the page's
// nodes by their member names in the layout, and tap by the names of its click handlers.
class LimitTimeGodPageTest : public ActivityFixture {
protected:
    void SetUp() override {
        ActivityFixture::SetUp();
        // The formats are short and have separators, so a label shows which text was used and with
        // which numbers: "N2" is 30000160 with 2. The gold returned needs %lld because it is 64
        // bits wide.
        loadTexts("30000160=N%d\n30000161=R%lld\n30000162=D%d\n30000163=G%s\n30000164=gtitle\n30000165=I%s\n"
                  "30000166=ititle\n30000167=%d|%d|%d|%d\n30000168=%d|%d|%d\n30000169=%d|%d\n30000170=%d\n"
                  "30000171=over\n30000172=left\n");
        serverTime(1000);
        // The data object is created here, so that it is there when info() pushes its reply.
        QZ_LimitTimeGodData::getInstance();
    }
    void TearDown() override {
        QZ_LimitTimeGodData::destroyInstance();
        ActivityFixture::TearDown();
    }
    void info(const Info& i) {
        WireFrame f(14402);
        f.u32(100).u32(i.stop).u32(i.end).u32(i.prayed).u16(i.cost).u16(i.free).u32(i.payGold).u32(7).u32(i.rank);
        // The level and VIP level needed are 0, so the role never stands in the way; the reward
        // flag is 0 as well, not claimed yet.
        f.u16(i.showID).u8(i.showType).u8(i.deduct).u16(0).u8(0).u8(0).u16(static_cast<uint16_t>(i.tiers.size()));
        for (uint32_t t : i.tiers) f.u32(t).u8(8);
        f.u32(i.goldPrays);
        push(f);
    }
    void open(const Info& i = Info()) {
        // The information comes first, so the page already has its data when it is created.
        info(i);
        hub = QZ_LayerAllEvent::create();
        scene()->addChild(hub);
        page = QZ_LayerLimitTimeGod::create();
        hub->addChild(page);
        step();
    }
    std::string label(const char* member) {
        auto* l = dynamic_cast<engine::LabelTTF*>(testsupport::findMember(page, member));
        // "(none)" means that there is no such label, which can't be mistaken for a label with an
        // empty text.
        return l ? l->getString() : "(none)";
    }
    bool shown(const char* member) {
        engine::Node* n = testsupport::findMember(page, member);
        // A node that isn't found counts as not shown.
        return n && n->isVisible();
    }
    // Counts the direct children of the scene only, which is where the popups go; one inside the
    // hub or the page is not counted.
    template <class T>
    int onScene() {
        int n = 0;
        if (!scene()->getChildren()) return 0;
        for (engine::Ref* o : *scene()->getChildren())
            if (dynamic_cast<T*>(o)) ++n;
        return n;
    }
    QZ_LayerAllEvent* hub = nullptr;
    QZ_LayerLimitTimeGod* page = nullptr;
};

TEST_F(LimitTimeGodPageTest, DiscountedPricesTruncateAndShowOnlyBelowTheFullPrice) {
    struct Case {
        uint8_t deduct;
        uint16_t cost;
        const char* one;
        const char* ten;
        bool sale;
    } cases[] = {{8, 25, "20", "200", true}, {7, 33, "23", "230", true}, {10, 25, "", "", false}};
    // The single price is 25 * 8 / 10 = 20, and 33 * 7 / 10 = 23.1 cut to 23. The ten-prayer price
    // is ten times the cut price, 230, and not 330 * 7 / 10 = 231. Deduct 10 is the full price, so
    // both sale nodes are hidden.
    for (const Case& c : cases) {
        Info i;
        i.deduct = c.deduct;
        i.cost = c.cost;
        open(i);
        EXPECT_EQ(shown("m_pNodeSaleOne"), c.sale) << int(c.deduct);
        EXPECT_EQ(shown("m_pNodeSaleTen"), c.sale);
        // The original price is shown at full in every case, with or without a sale.
        EXPECT_EQ(label("m_pLabelOrgPriceOne"), std::to_string(c.cost));
        EXPECT_EQ(label("m_pLabelOrgPriceTen"), std::to_string(10 * c.cost));
        if (c.sale) {
            EXPECT_EQ(label("m_pLabelSalePriceOne"), c.one);
            EXPECT_EQ(label("m_pLabelSalePriceTen"), c.ten);
        }
        // The hub goes with its page before the next case opens a new pair.
        hub->removeFromParentAndCleanup(true);
    }
}

TEST_F(LimitTimeGodPageTest, TheReturnNeverGoesBelowZero) {
    // The arguments are gold paid, price and number of prayers: 500 - 20 * 30 = -100 becomes 0,
    // and 700 - 600 leaves 100.
    EXPECT_EQ(QZ_LayerLimitTimeGod::goldReturned(500, 20.0f, 30), 0);
    EXPECT_EQ(QZ_LayerLimitTimeGod::goldReturned(700, 20.0f, 30), 100);
    // 0.5 * 3 = 1.5 counts as 1. The largest 32-bit number must come through exactly, which a
    // float could not hold, so only the product may be a float.
    EXPECT_EQ(QZ_LayerLimitTimeGod::goldReturned(2147483647, 0.5f, 3), 2147483647 - 1);
    Info i;
    i.deduct = 8;
    i.cost = 25;
    i.payGold = 500;
    open(i);
    // The page uses the reduced price: 25 at deduct 8 is 20, and 30 gold prayers make 600, more
    // than the 500 paid.
    EXPECT_EQ(label("m_pLabelReturn"), "R0");
}

TEST_F(LimitTimeGodPageTest, TierMarksLightFromTheirNumberAndAtMostThreeAreShown) {
    open();
    // 1000 prayers reach the tiers at 0 and 1000 but not the one at 5000; meeting the number
    // exactly is enough.
    EXPECT_TRUE(shown("open1"));
    EXPECT_TRUE(shown("open2"));
    EXPECT_FALSE(shown("open3"));
    EXPECT_EQ(label("count_2"), "N1000");
    EXPECT_EQ(label("discount_2"), "D8");
    Info one;
    one.tiers = {0};
    // A second information reaches the page while it is open. Its only tier is the one at 0, so
    // the mark of the second has to go out again.
    info(one);
    step(90);
    EXPECT_TRUE(shown("open1"));
    EXPECT_FALSE(shown("open2"));
    EXPECT_FALSE(shown("open3"));
}

TEST_F(LimitTimeGodPageTest, ThePlaceShowsFrom1To100AndTheClaimOnlyAfterPraying) {
    struct Case {
        uint32_t rank;
        uint32_t now;
        const char* place;
        bool claim;
    } cases[] = {{0, 2500, "?", false}, {101, 2500, "?", false}, {100, 2500, "100", true},
                 {5, 1000, "5", false}, {5, 3001, "5", false}};
    for (const Case& c : cases) {
        serverTime(c.now);
        Info i;
        i.rank = c.rank;
        open(i);
        EXPECT_EQ(label("m_pLabelNowRank"), c.place) << c.rank << " at " << c.now;
        EXPECT_EQ(shown("m_pNodeGetReward"), c.claim) << c.rank << " at " << c.now;
        hub->removeFromParentAndCleanup(true);
    }
}

TEST_F(LimitTimeGodPageTest, AfterStopTimeThePayNodesHideAndTheCountDownRunsToEndTime) {
    // Half-way between the stop time of 2000 and the end time of 3000.
    serverTime(2500);
    open();
    EXPECT_FALSE(shown("m_pNodePay"));
    EXPECT_FALSE(shown("m_pNodeFree"));
    // 3000 - 2500 = 500 = 8 * 60 + 20. With no hours the text has two parts only.
    EXPECT_EQ(label("m_pLabelTime"), "8|20") << "500 s to EndTime";
    EXPECT_EQ(label("m_pLabelTimeDesc"), "left");
}

TEST_F(LimitTimeGodPageTest, TheCountDownNamesTheLargestUnit) {
    // 90061 = 86400 + 3600 + 60 + 1 uses all four units. Leading units that are 0 drop out along
    // with their separators, and from 0 downwards the text is "over".
    const std::pair<int64_t, const char*> cases[] = {
        {90061, "1|1|1|1"}, {3725, "1|2|5"}, {125, "2|5"}, {5, "5"}, {0, "over"}, {-5, "over"}};
    for (const auto& [t, shownText] : cases) EXPECT_EQ(QZ_LayerLimitTimeGod::countDownText(t), shownText) << t;
}

TEST_F(LimitTimeGodPageTest, AFreePrayerShowsTheFreeNodeAndEachPrayerAsksTheInformationAgain) {
    Info i;
    // With free prayers left, the free node takes the place of the price node.
    i.free = 2;
    open(i);
    EXPECT_TRUE(shown("m_pNodeFree"));
    EXPECT_FALSE(shown("m_pNodePay"));
    EXPECT_EQ(label("m_pLabelFreeTimes"), "N2");
    tap(testsupport::findSelector(page, "onFreePrayClick"));
    EXPECT_EQ(wire().sentCount(14403), 1u);
    // Opening the page may have asked for the information already, so the count is taken just
    // before the reply.
    const unsigned before = wire().sentCount(14401);
    push(WireFrame(14404).u8(2));
    EXPECT_EQ(wire().sentCount(14401), before + 1) << "a failed prayer still asks";
    // Nothing was queued by the failure, so there is no popup either.
    EXPECT_EQ(onScene<QZ_LayerRewardOne>(), 0);
}

TEST_F(LimitTimeGodPageTest, OneQueuedRewardShowsTheSinglePopupAndMoreTheTenPopup) {
    open();
    // One value in the reply gives the single popup, whichever prayer it came from.
    push(WireFrame(14404).u8(1).u16(1).u8(2).u32(50));
    EXPECT_EQ(onScene<QZ_LayerRewardOne>(), 1);
    // Three values go to the ten popup, which needn't be full. The last is a type 6 value with the
    // item id 30001 in its high half and the number 2 in its low half.
    push(WireFrame(14406).u8(1).u8(0).u16(3).u8(1).u32(10).u8(2).u32(20).u8(6).u32((30001u << 16) | 2));
    EXPECT_EQ(onScene<QZ_LayerRewardTen>(), 1);
    // The popups have taken all of their values off the queue; one left behind would show up in
    // the next prayer's popup.
    EXPECT_EQ(QZ_LimitTimeGodData::getInstance()->getQueuedRewardCount(), 0u);
}

TEST_F(LimitTimeGodPageTest, ARedrawReplacesTheFeaturedCard) {
    open();
    engine::Node* holder = testsupport::findMember(page, "m_pNodeGerCard");
    ASSERT_NE(holder, nullptr);
    // The number of children after the first drawing is kept, because the card must be replaced
    // and not put on top of the old one.
    const size_t first = holder->getChildrenCount();
    info(Info());
    step(90);
    EXPECT_EQ(holder->getChildrenCount(), first);
    // Show type 0 takes the title from 30000164.
    EXPECT_EQ(label("m_pLabelShowTitle"), "gtitle");
}

TEST_F(LimitTimeGodPageTest, TheBoardShowsPlacesOneToEightWithAScore) {
    open();
    // The rows don't come in order of place, so a row has to go to the label of its place and not
    // of its index. Place 9 has no label, place 2 has a score of 0, and the first name must show
    // its angle brackets as plain text.
    push(WireFrame(14408).u16(3).u8(1).u32(90).str("<b>").u8(9).u32(80).str("far").u8(2).u32(0).str("none"));
    EXPECT_TRUE(shown("m_pLabelLB1"));
    EXPECT_EQ(label("m_pLabelLB1"), "1. <b> 90");
    EXPECT_FALSE(shown("m_pLabelLB2")) << "a score of 0";
    // No row came for these places, so their labels stay hidden.
    for (const char* m : {"m_pLabelLB3", "m_pLabelLB8"}) EXPECT_FALSE(shown(m));
}

TEST_F(LimitTimeGodPageTest, AClaimHidesTheClaimNodeAndTheRankListOpensThePopup) {
    // At 2500 praying has stopped and the end is not reached, and the default place 5 is within 1
    // to 100, so the claim is offered.
    serverTime(2500);
    open();
    ASSERT_TRUE(shown("m_pNodeGetReward"));
    tap(testsupport::findSelector(page, "onGetRewardClicked"));
    EXPECT_EQ(wire().sentCount(14413), 1u);
    push(WireFrame(14414).u8(1).u16(0));
    // The node hides on the successful reply itself; no new information is pushed in between.
    EXPECT_FALSE(shown("m_pNodeGetReward"));
    tap(testsupport::findSelector(page, "onRewardClick"));
    EXPECT_EQ(wire().sentCount(14411), 1u);
    WireFrame list(14412);
    list.u16(2);
    // The second row, place 7, has a mark of 0 and an empty name, and the popup has to open with
    // such a row as well.
    for (uint32_t rank : {1u, 7u}) {
        list.u8(0).u32(rank).u32(rank == 1 ? 500 : 0).str(rank == 1 ? "first" : "");
        list.u32(0).u32(0).u32(0).u32(0).u32(0).u16(0).u16(0);
    }
    push(list);
    ASSERT_EQ(onScene<QZ_LayerLimitTimeGodReward>(), 1);
    auto* popup = testsupport::findNode<QZ_LayerLimitTimeGodReward>(scene());
    auto* second = testsupport::findNode<QZ_NodeLimitTimeGodReward>(popup);
    ASSERT_NE(second, nullptr);
    tap(testsupport::findSelector(popup, "onCloseClick"));
    // The popup is counted only after a step, so that its removal is done.
    step();
    EXPECT_EQ(onScene<QZ_LayerLimitTimeGodReward>(), 0);
    tap(testsupport::findSelector(page, "onDetailClick"));
    EXPECT_EQ(onScene<QZ_LayerLimitTimeGodHelp>(), 1);
}

// Each prayer's popup shows that prayer's rewards: a prayer whose page was left before its reply
// came leaves nothing for the next page's popups.
TEST_F(LimitTimeGodPageTest, EachPrayersPopupShowsItsOwnRewardsAfterAPrayerWhosePageWasLeft) {
    for (uint16_t id = 30001; id <= 30099; ++id) itemRow(id, "I" + std::to_string(id), 1);
    // Writes a count and that many type 6 values with ids rising from first, one of each. It gives
    // the frame back so that it can go straight into push().
    auto rewards = [](WireFrame& f, uint16_t first, uint16_t count) -> WireFrame& {
        f.u16(count);
        for (uint16_t i = 0; i < count; ++i) f.u8(6).u32((uint32_t(first + i) << 16) | 1);
        return f;
    };
    auto clearScene = [this] {
        // The children are copied first, because removing one changes the list that would be
        // walked.
        std::vector<engine::Node*> gone;
        for (engine::Ref* o : *scene()->getChildren()) gone.push_back(static_cast<engine::Node*>(o));
        for (engine::Node* n : gone) n->removeFromParentAndCleanup(true);
        step();
    };
    struct Row {
        const char* name;
        uint16_t leftNumber;  // the reply that came after its page was left; 0 for none
        uint16_t leftCount;
    };
    for (const Row& row : {Row{"nothing left", 0, 0}, Row{"one prayer left", 14404, 1}, Row{"ten prayers left", 14406, 10}}) {
        SCOPED_TRACE(row.name);
        if (row.leftNumber) {
            open();
            // The prayer is made from the page that is then removed, so its reply finds no page to
            // show it.
            tap(testsupport::findSelector(page, row.leftNumber == 14404 ? "onPrayOneClick" : "onPrayTenClick"));
            clearScene();
            WireFrame left(row.leftNumber);
            left.u8(1);
            if (row.leftNumber == 14406) left.u8(0);
            // The ids of the left prayer start at 30091, far from 30001 and 30011 to 30020 below,
            // so a reward left over would be seen by its name.
            push(rewards(left, 30091, row.leftCount));
        }
        open();
        tap(testsupport::findSelector(page, "onPrayOneClick"));
        WireFrame one(14404);
        one.u8(1);
        push(rewards(one, 30001, 1));
        EXPECT_EQ(onScene<QZ_LayerRewardTen>(), 0);
        auto* single = testsupport::findNode<QZ_LayerRewardOne>(scene());
        ASSERT_NE(single, nullptr);
        EXPECT_EQ(single->getTypeID(), 30001);
        // Taken away so that the check for no single popup after the ten prayers can't find this
        // one.
        single->removeFromParentAndCleanup(true);
        tap(testsupport::findSelector(page, "onPrayTenClick"));
        WireFrame ten(14406);
        ten.u8(1).u8(0);
        push(rewards(ten, 30011, 10));
        auto* all = testsupport::findNode<QZ_LayerRewardTen>(scene());
        ASSERT_NE(all, nullptr);
        std::string names;
        // Only visible slots count, so the text lists exactly what the player sees, in slot order.
        for (int i = 0; i < QZ_LayerRewardTen::kSlots; ++i)
            if (all->getSlotRoot(i) && all->getSlotRoot(i)->isVisible() && all->getSlotName(i))
                names += all->getSlotName(i)->getString() + " ";
        // Ten slots with this prayer's own ids: a value left from an earlier prayer would push one
        // of them out or change the order.
        EXPECT_EQ(names, "I30011*1 I30012*1 I30013*1 I30014*1 I30015*1 I30016*1 I30017*1 I30018*1 I30019*1 I30020*1 ");
        EXPECT_EQ(onScene<QZ_LayerRewardOne>(), 0);
        clearScene();
    }
}

}  // namespace
}  // namespace activitytest
