// The level and power ranking pages on their shipped layouts: the two count-downs, the level
// and its progress, the row layouts by position and the reward slots.
#include <gtest/gtest.h>

#include "ActivityFixture.h"
#include "Game/Activity/QZ_LayerLevelMatch.h"
#include "Game/Activity/QZ_LayerPowerMatch.h"
#include "Game/Activity/QZ_LevelMatchManager.h"
#include "Game/Activity/QZ_NodeLevelMatch.h"
#include "Game/Activity/QZ_NodePowerMatch.h"
#include "Game/Activity/QZ_PowerMatchManager.h"
#include "Common/TableView.h"
#include "engine/LabelTTF.h"
#include "support/NodeLookup.h"

namespace activitytest {
namespace {

using testsupport::WireFrame;

class RankMatchPageTest : public ActivityFixture {
protected:
    void SetUp() override {
        ActivityFixture::SetUp();
        loadTexts("30000173=ended\n30000174=%d|%d|%d|%d\n70000099=L%d %llu%%\n70000100=top%d\n70000091=nolevel\n");
        // The experience values work as thresholds: 150 lies half way between 100 and 200, which
        // the page shows as level 2 at 50 %.
        writeTable("xml/role_level_exp.xml",
                   "<root><level value=\"1\" exp=\"100\"/><level value=\"2\" exp=\"200\"/>"
                   "</root>");
        itemRow(30001, "sword", 3);
        serverTime(100000);
        // Both stores must exist before a test pushes an open reply, as the tests push first and
        // build the pages afterwards.
        QZ_LevelMatchManager::getInstance();
        QZ_PowerMatchManager::getInstance();
    }
    void TearDown() override {
        QZ_LevelMatchManager::destroy();
        QZ_PowerMatchManager::destroy();
        ActivityFixture::TearDown();
    }
    // n rows of the open reply: quantity, an empty first name, the reward (gold, then an item).
    static WireFrame open(uint16_t reply, uint32_t stop, std::initializer_list<uint64_t> quantities,
                          uint32_t gold = 10) {
        WireFrame f(reply);
        f.u32(stop).u32(stop + 3600).u16(static_cast<uint16_t>(quantities.size()));
        uint8_t place = 1;
        for (uint64_t q : quantities) {
            // The first row has no name, which is the case the page has to replace with a
            // placeholder; later rows are p2, p3 and so on.
            f.u64(q).u8(place).str(place == 1 ? "" : "p" + std::to_string(place));
            // With gold the item is the second reward; with a gold of 0 it becomes the first.
            f.u32(0).u32(0).u32(0).u32(gold).u32(0).u16(1).u16(30001).u8(1).u8(0).u16(2).u16(0);
            ++place;
        }
        return f;
    }
    static std::string text(engine::Node* root, const char* member) {
        auto* l = dynamic_cast<engine::LabelTTF*>(testsupport::findMember(root, member));
        return l ? l->getString() : "(none)";
    }
    static bool shown(engine::Node* root, const char* member) {
        engine::Node* n = testsupport::findMember(root, member);
        return n && n->isVisible();
    }
};

TEST_F(RankMatchPageTest, TheLevelCountDownAddsAMinuteAndThePowerOneShowsSeconds) {
    // 3570 seconds are 59 minutes 30 seconds. The minute is added after the split and not carried
    // into the hours, so 60 minutes can appear. In the next case 1 minute becomes 02.
    EXPECT_EQ(QZ_LayerLevelMatch::countDown(3570), "0天00时60分");
    EXPECT_EQ(QZ_LayerLevelMatch::countDown(90061), "1天01时02分");
    EXPECT_EQ(QZ_LayerPowerMatch::countDown(3570), "0|0|59|30");
    push(open(11960, 100000 + 3570, {150}));
    push(open(11965, 100000 + 3570, {150}));
    auto* level = QZ_LayerLevelMatch::create(0);
    auto* power = QZ_LayerPowerMatch::create(0);
    scene()->addChild(level);
    scene()->addChild(power);
    step();
    EXPECT_EQ(text(level, "m_pTimeCount"), "0天00时60分");
    EXPECT_EQ(text(power, "m_pTimeCount"), "0|0|59|30");
    // Opening a page asks for fresh rows, once and with the request of its own ranking.
    EXPECT_EQ(wire().sentCount(11962), 1u);
    EXPECT_EQ(wire().sentCount(11967), 1u);
    // The clock now equals the stop time, which already counts as ended. The run of 1.1 seconds
    // lets a one-second tick notice it.
    serverTime(100000 + 3570);
    frames().runFor(1.1);
    EXPECT_EQ(text(level, "m_pTimeCount"), "活动已结束");
    EXPECT_EQ(text(power, "m_pTimeCount"), "ended");
}

TEST_F(RankMatchPageTest, TheLevelMarkShowsTheLevelAndItsProgress) {
    EXPECT_EQ(QZ_NodeLevelMatch::levelText(150), "L2 50%");
    // 5000 is above the last threshold of 200, so there is no next level to measure a share
    // against.
    EXPECT_EQ(QZ_NodeLevelMatch::levelText(5000), "top0") << "beyond the table both levels' experience is 0";
    push(open(11960, 200000, {150, 150}));
    // A row node takes an index and reads its data from the manager, so the reply has to be pushed
    // before it is created.
    QZ_NodeLevelMatch* unnamed = QZ_NodeLevelMatch::create(0);
    QZ_NodeLevelMatch* named = QZ_NodeLevelMatch::create(1);
    ASSERT_TRUE(unnamed && named);
    EXPECT_EQ(text(unnamed, "rolename"), "???");
    // The first row also has a quantity of 150, so it is the empty name alone that turns the level
    // into the "nolevel" text.
    EXPECT_EQ(text(unnamed, "mark"), "nolevel");
    EXPECT_EQ(text(named, "rolename"), "p2");
    EXPECT_EQ(text(named, "mark"), "L2 50%");
    EXPECT_EQ(text(named, "ranknum"), "2") << "the list position, not the place";
    EXPECT_EQ(text(named, "itemname2"), "sword*2");
}

TEST_F(RankMatchPageTest, RowsTakeTheirPositionsLayoutAndLaterRowsTheFourth) {
    const char* kLevelRowLayout = QZ_NodeLevelMatch::rowLayoutFormat();
    const char* kPowerRowLayout = QZ_NodePowerMatch::rowLayoutFormat();
    // The last argument is how many positions have a layout of their own. Below it the file number
    // is the index plus one, so index 3 gives 04; any other index, including -1, falls back to 04.
    EXPECT_EQ(QZ_NodeRankMatch::layoutFor(3, kLevelRowLayout, 4), "ccbfiles/obj_lvmatch_unit04.ccbi");
    EXPECT_EQ(QZ_NodeRankMatch::layoutFor(4, kLevelRowLayout, 4), "ccbfiles/obj_lvmatch_unit04.ccbi");
    EXPECT_EQ(QZ_NodeRankMatch::layoutFor(0, kLevelRowLayout, 4), "ccbfiles/obj_lvmatch_unit01.ccbi");
    EXPECT_EQ(QZ_NodeRankMatch::layoutFor(2, kPowerRowLayout, 3), "ccbfiles/obj_zdlmatch_unit03.ccbi");
    EXPECT_EQ(QZ_NodeRankMatch::layoutFor(3, kPowerRowLayout, 3), "ccbfiles/obj_zdlmatch_unit04.ccbi");
    EXPECT_EQ(QZ_NodeRankMatch::layoutFor(-1, kPowerRowLayout, 3), "ccbfiles/obj_zdlmatch_unit04.ccbi");
}

TEST_F(RankMatchPageTest, AnEmptySlotHidesItsNameIconAndFrame) {
    // Gold 0 leaves the item as the single reward, so the second slot has nothing to show.
    push(open(11965, 200000, {9000, 9000}, 0));
    QZ_NodePowerMatch* row = QZ_NodePowerMatch::create(1);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(text(row, "itemname1"), "sword*2") << "the item fills the first slot when there is no gold";
    for (const char* m : {"itemname2", "itemIcon2", "reward_frame2"}) EXPECT_FALSE(shown(row, m)) << m;
    // rfind from position 0 that returns 0 is a test for the beginning of the text. The number
    // after the prefix is left open.
    EXPECT_EQ(text(row, "mark").rfind("战斗力:", 0), 0u);
}

TEST_F(RankMatchPageTest, TheRefreshRedrawsTheListWithTheNewRows) {
    push(open(11960, 200000, {150, 150, 150}));
    auto* page = QZ_LayerLevelMatch::create(0);
    scene()->addChild(page);
    step();
    ASSERT_NE(page->getTable(), nullptr);
    EXPECT_EQ(page->numberOfCellsInTableView(page->getTable()), 3u);
    // A refresh reply with no rows, arriving while three are on display.
    push(WireFrame(11963).u16(0));
    // The redraw is given 90 frames before the count is read again.
    step(90);
    EXPECT_EQ(page->numberOfCellsInTableView(page->getTable()), 0u);
}

}  // namespace
}  // namespace activitytest
