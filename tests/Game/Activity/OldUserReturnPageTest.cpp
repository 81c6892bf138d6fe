// The returning-player page on its shipped layouts: which days can be collected, the received
// counter, three reward slots at most, the header's count-down, the collect's outcomes.
#include <gtest/gtest.h>

#include "ActivityFixture.h"
#include "Common/TableView.h"
#include "Game/Activity/QZ_ActivityData.h"
#include "Game/Activity/QZ_LayerAllEvent.h"
#include "Game/Activity/QZ_LayerOldUserReturn.h"
#include "Game/Activity/QZ_NodeOldUserReturnDescribe.h"
#include "Game/Activity/QZ_OldUserReturnData.h"
#include "Game/Activity/QZ_UnitOldUserReturn.h"
#include "engine/LabelTTF.h"
#include "engine/MenuItem.h"
#include "support/NodeLookup.h"

namespace activitytest {
namespace {

using testsupport::WireFrame;

// A member that is missing or is no label yields "(none)", so a comparison fails with readable
// text instead of a null dereference.
std::string textOf(engine::Node* root, const char* member) {
    auto* label = dynamic_cast<engine::LabelTTF*>(testsupport::findMember(root, member));
    return label ? label->getString() : std::string("(none)");
}

// An absent member counts as not shown, so a false result covers both a hidden node and one the
// layout does not have.
bool shown(engine::Node* root, const char* member) {
    engine::Node* n = testsupport::findMember(root, member);
    return n && n->isVisible();
}

class OldUserReturnPageTest : public ActivityFixture {
protected:
    void SetUp() override {
        ActivityFixture::SetUp();
        // The texts with placeholders are filled by the page: 80000046 takes the amount before the
        // VIP level, and 80000052 takes days, hours, minutes and seconds.
        loadTexts("80000045=back\n80000046=paid %d vip %d\n80000047=taken\n80000048=early\n80000049=over\n"
                  "80000050=day %d\n80000051=welcome\n80000052=%d|%d|%d|%d\n80000053=full\n");
        itemRow(21100, "coin", 1);
        itemRow(21101, "gold", 1);
        itemRow(21102, "rep", 1);
        itemRow(21103, "exp", 1);
        // The default stop in info() is this clock plus 90061 seconds, which is one day, one hour,
        // one minute and one second.
        serverTime(10000);
        // The store has to exist before the first info is pushed, since info() does not fetch it
        // itself.
        QZ_OldUserReturnData::getInstance();
    }
    void TearDown() override {
        QZ_OldUserReturnData::destroyInstance();
        ActivityFixture::TearDown();
    }
    // Returned, VIP 4, stopping at `stop`, `days` days back, 600 paid; rewards of days 1 to 3 (day 1
    // with coin, gold, reputation and role experience, the others 10 gold), the ids taken.
    void info(uint8_t days, std::initializer_list<uint8_t> taken, uint32_t stop = 10000 + 90061) {
        WireFrame f(14002);
        // The end is set one day after the stop, so the two times can't be mistaken for each other
        // in a result.
        f.u8(1).u8(4).u32(stop).u32(stop + 86400).u8(1).u8(0).u8(days).u32(600).u16(3);
        // Day 1 fills four of the five amounts; the third stays 0 and must not take up a slot.
        f.u8(1).u32(5).u32(6).u32(0).u32(7).u32(8).u16(0).u16(0);
        for (uint8_t id : {2, 3}) f.u8(id).u32(0).u32(0).u32(0).u32(10).u32(0).u16(0).u16(0);
        f.u16(static_cast<uint16_t>(taken.size()));
        for (uint8_t id : taken) f.u8(id);
        push(f);
    }
    void make() {
        // The page comes from the lookup by name, the same call that the hub test uses, so the
        // name itself is covered too.
        page = dynamic_cast<QZ_LayerOldUserReturn*>(QZ_ActivityData::getWindowByName("olduserreturn"));
        ASSERT_NE(page, nullptr);
        scene()->addChild(page);
        step();
    }
    // The row of that day among the cells in view.
    QZ_UnitOldUserReturn* row(int index) {
        // Cell 0 is the header, so the reward of day n sits at index n and no offset is needed
        // here.
        TableView* table = page->getTableView();
        TableViewCell* cell = table ? table->cellAtIndex(static_cast<unsigned>(index)) : nullptr;
        return testsupport::findNode<QZ_UnitOldUserReturn>(reinterpret_cast<engine::Node*>(cell));
    }
    // Tells whether the collect button is enabled. A row or button that can't be found also gives
    // false.
    bool collectable(int index) {
        auto* item = dynamic_cast<engine::MenuItem*>(testsupport::findMember(row(index), "m_pCollectBt"));
        return item && item->isEnabled();
    }
    QZ_NodeOldUserReturnDescribe* header() {
        return testsupport::findNode<QZ_NodeOldUserReturnDescribe>(page);
    }
    QZ_LayerOldUserReturn* page = nullptr;
};

TEST_F(OldUserReturnPageTest, TwoDaysBackOpenTheFirstTwoRowsAndACollectSendsItsIdOnce) {
    // Two days back with nothing taken: days 1 and 2 can be collected, day 3 is still to come.
    info(2, {});
    make();
    ASSERT_NE(row(3), nullptr);
    EXPECT_TRUE(collectable(1));
    EXPECT_TRUE(collectable(2));
    EXPECT_FALSE(collectable(3)) << "day 3 is beyond the days back";
    EXPECT_EQ(textOf(row(2), "m_pMutilCollect"), "day 2");
    // The counter reads what is left over the total: 1/1 before collecting, 0/1 once the id is in
    // the taken list.
    EXPECT_EQ(textOf(row(2), "m_pCancollect"), "1/1");
    tap(testsupport::findSelector(row(2), "onClickCollect"));
    ASSERT_EQ(wire().sentCount(14004), 1u);
    EXPECT_EQ(wire().lastSent(14004)->fields().u8(), 2);
    // The id sent is also kept in a static member of the page, so it outlives the row that was
    // tapped.
    EXPECT_EQ(QZ_LayerOldUserReturn::m_lastGetItem, 2);
    EXPECT_FALSE(collectable(2)) << "the button is off until the info comes back";
    // No info reply has come in between, so the disabled button has to swallow this second tap and
    // the request count stays at 1.
    tap(testsupport::findSelector(row(2), "onClickCollect"));
    EXPECT_EQ(wire().sentCount(14004), 1u);
}

TEST_F(OldUserReturnPageTest, AReceivedRowShowsNoneLeftAndStaysOff) {
    // Day 1 is within the days back, so only its place in the taken list can switch it off.
    info(3, {1});
    make();
    EXPECT_EQ(textOf(row(1), "m_pCancollect"), "0/1");
    EXPECT_FALSE(collectable(1));
    EXPECT_TRUE(collectable(3));
    // This arrives while the page is open. Day 3 was collectable a moment ago and must change
    // without the page being built again.
    info(3, {1, 3});
    EXPECT_EQ(textOf(row(3), "m_pCancollect"), "0/1") << "a new info redraws every row";
    EXPECT_FALSE(collectable(3));
}

TEST_F(OldUserReturnPageTest, AFourPartRewardShowsItsFirstThree) {
    info(1, {});
    make();
    QZ_UnitOldUserReturn* first = row(1);
    for (const char* m : {"m_pIcon0", "m_pIcon1", "m_pIcon2"}) EXPECT_TRUE(shown(first, m)) << m;
    // The slots follow the wire order with zero amounts skipped: coin 5, role experience 6, gold
    // 7. The reputation of 8 would be the fourth and is left out.
    EXPECT_EQ(textOf(first, "m_pMoney0"), "coin*5");
    EXPECT_EQ(textOf(first, "m_pMoney1"), "exp*6");
    EXPECT_EQ(textOf(first, "m_pMoney2"), "gold*7");
    // One child in the holder means the icon was added once, not stacked by repeated drawing.
    EXPECT_EQ(testsupport::findMember(first, "m_pIcon0")->getChildrenCount(), 1u);
    // Day 2 has nothing but 10 gold, so its first slot is used and the others have to be hidden.
    QZ_UnitOldUserReturn* second = row(2);
    EXPECT_TRUE(shown(second, "m_pIcon0"));
    EXPECT_FALSE(shown(second, "m_pIcon1"));
    EXPECT_FALSE(shown(second, "m_pMoney2"));
}

TEST_F(OldUserReturnPageTest, TheHeaderCountsDownToTheStopAndStopsAtZero) {
    info(1, {}, 10000 + 90061);
    make();
    ASSERT_NE(header(), nullptr);
    // 90061 seconds split as 86400 + 3600 + 60 + 1, which gives a 1 in each of the four places.
    EXPECT_EQ(textOf(header(), "m_pTimeCount"), "1|1|1|1");
    EXPECT_EQ(textOf(header(), "m_pDetail"), "paid 600 vip 4");
    EXPECT_EQ(textOf(header(), "m_pDiscription"), "welcome");
    push(WireFrame(14006).u8(6).u32(900));
    EXPECT_EQ(textOf(header(), "m_pDetail"), "paid 900 vip 6") << "14006 redraws the header";
    // Five seconds past the stop the remainder is negative. The text has to stay at zero, and the
    // tick has to unschedule itself.
    serverTime(10000 + 90061 + 5);
    // Slightly more than a second, so that a one-second tick falls inside the run.
    frames().runFor(1.1);
    EXPECT_EQ(textOf(header(), "m_pTimeCount"), "0|0|0|0");
    EXPECT_FALSE(header()->isScheduled(schedule_selector(QZ_NodeOldUserReturnDescribe::TimeTick)));
}

TEST_F(OldUserReturnPageTest, EveryOutcomeAsksTheInfoAgainAndRefusalsShowTheirNotice) {
    info(3, {});
    make();
    struct Case {
        uint8_t result;
        // A null notice means that no text is looked for, as for the unlisted result 9 and the
        // success 1.
        const char* notice;
    } cases[] = {{2, "taken"}, {3, "early"}, {4, "over"}, {5, "full"}, {9, nullptr}, {1, nullptr}};
    // Opening the page may already have asked for the info, so counting starts from the present
    // number. The pre-increment below then demands exactly one more request for one reply.
    size_t asked = wire().sentCount(14001);
    for (const Case& c : cases) {
        clearPrompts();
        push(WireFrame(14005).u8(c.result));
        EXPECT_EQ(wire().sentCount(14001), ++asked) << int(c.result);
        if (c.notice) {
            EXPECT_NE(prompts().find(c.notice), std::string::npos) << int(c.result) << prompts();
        }
    }
    // A reply without its result byte can't be told apart as success or refusal, yet the info must
    // still be asked for.
    push(WireFrame(14005));
    EXPECT_EQ(wire().sentCount(14001), ++asked) << "a cut outcome asks too";
}

TEST_F(OldUserReturnPageTest, ThePageOpensBeforeAnyInfoAndFillsWhenItComes) {
    // The page is built with an empty store. The table must exist already, so that the later info
    // only has to add the three reward rows.
    make();
    ASSERT_NE(page->getTableView(), nullptr);
    EXPECT_EQ(page->getTableView()->getCellCount(), 1u) << "the header alone";
    EXPECT_EQ(textOf(page, "m_pEventName"), "back");
    info(2, {});
    EXPECT_EQ(page->getTableView()->getCellCount(), 4u);
    EXPECT_NE(row(1), nullptr);
}

TEST_F(OldUserReturnPageTest, InTheHubItsListTakesTheVerticalDrags) {
    QZ_LayerAllEvent* hub = QZ_LayerAllEvent::create();
    scene()->addChild(hub);
    step();
    page = dynamic_cast<QZ_LayerOldUserReturn*>(QZ_ActivityData::getWindowByName("olduserreturn"));
    ASSERT_NE(page, nullptr);
    // The page goes into the hub first and the cells are updated after it; only then is the inner
    // scroll compared with the page's table.
    hub->addStaticWindow(page, "olduserreturn");
    hub->updateCell();
    ASSERT_NE(page->getTableView(), nullptr);
    EXPECT_EQ(hub->getInnerScroll(), page->getTableView());
}

}  // namespace
}  // namespace activitytest
