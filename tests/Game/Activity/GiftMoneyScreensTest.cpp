// The rebate (gift money) page: the rows' status texts, lines and claim, the list's size and
// countdown, the page's refresh and its empty form.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ActivityFixture.h"
#include "Game/Activity/QZ_ActivityLayerList.h"
#include "Game/Activity/QZ_GiftMoneyActivityLayer.h"
#include "Game/Activity/QZ_GiftMoneyActivityUint.h"
#include "Game/Activity/QZ_GiftMoneyManager.h"
#include "Game/Activity/QZ_MainLayerGiftMoney.h"
#include "Game/Activity/QZ_NodeActivityDescribe.h"
#include "engine/LabelTTF.h"
#include "engine/MenuItem.h"
#include "engine/ScrollView.h"
#include "support/NodeLookup.h"

namespace activitytest {
namespace {

using testsupport::WireFrame;
using testsupport::findMember;

// Describes rebates as plain data, sends them as an 11952 reply and checks what the rows, the list
// and the whole page make of them. A claim runs from a row's click to the 11955 request, and its
// 11956 reply comes back to the row that asked, as long as that row still exists and still waits.
// info() therefore comes before the row or page that is to show its rebates. Popups are traced
// through a log line, since there is no main screen to carry them.
struct Line {
    uint8_t type, ratio;
    uint32_t amount;
};
struct Rebate {
    uint8_t id, status;
    std::vector<Line> lines;
};

class GiftMoneyScreensTest : public ActivityFixture {
protected:
    void SetUp() override {
        ActivityFixture::SetUp();
        // The last text has four places, which the header's countdown fills with days, hours,
        // minutes and seconds.
        std::string texts = "10000105=coin\n10000109=gold\n10000108=fame\n10000343=other\n10000554=%d|%d|%d|%d\n";
        // Statuses 0 to 5 get a text of their own at 10000344 plus the status, so status 3 reads
        // "s3". A status outside that range falls back to 10000343, "other".
        for (int s = 0; s < 6; ++s) texts += std::to_string(10000344 + s) + "=s" + std::to_string(s) + "\n";
        loadTexts(texts);
        QZ_GiftMoneyManager::getInstance();
    }
    void TearDown() override {
        QZ_GiftMoneyManager::destroyInstance();
        ActivityFixture::TearDown();
    }
    // The event open until `close`, with those rebates.
    void info(const std::vector<Rebate>& rebates, uint32_t close = 100000) {
        WireFrame f(11952);
        f.u8(1).str("Rebate").str("desc").str("icon.png").u32(0).u32(close).u16(static_cast<uint16_t>(rebates.size()));
        for (const Rebate& r : rebates) {
            // The number of lines goes out before the lines themselves, and zero lines is a valid
            // rebate.
            f.u8(r.id).str("r" + std::to_string(r.id)).u8(r.status).u32(0).u32(close).u32(0).u16(static_cast<uint16_t>(r.lines.size()));
            for (const Line& l : r.lines) f.u8(l.type).u8(l.ratio).u32(l.amount);
        }
        push(f);
    }
    // Returns "(none)" when the member is not found or is not a label, so a wrong name shows up as
    // a text mismatch instead of a crash.
    static std::string text(engine::Node* root, const std::string& member) {
        auto* label = dynamic_cast<engine::LabelTTF*>(findMember(root, member));
        return label ? label->getString() : "(none)";
    }
    // A member that is not found counts as not shown.
    static bool shown(engine::Node* root, const std::string& member) {
        engine::Node* n = findMember(root, member);
        return n && n->isVisible();
    }
    QZ_GiftMoneyActivityUint* row(uint8_t id) {
        QZ_GiftMoneyActivityUint* r = QZ_GiftMoneyActivityUint::create();
        scene()->addChild(r);
        r->setActivityID(id);
        return r;
    }
};

TEST_F(GiftMoneyScreensTest, ARowShowsItsLinesAndItsStatus) {
    // The first line gives 20 percent of 500, hence "gold*100". The second has ratio 0 and is
    // hidden like a line that does not exist. Status 9 has no text of its own.
    info({{1, 3, {{2, 20, 500}, {1, 0, 10}}}, {2, 9, {{3, 10, 100}}}});
    QZ_GiftMoneyActivityUint* first = row(1);
    EXPECT_EQ(text(first, "name1"), "gold*100");
    EXPECT_TRUE(shown(first, "item1"));
    EXPECT_FALSE(shown(first, "item2")) << "ratio 0";
    EXPECT_FALSE(shown(first, "item3")) << "no third line";
    EXPECT_EQ(text(first, "status"), "s3");
    EXPECT_TRUE(dynamic_cast<engine::MenuItem*>(findMember(first, "get_gift_btn"))->isEnabled());
    QZ_GiftMoneyActivityUint* second = row(2);
    EXPECT_EQ(text(second, "status"), "other");
    EXPECT_FALSE(dynamic_cast<engine::MenuItem*>(findMember(second, "get_gift_btn"))->isEnabled());
}

TEST_F(GiftMoneyScreensTest, AClaimShowsTheAmountsAndTheClaimedStatus_NoneShowsNoPopup) {
    info({{1, 3, {{2, 20, 500}}}, {2, 3, {{1, 10, 100}}}});
    QZ_GiftMoneyActivityUint* first = row(1);
    first->onClickCollect(nullptr);
    ASSERT_NE(wire().lastSent(11955), nullptr);
    // The reply carries one reward with the amounts 0, 100 and 0. It names no rebate, so it
    // reaches the row through the claim that is waiting.
    push(WireFrame(11956).u8(1).u16(1).u32(0).u32(100).u32(0));
    step();
    // The popup goes to the main scene's screen, which this test has not.
    EXPECT_TRUE(m_log.contains("QZ_RewardData::pushRewardLayer: no main screen"));
    EXPECT_EQ(text(first, "status"), "s4");
    EXPECT_FALSE(dynamic_cast<engine::MenuItem*>(findMember(first, "get_gift_btn"))->isEnabled());
    // A row waits for one answer per claim. This second reply finds no row waiting, so the claimed
    // status must stay.
    push(WireFrame(11956).u8(1).u16(0));
    EXPECT_EQ(text(first, "status"), "s4") << "the row is no longer registered";

    scene()->removeAllChildren();
    // The first claim left its popup line in the log; without clearing it the last check would
    // fail for the wrong reason.
    m_log.clear();
    QZ_GiftMoneyActivityUint* second = row(2);
    second->onClickCollect(nullptr);
    push(WireFrame(11956).u8(1).u16(0));
    step();
    EXPECT_FALSE(m_log.contains("QZ_RewardData::pushRewardLayer"));
}

TEST_F(GiftMoneyScreensTest, AReplyForAGoneRowReachesNothing) {
    info({{1, 3, {{2, 20, 500}}}});
    row(1)->onClickCollect(nullptr);
    // The row is gone before its answer comes. A row that stayed registered would now be called
    // after its removal.
    scene()->removeAllChildren();
    step();
    m_log.clear();
    push(WireFrame(11956).u8(1).u16(1).u32(0).u32(100).u32(0));
    step();
    EXPECT_FALSE(m_log.contains("QZ_RewardData::pushRewardLayer"));
}

TEST_F(GiftMoneyScreensTest, TheListStacksTheRowsUnderTheHeader_TheTickHandsOverAtTheEnd) {
    serverTime(1000);
    // 90061 s is 86400 + 3600 + 60 + 1, one of each unit, so a swapped or lost unit would show in
    // "1|1|1|1".
    info({{1, 0, {}}, {2, 0, {}}, {3, 0, {}}}, 1000 + 90061);
    QZ_ActivityLayerList* list = QZ_ActivityLayerList::create();
    ASSERT_NE(list, nullptr);
    scene()->addChild(list);
    float head = list->getHeader()->getNodeSize().height;
    // A spare row, made only to measure the height, so the test does not depend on a fixed layout
    // size.
    float unit = QZ_GiftMoneyActivityUint::create()->getSize().height;
    EXPECT_FLOAT_EQ(list->getContentSize().height, head + 3 * unit);
    // Positions count upwards from the bottom and mark a row's centre. With three rows the first
    // sits at 2.5 units, in the top slot under the header.
    EXPECT_FLOAT_EQ(list->getChildByTag(1)->getPositionY(), 3 * unit - unit / 2) << "directly below the header";
    list->onTick(0);
    EXPECT_EQ(text(list->getHeader(), "m_pTimeCount"), "1|1|1|1");
    // One second past the close. The countdown follows the server clock, which is why a tick with
    // zero elapsed time is enough to end the event.
    serverTime(1000 + 90062);
    list->onTick(0);
    EXPECT_FALSE(QZ_GiftMoneyManager::getInstance()->getIsOpen()) << "exitActivity";
}

TEST_F(GiftMoneyScreensTest, TheRefreshSkipsARebateWithoutARow_NoRebateLeavesThePageEmpty) {
    // Opened before any information reply: the page must come up without rebates and then has no
    // scroll view.
    QZ_MainLayerGiftMoney* empty = open(QZ_MainLayerGiftMoney::create());
    EXPECT_EQ(empty->getScrollow(), nullptr);
    info({{1, 3, {{2, 20, 500}}}});
    QZ_MainLayerGiftMoney* page = open(QZ_MainLayerGiftMoney::create());
    ASSERT_NE(page->getScrollow(), nullptr);
    EXPECT_FALSE(page->getScrollow()->isTouchEnabled());
    EXPECT_EQ(text(page, "m_pEventName"), "Rebate");
    // Sent while the page is up. Row 1 takes its new status, while rebate 7, unknown when the rows
    // were built, is passed over and gets no row.
    info({{1, 4, {{2, 20, 500}}}, {7, 3, {{1, 10, 10}}}});
    auto* first = dynamic_cast<QZ_GiftMoneyActivityUint*>(page->getActivityLayer()->getList()->getChildByTag(1));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(text(first, "status"), "s4");
    EXPECT_EQ(page->getActivityLayer()->getList()->getChildByTag(7), nullptr);
}

}  // namespace
}  // namespace activitytest
