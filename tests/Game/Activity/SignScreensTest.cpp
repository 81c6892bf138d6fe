// The sign-in screens: the calendar's grid and first offset, today's announcement, the repair
// popup and the luxury screen's boxes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ActivityFixture.h"
#include "Game/Activity/QZ_LayerRemedySign.h"
#include "Game/Activity/QZ_LayerSign.h"
#include "Game/Activity/QZ_LayerVipSign.h"
#include "Game/Activity/QZ_NodeSignUnit.h"
#include "Game/Activity/QZ_NodeVipSignUnit.h"
#include "Game/Activity/QZ_SignData.h"
#include "Game/Item/QZ_LayerItemDetail.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_MessageListWnd.h"
#include "Game/UI/QZ_MessageTitleWithDetail.h"
#include "engine/LabelTTF.h"
#include "engine/MenuItemImage.h"
#include "engine/ScrollView.h"
#include "support/NodeLookup.h"

namespace activitytest {
namespace {

using testsupport::WireFrame;
using testsupport::findMember;
using testsupport::findNode;
using testsupport::findSelector;

class SignScreensTest : public ActivityFixture {
protected:
    void SetUp() override {
        ActivityFixture::SetUp();
        loadTexts("10000775=Got\n60000071=x2 at VIP %d\n60000072=Month %d\n");
        // The announcement takes the item's name from this row, which is where "Jade" in the
        // expected texts comes from.
        itemRow(30001, "Jade", 1);
        // Creates the store, so it is there when month() and state() push their replies.
        sign();
    }
    void TearDown() override {
        QZ_SignData::destroyInstance();
        ActivityFixture::TearDown();
    }
    static QZ_SignData* sign() { return QZ_SignData::getInstance(); }
    // A month of `days` days paying `number` of item 30001 a day (day 5 doubled from VIP 3), tiers.
    void month(uint16_t days, uint16_t number = 2, std::vector<uint32_t> tiers = {3, 7}) {
        WireFrame f(15602);
        f.u32(6).u32(20).u16(days);
        for (uint16_t d = 1; d <= days; ++d)
            f.u8(static_cast<uint8_t>(d)).u8(d == 5 ? 3 : 0).u32(0).u32(0).u32(0).u32(0).u32(0).u16(1).u16(30001).u8(0).u8(0)
                .u16(number).u16(0);
        // One luxury day, the 5th, paying 50 gold.
        f.u16(1).u32(5).u8(0).u32(0).u32(0).u32(0).u32(50).u32(0).u16(0).u16(0);
        f.u16(static_cast<uint16_t>(tiers.size()));
        // Each tier pays 1 gold; the tests with boxes look at the tier numbers and not at the
        // reward.
        for (uint32_t t : tiers) f.u32(t).u32(0).u32(0).u32(0).u32(1).u32(0).u16(0).u16(0);
        push(f);
    }
    void state(uint8_t today, std::initializer_list<uint8_t> signedDays, uint32_t luxury = 0, uint32_t claimed = 0) {
        WireFrame f(15605);
        f.u8(0).u8(today).u16(static_cast<uint16_t>(signedDays.size()));
        for (uint8_t d : signedDays) f.u8(d);
        // After the luxury count come recharged as 1 and today's luxury reward as not taken. A
        // test that needs a player without a recharge has to write its own reply.
        push(f.u32(luxury).u8(1).u8(0).u32(claimed));
    }
    // Searches the whole scene, because the announcements are not children of the screen under
    // test.
    std::vector<QZ_MessageListWnd*> lists() const {
        std::vector<QZ_MessageListWnd*> out;
        collect(scene(), out);
        return out;
    }
    // Adds a node before its children and goes through the children in order, so the last entry is
    // the list found last in the tree.
    static void collect(engine::Node* n, std::vector<QZ_MessageListWnd*>& out) {
        if (auto* l = dynamic_cast<QZ_MessageListWnd*>(n)) out.push_back(l);
        for (engine::Ref* c : *n->getChildren()) collect(static_cast<engine::Node*>(c), out);
    }
};

TEST_F(SignScreensTest, TheGridPutsFourDaysARowAroundEachCellsCentre) {
    month(31);
    engine::Node* area = engine::Node::create();
    area->setContentSize(engine::Size(500, 350));
    std::vector<int> days;
    for (int d = 1; d <= 31; ++d) days.push_back(d);
    engine::ScrollView* grid = QZ_LayerSign::makeGrid(area, days, engine::Size(100, 100));
    // 31 days at four a row need 8 rows, the last with three cells: 8 * 100 = 800.
    EXPECT_FLOAT_EQ(grid->getContentSize().height, 800.0f) << "8 rows";
    engine::Array* cells = grid->getContainer()->getChildren();
    ASSERT_EQ(cells->count(), 31u);
    auto at = [&](unsigned i) { return static_cast<engine::Node*>(cells->objectAtIndex(i))->getPosition(); };
    // Four cells of 100 leave 100 of the width of 500, or five gaps of 20. The first centre is at
    // 20 + 50 = 70 and the next ones follow 120 apart. Day 31 is in the third column: 70 + 2 * 120
    // = 310.
    EXPECT_FLOAT_EQ(at(0).x, 70.0f);
    // Heights count from the bottom, so the first row is at the top. Each row is 100 lower, and
    // the eighth is at 755 - 7 * 100 = 55.
    EXPECT_FLOAT_EQ(at(0).y, 755.0f);
    EXPECT_FLOAT_EQ(at(30).x, 310.0f);
    EXPECT_FLOAT_EQ(at(30).y, 55.0f);
}

// A cell scrolled out of the calendar's view ignores a tap that reached it (its menu lets touches
// through to the buttons below the calendar).
TEST_F(SignScreensTest, ACellOutOfTheCalendarsViewOpensNoDetail) {
    month(31);
    engine::Node* area = engine::Node::create();
    // The view is 160 high and the content 8 * 80 = 640, so two rows fit. The new grid starts at
    // its bottom end, which puts day 1 out of view and day 31 in view.
    area->setContentSize(engine::Size(300, 160));
    scene()->addChild(area);
    std::vector<int> days;
    for (int d = 1; d <= 31; ++d) days.push_back(d);
    engine::ScrollView* grid = QZ_LayerSign::makeGrid(area, days, engine::Size(60, 80));
    area->addChild(grid);
    engine::Array* cells = grid->getContainer()->getChildren();
    // The hidden cell is tried first: once the visible one has opened a detail, finding none would
    // no longer be possible.
    static_cast<QZ_NodeSignUnit*>(cells->objectAtIndex(0))->onIconClick(nullptr);  // the top row: out of view
    EXPECT_EQ(findNode<QZ_LayerItemDetail>(scene()), nullptr);
    static_cast<QZ_NodeSignUnit*>(cells->objectAtIndex(30))->onIconClick(nullptr);  // the bottom row: in view
    EXPECT_NE(findNode<QZ_LayerItemDetail>(scene()), nullptr);
}

TEST_F(SignScreensTest, TheFirstOffsetKeepsTodaysRowsInView) {
    struct Case {
        int today;
        float offset;
    };
    // The offset runs from 350 - 800 = -450, the top of the calendar, to 0, its bottom. At -330
    // the view covers heights 330 to 680 of the content, and the row of day 13, the fourth from
    // the top, lies at 400 to 500, inside it.
    for (const Case& c : {Case{2, -450.0f}, Case{13, -330.0f}, Case{31, 0.0f}})
        EXPECT_NEAR(QZ_LayerSign::initialOffset(c.today, 8, 350.0f, 100.0f), c.offset, 0.01f) << "today " << c.today;
}

TEST_F(SignScreensTest, ADoubledDayIsAnnouncedDoubledOnlyFromItsVipLevelAndTheCellShowsTheNumber) {
    month(30, 50);
    struct Case {
        uint8_t vip;
        const char* detail;
    };
    // Day 5 pays 50 and doubles from VIP 3: level 3 itself gives 100, level 2 still 50.
    for (const Case& c : {Case{3, "Jade*100"}, Case{2, "Jade*50"}}) {
        role()->setVipLevel(c.vip);
        QZ_MessageTitleWithDetail* line = QZ_LayerSign::dayMessage(5);
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->getTitle(), "Got");
        EXPECT_EQ(line->getDetail(), c.detail) << "VIP " << int(c.vip);
    }
    // The month has 30 days, so there is no message for day 31 and callers have to expect null.
    EXPECT_EQ(QZ_LayerSign::dayMessage(31), nullptr);
    QZ_NodeSignUnit* cell = QZ_NodeSignUnit::create(30001, 1, 50, 3, false, 5);
    // The cell shows the plain 50 and states the doubling in a separate label, while the
    // announcement above shows the number after doubling.
    EXPECT_EQ(static_cast<engine::LabelTTF*>(findMember(cell, "m_pRewardNum"))->getString(), "50");
    EXPECT_TRUE(findMember(cell, "m_pDoubleIntro")->isVisible());
    EXPECT_EQ(static_cast<engine::LabelTTF*>(findMember(cell, "m_pDoubleIntro"))->getString(), "x2 at VIP 3");
}

TEST_F(SignScreensTest, SigningAnnouncesTodayAndTurnsTheButtonOff) {
    month(30);
    state(5, {1});
    QZ_LayerSign* screen = open(QZ_LayerSign::create());
    auto* signButton = static_cast<engine::MenuItemImage*>(findMember(screen, "m_pImageUnfinished"));
    EXPECT_TRUE(signButton->isEnabled());
    EXPECT_TRUE(static_cast<engine::MenuItemImage*>(findMember(screen, "m_pImageFinished"))->isEnabled());
    EXPECT_EQ(static_cast<engine::LabelTTF*>(findMember(screen, "title"))->getString(), "Month 6");
    tap(findSelector(screen, "OnClickUnfinished"));
    EXPECT_EQ(wire().sentCount(15608), 1u);
    // The reply adds day 5, which is today. That is what brings the announcement and turns the
    // button off; the tap alone just sends the request.
    push(WireFrame(15609).u8(0).u16(2).u8(1).u8(5));
    step();
    ASSERT_EQ(lists().size(), 1u);
    // The reply lists two signed days, but day 1 was signed before, so a single line for today is
    // expected.
    EXPECT_EQ(lists()[0]->getUnitCount(), 1);
    EXPECT_FALSE(static_cast<engine::MenuItemImage*>(findMember(screen, "m_pImageUnfinished"))->isEnabled());
}

TEST_F(SignScreensTest, RepairingAllAnnouncesEveryDayAndCloses_OneDayKeepsThePopupOpen) {
    struct Case {
        const char* press;
        size_t lines;
        bool closed;
    };
    for (const Case& c : {Case{"onAllClicked", 3, true}, Case{"onOneClicked", 1, false}}) {
        // Each pass expects exactly one repair request, so the one from the pass before has to be
        // forgotten.
        wire().clearSent();
        month(30);
        // Today is 4 and nothing is signed, so days 1 to 3 are missed: 20 for one repair and 3 *
        // 20 = 60 for all.
        state(4, {});
        QZ_LayerRemedySign* popup = open(QZ_LayerRemedySign::create());
        // Repairing all days takes the popup out of the scene, which could free it. The extra
        // reference keeps it valid for the parent check below and is given back after it.
        popup->retain();
        EXPECT_EQ(static_cast<engine::LabelTTF*>(findMember(popup, "m_pOneCost"))->getString(), "20");
        EXPECT_EQ(static_cast<engine::LabelTTF*>(findMember(popup, "m_pAllCost"))->getString(), "60");
        EXPECT_EQ(popup->getScrollView()->getContainer()->getChildrenCount(), 3u) << "days 1 to 3 missed";
        // Announcements may already be in the scene, so the check asks for one more than before.
        size_t shown = lists().size();
        tap(findSelector(popup, c.press));
        EXPECT_EQ(wire().sentCount(15606), 1u) << c.press;
        // The announcement has a line for each newly signed day: three for this reply, one for the
        // other.
        if (c.closed) push(WireFrame(15607).u8(0).u16(3).u8(1).u8(2).u8(3));
        else push(WireFrame(15607).u8(0).u16(1).u8(1));
        step();
        ASSERT_EQ(lists().size(), shown + 1) << c.press;
        EXPECT_EQ(static_cast<size_t>(lists().back()->getUnitCount()), c.lines) << c.press;
        EXPECT_EQ(popup->getParent() == nullptr, c.closed) << c.press;
        popup->release();
        // A new scene clears away the popup that stays open and the announcements before the next
        // pass.
        runNewScene();
    }
}

TEST_F(SignScreensTest, BoxesFollowTheirTiers) {
    struct Case {
        uint32_t luxury, claimed;
        std::vector<uint32_t> tiers;
        std::vector<bool> claimable;
    };
    // A box can be claimed when its tier is reached and it is the first one after the claimed
    // tier. With 8 sign-ins both 3 and 7 are reached, yet box 2 has to wait until 3 is claimed. 2
    // sign-ins reach nothing, and a box without a tier cannot be claimed.
    const Case cases[] = {
        {8, 0, {3, 7}, {true, false, false}},
        {8, 3, {3, 7}, {false, true, false}},
        {2, 0, {3, 7, 15}, {false, false, false}},
    };
    for (const Case& c : cases) {
        month(30, 2, c.tiers);
        state(5, {}, c.luxury, c.claimed);
        for (unsigned i = 0; i < 3; ++i)
            EXPECT_EQ(QZ_LayerVipSign::isTierClaimable(i), c.claimable[i]) << c.luxury << "/" << c.claimed << " box " << i + 1;
    }
    // Tiers 3 and 7, 8 sign-ins, none claimed: box 2 shows as reached, box 3 is hidden and inert.
    month(30, 2, {3, 7});
    state(5, {}, 8, 0);
    QZ_LayerVipSign* screen = open(QZ_LayerVipSign::create());
    EXPECT_TRUE(findMember(screen, "m_pOpenBox2")->isVisible());
    EXPECT_FALSE(findMember(screen, "m_pOpenedBox2")->isVisible());
    EXPECT_FALSE(findMember(screen, "m_pAllRewardNode3")->isVisible());
    // Calls the handler directly because box 3 is hidden; with two tiers there is nothing behind
    // it, so no popup may appear.
    screen->onTreasureBoxClicked(3);
    EXPECT_EQ(findNode<QZ_NodeVipSignUnit>(scene()), nullptr);
    tap(findSelector(screen, "onTreasureBox2Clicked"));
    step();
    QZ_NodeVipSignUnit* popup = findNode<QZ_NodeVipSignUnit>(scene());
    ASSERT_NE(popup, nullptr);
    // Box 2 is reached but box 1 is still unclaimed, so its popup opens and shows the reward as
    // neither claimable nor claimed.
    EXPECT_FALSE(popup->isClaimable());
    EXPECT_FALSE(popup->isClaimed());
}

TEST_F(SignScreensTest, WithoutARechargeTheLuxuryClaimAsksToCharge) {
    month(30);
    // Written out by hand because state() sends recharged as 1. Here the byte is 0, so the claim
    // must lead to a box and not to a request.
    push(WireFrame(15605).u8(0).u8(5).u16(0).u32(0).u8(0).u8(0).u32(0));
    QZ_LayerVipSign* screen = open(QZ_LayerVipSign::create());
    tap(findSelector(screen, "onCommitClicked"));
    EXPECT_EQ(wire().sentCount(15610), 0u);
    EXPECT_NE(box(), nullptr);
}

}  // namespace
}  // namespace activitytest
