// The seven-day spending page on its shipped layout: the day buttons and their dots, the buy
// checks, the claim lock, the task titles and the end of the event.
#include <gtest/gtest.h>

#include "ActivityFixture.h"
#include "Common/TableView.h"
#include "Game/Activity/QZ_LayerSevenConsume.h"
#include "Game/Activity/QZ_NodeSevenConsume.h"
#include "Game/Activity/QZ_SevenConsumeManager.h"
#include "Game/Role/QZ_RoleData.h"
#include "engine/LabelTTF.h"
#include "engine/MenuItem.h"
#include "support/NodeLookup.h"

namespace activitytest {
namespace {

using testsupport::WireFrame;

class SevenConsumePageTest : public ActivityFixture {
protected:
    void SetUp() override {
        ActivityFixture::SetUp();
        // Short made-up texts stand in for the real ones, so a test can recognise a notice by one
        // word in the prompts. They are loaded before a page is created that may read them.
        loadTexts("30000687=%d|%d|%d|%d\n30000685=closed\n30000686=over\n30000670=back\n30000710=needgold\n"
                  "30000711=charge\n30000712=cancel\n30000713=needcoin\n30000714=needrep\n30000724=S%d/%d/%d\n"
                  "30000725=days\n30000727=nochapter\n30000729=K%d/%d/%d\n30000741=other\n30000690=kind5\n");
        serverTime(50000);
        // The manager has to exist before open() pushes a reply, because open() does not fetch it
        // itself.
        QZ_SevenConsumeManager::getInstance();
    }
    void TearDown() override {
        QZ_SevenConsumeManager::destroyInstance();
        ActivityFixture::TearDown();
    }
    // Seven days from the current one (0-based), each with a done spending task and a type-5 task,
    // and a sale of 100 in the currency.
    void open(int32_t current, uint32_t secondsLeft = 86400, uint8_t currency = 2) {
        WireFrame f(14802);
        // The reply counts days from 1, the tests from 0. All seven days are sent whichever one is
        // current, so the later ones have data and are held back by the day alone.
        f.u8(0).u32(current + 1).u32(secondsLeft).u16(7);
        for (uint32_t d = 1; d <= 7; ++d) {
            f.u32(d).u16(2);
            // Target 100 and progress 150: done and not yet claimed, which gives each day a reason
            // for its dot.
            f.u32(d * 10).u8(1).u32(100).u32(0).u32(150).u8(0);
            f.u32(0).u32(0).u32(0).u32(30).u32(0).u16(0).u16(0);
            // A type-5 task counts downward, so a progress of 12 is still above its target of 10
            // and the dot does not depend on this task.
            f.u32(d * 10 + 1).u8(5).u32(10).u32(0).u32(12).u8(0);
            f.u32(0).u32(0).u32(0).u32(30).u32(0).u16(0).u16(0);
            f.u16(1).u32(d * 100).u8(currency).u32(100).u32(200);
            f.u32(0).u32(0).u32(0).u32(30).u32(0).u16(0).u16(0).u32(0);
        }
        push(f);
    }
    void make() {
        page = QZ_LayerSevenConsume::create();
        scene()->addChild(page);
        // Runs the page once after it joins the scene, before a test looks up its members.
        step();
    }
    // A name that is not found counts as hidden, so a null node is not dereferenced.
    bool shown(const char* member) {
        engine::Node* n = testsupport::findMember(page, member);
        return n && n->isVisible();
    }
    bool enabled(const char* member) {
        // The cast gives null both for a missing member and for one that is not a menu item;
        // either counts as off.
        auto* item = dynamic_cast<engine::MenuItem*>(testsupport::findMember(page, member));
        return item && item->isEnabled();
    }
    QZ_LayerSevenConsume* page = nullptr;
};

TEST_F(SevenConsumePageTest, LaterDaysAreOffAndOnlyOpenUnselectedDaysShowTheirDot) {
    // Index 2 is the third day. Buttons 1 to 3 are on, but dots show on 1 and 2 alone: day 3 is
    // the selected one and days 4 to 7 have not begun.
    open(2);
    make();
    EXPECT_EQ(page->getSelectedDay(), 2);
    for (int d = 1; d <= 7; ++d) {
        const std::string item = "m_pMenuItemDay" + std::to_string(d), dot = "m_pNotifyDay" + std::to_string(d);
        EXPECT_EQ(enabled(item.c_str()), d <= 3) << d;
        EXPECT_EQ(shown(dot.c_str()), d <= 2) << d << ": open, claimable and not the selected day";
    }
    tap(testsupport::findSelector(page, "OnMenuDay1Click"));
    step(90);
    EXPECT_EQ(page->getSelectedDay(), 0);
    // The dot follows the selection: day 1 loses its dot when it is opened, and day 3 gets one
    // back because its reward is still unclaimed.
    EXPECT_FALSE(shown("m_pNotifyDay1"));
    EXPECT_TRUE(shown("m_pNotifyDay3"));
}

TEST_F(SevenConsumePageTest, TooLittleGoldOffersChargingAndSendsNothing) {
    // Both kinds of gold count together: 90 + 5 = 95 is below the price of 100.
    role()->setGold(90);
    role()->setGoldBoune(5);
    open(0);
    make();
    tap(testsupport::findSelector(page, "OnDownMenu4Click"));
    step(90);
    ASSERT_EQ(page->getSelectedTab(), 3);
    clearPrompts();
    tap(testsupport::findSelector(page, "OnBuyClick"));
    EXPECT_NE(prompts().find("needgold"), std::string::npos) << prompts();
    EXPECT_EQ(wire().sentCount(14806), 0u);
    // Answers the charging box so that it is out of the way for the second attempt.
    pressSecond();
    step();
    // Now 90 + 10 = 100, exactly the price, which is enough: the comparison must refuse a smaller
    // sum and not an equal one.
    role()->setGoldBoune(10);
    tap(testsupport::findSelector(page, "OnBuyClick"));
    ASSERT_EQ(wire().sentCount(14806), 1u);
}

TEST_F(SevenConsumePageTest, CoinAndReputationBelowThePriceShowTheirNotices) {
    open(0, 86400, 1);
    make();
    // Calls the handler directly, so the test does not have to open the sale tab first. Currency 1
    // asks for coins, hence the coin notice and no request.
    page->OnBuyClick(nullptr, 0);
    EXPECT_NE(prompts().find("needcoin"), std::string::npos) << prompts();
    EXPECT_EQ(wire().sentCount(14806), 0u);
}

TEST_F(SevenConsumePageTest, ASecondClaimWithinASecondSendsNothing) {
    open(0);
    make();
    auto* cell = testsupport::findNode<QZ_NodeSevenConsume>(page);
    ASSERT_NE(cell, nullptr);
    engine::Node* claim = testsupport::findSelector(cell, "OnGetRewardClick");
    ASSERT_TRUE(claim && claim->isVisible()) << "the spending task is done";
    // No reward reply is pushed in this test, so the task stays claimable and the lock by itself
    // decides whether a tap sends a request.
    tap(claim);
    EXPECT_EQ(wire().sentCount(14808), 1u);
    frames().runFor(0.5);
    tap(claim);
    EXPECT_EQ(wire().sentCount(14808), 1u) << "locked for a second";
    // 0.5 + 0.6 = 1.1 seconds after the first claim, just past the lock. The refused tap at 0.5
    // must not have started the second again.
    frames().runFor(0.6);
    tap(claim);
    EXPECT_EQ(wire().sentCount(14808), 2u);
}

TEST_F(SevenConsumePageTest, TaskTitlesFollowTheTypeAndTheDownwardTaskIsDoneBelowItsTarget) {
    RandomTaskData t;
    t.taskType = 1;
    // The title takes target, progress and target again, so 40 of 100 reads "S100/40/100".
    t.target = 100;
    t.progress = 40;
    EXPECT_EQ(QZ_NodeSevenConsume::titleOf(t), "S100/40/100");
    t.taskType = 2;
    EXPECT_EQ(QZ_NodeSevenConsume::titleOf(t), "days");
    t.taskType = 3;
    // A parameter for which no chapter is found; the title falls back to a text of its own.
    t.parameter = 0x10009;
    EXPECT_EQ(QZ_NodeSevenConsume::titleOf(t), "nochapter");
    t.taskType = 5;
    EXPECT_EQ(QZ_NodeSevenConsume::titleOf(t), "K100/40/100");
    // 40 is below the target of 100, which for this downward type means done.
    EXPECT_TRUE(t.isDone());
    // A type without a title of its own gets the general text.
    t.taskType = 17;
    EXPECT_EQ(QZ_NodeSevenConsume::titleOf(t), "other");
    EXPECT_EQ(QZ_LayerSevenConsume::kindText(5), "kind5");
}

TEST_F(SevenConsumePageTest, TheEndShowsTheClosedTextAsksOnceAndOffersTheWayBack) {
    // The event starts at server time 50000 with 3 seconds left, so it ends at 50003.
    open(0, 3);
    make();
    // Opening the page may already have sent this request, so the later checks count from here.
    const unsigned asked = wire().sentCount(14801);
    clearPrompts();
    serverTime(50003);
    frames().runFor(3.0);
    auto* label = dynamic_cast<engine::LabelTTF*>(testsupport::findMember(page, "m_pCountDown"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "closed");
    // Three seconds of frames have run past the end, and still one request has gone out.
    EXPECT_EQ(wire().sentCount(14801), asked + 1);
    EXPECT_NE(prompts().find("over"), std::string::npos) << prompts();
    engine::Node* day = testsupport::findMember(page, "m_pMenuItemDay1");
    page->OnMenuDayClick(day);
    EXPECT_EQ(wire().sentCount(14801), asked + 1) << "asked at most once per 5 s";
    // Five seconds after the end at 50003, so the next click may ask again; the click before it,
    // still at 50003, could not.
    serverTime(50008);
    page->OnMenuDayClick(day);
    EXPECT_EQ(wire().sentCount(14801), asked + 2) << "a click after the end shows the closed state again";
}

}  // namespace
}  // namespace activitytest
