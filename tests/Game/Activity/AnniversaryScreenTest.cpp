// The anniversary screen on its shipped layouts: paging by swipes and the lock, the rebuild by the
// open push, the red-packet cells and their rewards, the wish tree's checks, the exchange and
// welfare cells and the count-down.
#include <gtest/gtest.h>

#include <vector>

#include "ActivityFixture.h"
#include "Common/TableView.h"
#include "Game/Activity/QZ_DataAnniversary.h"
#include "Game/Activity/QZ_LayerAnniversary.h"
#include "Game/Activity/QZ_NodeAnniversaryRedPacket.h"
#include "Game/Activity/QZ_NodeAnniversaryRedPacketUnit.h"
#include "Game/Activity/QZ_NodeWishExchange.h"
#include "Game/Activity/QZ_NodeWishExchangeItem.h"
#include "Game/Activity/QZ_NodeWishTree.h"
#include "Game/Activity/QZ_NodeWishWelfare.h"
#include "Game/Activity/QZ_NodeWishWelfareItem.h"
#include "Game/Activity/WishActWishExchangeInfo.h"
#include "Game/Activity/p_draw_ex.h"
#include "Game/Activity/p_draw_we.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_LayerMultiBoxShow.h"
#include "Game/UI/QZ_LayerRewardMore.h"
#include "Game/UI/QZ_LayerRewardOne.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/MenuItem.h"
#include "engine/Scene.h"
#include "engine/ScrollView.h"
#include "engine/TouchDispatcher.h"
#include "support/NodeLookup.h"

namespace activitytest {
namespace {

using namespace AnniversaryIds;
using testsupport::WireFrame;
using testsupport::findMember;
using testsupport::findNode;
using testsupport::findSelector;

constexpr uint32_t kNow = 100000;
// One day, two hours, three minutes and four seconds ahead, so the count-down shows four different
// numbers, 1|2|3|4, and a swapped unit is noticed.
constexpr uint32_t kEnd = kNow + 86400 + 3600 * 2 + 60 * 3 + 4;

// A reward block: gold and items {u16 type, u8, u8, u16 count}.
WireFrame& block(WireFrame& f, uint32_t gold, std::vector<uint16_t> items = {}) {
    // The other amounts are zero, so gold and the items are all that a popup has to show. Gold
    // alone must end in the popup for one reward, gold with an item in the list.
    f.u32(0).u32(0).u32(0).u32(gold).u32(0).u16(static_cast<uint16_t>(items.size()));
    for (uint16_t type : items) f.u16(type).u8(1).u8(0).u16(2);
    return f.u16(0);
}

std::string textOf(engine::Node* node) {
    auto* label = dynamic_cast<engine::LabelTTF*>(node);
    // A null node fails the cast as well, so a missing member shows up as a failed comparison and
    // does not crash the case.
    return label ? label->getString() : "(none)";
}

// A case first pushes the replies that open its activities, then opens the screen, whose pages
// come from them, and acts on it by touches. It checks the requests sent, the labels and the
// popups. A redraw can replace cells, so a cell is looked up again after one.
class AnniversaryScreenTest : public ActivityFixture {
protected:
    void SetUp() override {
        ActivityFixture::SetUp();
        loadTexts("60000278=L%d\n60000280=%d|%d|%d|%d\n60000283=left\n60000284=none\n");
        // The blocks carry two of this item, which is why the cells show Ink2.
        itemRow(30001, "Ink", 1);
        serverTime(kNow);
        // Called for its effect: the helpers below push directly, so the data must exist before
        // the first of them runs.
        data();
    }
    void TearDown() override {
        // The screen cases share this one data object, so it is destroyed before the next case
        // pushes its own replies.
        QZ_DataAnniversary::destroyInstance();
        ActivityFixture::TearDown();
    }
    QZ_DataAnniversary* data() { return QZ_DataAnniversary::getInstance(); }
    void packets(std::vector<uint16_t> levels = {35}) {
        // Two replies are needed: this one marks the activity as open, the next one fills in the
        // levels.
        push(WireFrame(kPacketStateReply).u8(1));
        WireFrame f(kPacketInfoReply);
        f.u32(kEnd).u16(3).str("red").str("red.png").u16(static_cast<uint16_t>(levels.size()));
        // Each level has one open made today and four packets left, which a cell shows as 1/3 with
        // the limit of 3 above.
        for (uint16_t l : levels) block(f.u16(l).u32(1).u8(1).u32(4), 100);
        push(f);
    }
    void tree(uint8_t free, uint32_t paid = 400, uint16_t one = 90, uint16_t ten = 100) {
        // The paid gold goes before the free count on the wire, the other way round than in the
        // parameters.
        push(WireFrame(kWishTreeReply).u8(0).u32(kNow).u32(kEnd).u8(10).u32(paid).u8(free).u16(one).u16(ten));
    }
    // One draw: id 7, one exchange left, 500 paid gold needed, 30 points each.
    void exchange(uint32_t points, uint32_t condition = 500) {
        WireFrame f(kExchangeReply);
        f.u8(0).u32(points).u32(kNow).u32(kEnd).u16(1);
        // The u16 before the block is the number of blocks in the draw, so it has to change
        // together with the calls.
        block(f.u16(7).u8(1).u32(condition).u32(30).u16(1), 0, {30001});
        push(f);
    }
    // One draw: id 9, two of three collections left, 5 wishes needed, four values in two blocks.
    void welfare(uint32_t wishes) {
        WireFrame f(kWelfareReply);
        f.u8(0).u32(wishes).u32(kNow).u32(kEnd).u16(1);
        // The inner call adds 50 gold and an ink, the outer one 60 gold and an ink, so the cell
        // has four values for its three icons.
        block(block(f.u16(9).u8(2).u8(3).u32(5).u16(2), 50, {30001}), 60, {30001});
        push(f);
    }
    QZ_LayerAnniversary* open() {
        QZ_LayerWindow* base = QZ_LayerWindow::create();
        scene()->addChild(base);
        base->pushLayer(QZ_LayerAnniversary::create(), false);
        step();
        // The screen is looked up from the scene, so the result is null if it is not there after
        // the first frame.
        return findNode<QZ_LayerAnniversary>(scene());
    }
    engine::Node* scroller(QZ_LayerAnniversary* s) { return findMember(s, "m_pNodeScroller"); }
    engine::Point inScroller(QZ_LayerAnniversary* s, float dx = 0) {
        engine::Node* n = scroller(s);
        engine::Size size = n->getContentSize();
        // Touches are injected in world coordinates, so the point is taken from the middle of the
        // strip and converted.
        return n->convertToWorldSpace(engine::Point(size.width / 2 + dx, size.height / 2));
    }
    void began(const engine::Point& at) {
        engine::Director::getInstance()->getTouchDispatcher()->injectTouchBegan(1, at);
    }
    void ended(const engine::Point& at) { engine::Director::getInstance()->getTouchDispatcher()->injectTouchEnded(1, at); }
    // The path lies evenly around the middle: -20 begins 10 to the right and ends 10 to the left.
    // A negative dx therefore asks for the next page.
    void swipe(QZ_LayerAnniversary* s, float dx) {
        began(inScroller(s, -dx / 2));
        ended(inScroller(s, dx / 2));
    }
    void pressButton(QZ_LayerAnniversary* s, unsigned index) {
        engine::Array* buttons = s->getButtonView()->getContainer()->getChildren();
        // A failed assertion leaves only this helper and not the calling case, which goes on with
        // its next line.
        ASSERT_LT(index, buttons->count());
        // The index follows the order of the buttons in the row, and that is the order of the open
        // activities.
        pressIn(static_cast<engine::Node*>(buttons->objectAtIndex(index)), "onEventClick");
    }
    void pressIn(engine::Node* root, const char* selector) {
        engine::Node* button = findSelector(root, selector);
        // The selector is printed on failure, because many cases press through this helper and the
        // name tells which button was missing.
        ASSERT_NE(button, nullptr) << selector;
        tap(button);
    }
};

TEST_F(AnniversaryScreenTest, Swipes_MoveOnePageWithinTheStripAndLockForTheSlide) {
    packets();
    tree(1);
    QZ_LayerAnniversary* s = open();
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->getPageCount(), 2);
    float width = scroller(s)->getContentSize().width;
    // A distance of 19 is one short of the 20 that turns a page, so the page stays and the reason
    // is logged.
    swipe(s, -19);
    EXPECT_EQ(s->getCurrentPage(), 1);
    EXPECT_TRUE(m_log.contains("滑动距离不够，不需要移动"));
    swipe(s, 20);
    EXPECT_EQ(s->getCurrentPage(), 1) << "already on the first page";
    swipe(s, -20);
    EXPECT_EQ(s->getCurrentPage(), 2);
    EXPECT_FALSE(s->getCanSlide());
    // The slide has reached its end after this time, and the offset is exactly one page width to
    // the left.
    frames().runFor(1.02);
    EXPECT_FLOAT_EQ(s->getPageView()->getContentOffset().x, -width);
    EXPECT_FLOAT_EQ(s->getPageView()->getContentOffset().y, 0);
    // This makes 1.1 seconds since the swipe. The page already stands still, but the lock lasts a
    // little longer than the slide.
    frames().runFor(0.08);
    m_log.clear();
    began(inScroller(s));
    EXPECT_TRUE(m_log.contains("现在还不能滑动")) << "1.1 s after the swipe";
    ended(inScroller(s));
    // After 1.3 seconds in all the lock is gone and the strip takes touches again.
    frames().runFor(0.2);
    m_log.clear();
    began(inScroller(s, 10));
    EXPECT_TRUE(m_log.contains("需要滑动处理"));
    // The touch went from 10 right to 10 left, a full swipe of -20, but there is no page behind
    // the second.
    ended(inScroller(s, -10));
    EXPECT_EQ(s->getCurrentPage(), 2) << "the last page";
    // Outside the strip nothing is claimed.
    m_log.clear();
    engine::Node* nav = findMember(s, "m_pNodeNaveigation");
    // The point is just inside the right edge but 10 above the top of the bar, so the touch
    // belongs to neither pages nor buttons.
    began(nav->convertToWorldSpace(engine::Point(nav->getContentSize().width - 2, nav->getContentSize().height + 10)));
    EXPECT_TRUE(m_log.contains("不需要滑动处理"));
}

TEST_F(AnniversaryScreenTest, Buttons_ShowTheirPagesAtOnce) {
    packets();
    tree(1);
    QZ_LayerAnniversary* s = open();
    ASSERT_NE(s, nullptr);
    engine::Node* row = s->getButtonView();
    ASSERT_NE(row, nullptr);
    float width = scroller(s)->getContentSize().width;
    // The second button (the wish tree) lies right of the first.
    std::vector<engine::Node*> buttons;
    for (engine::Ref* o : *s->getButtonView()->getContainer()->getChildren()) buttons.push_back(static_cast<engine::Node*>(o));
    ASSERT_EQ(buttons.size(), 2u);
    pressIn(buttons[1], "onEventClick");
    EXPECT_EQ(s->getCurrentPage(), 2);
    // No frame time runs between the press and this check: a button sets the offset directly,
    // where a swipe slides to it.
    EXPECT_FLOAT_EQ(s->getPageView()->getContentOffset().x, -width);
    pressIn(buttons[0], "onEventClick");
    EXPECT_EQ(s->getCurrentPage(), 1);
    EXPECT_FLOAT_EQ(s->getPageView()->getContentOffset().x, 0);
}

TEST_F(AnniversaryScreenTest, OpenPush_RebuildsAtPageOneAndClosesWhenNothingIsLeft) {
    tree(1);
    exchange(0);
    QZ_LayerAnniversary* s = open();
    ASSERT_NE(s, nullptr);
    swipe(s, -30);
    // Waits until the lock of the swipe has run out, so the push meets a screen at rest on its
    // second page.
    frames().runFor(1.3);
    ASSERT_EQ(s->getCurrentPage(), 2);
    // Closes the exchange, the very page being shown. The screen has to go back to page one, as
    // page two no longer exists.
    push(WireFrame(kOpenPush).u8(2).u8(0));
    EXPECT_EQ(s->getPageCount(), 1);
    EXPECT_EQ(s->getCurrentPage(), 1);
    EXPECT_NE(findNode<QZ_NodeWishTree>(s), nullptr);
    EXPECT_EQ(findNode<QZ_NodeWishExchange>(s), nullptr);
    // The wish tree was the last open activity, so the rebuild finds no page and the screen closes
    // itself.
    push(WireFrame(kOpenPush).u8(1).u8(0));
    EXPECT_EQ(findNode<QZ_LayerAnniversary>(scene()), nullptr) << "popped by the push";
    step();
}

TEST_F(AnniversaryScreenTest, RedPacketCell_ShowsItsLevelAndOpensIntoTheRewardPopups) {
    packets({35, 20});
    QZ_LayerAnniversary* s = open();
    ASSERT_NE(s, nullptr);
    auto* unit = findNode<QZ_NodeAnniversaryRedPacketUnit>(s);
    ASSERT_NE(unit, nullptr);
    // Level 35 is shown as 3, while the request below still carries the full 35.
    EXPECT_EQ(textOf(findMember(unit, "m_pName")), "L3");
    EXPECT_EQ(textOf(findMember(unit, "m_pLabelPacketUnOpen")), "left");
    EXPECT_EQ(textOf(findMember(unit, "m_pLabelOpenTime")), "1/3");
    EXPECT_EQ(textOf(findMember(findNode<QZ_NodeAnniversaryRedPacket>(s), "m_pLabelTime")), "1|2|3|4");
    pressIn(unit, "onOpenClick");
    ASSERT_NE(wire().lastSent(kPacketOpen), nullptr);
    EXPECT_EQ(wire().lastSent(kPacketOpen)->fields().u16(), 35);
    // Clears the requests sent so far, so the count below holds just what the reply sets off.
    wire().clearSent();
    // Gold alone: the one-reward popup, the screen hidden, the packets asked again.
    push(block(WireFrame(kPacketOpenReply).u8(1).u16(1), 100));
    auto* one = findNode<QZ_LayerRewardOne>(scene());
    ASSERT_NE(one, nullptr);
    EXPECT_TRUE(one->getIsHideHead());
    EXPECT_EQ(findNode<QZ_LayerAnniversary>(scene()), nullptr) << "hidden under the popup";
    EXPECT_EQ(wire().sentCount(kPacketInfo), 1u);
    // The cell let go of 17507: another reply shows nothing.
    push(block(WireFrame(kPacketOpenReply).u8(1).u16(1), 100));
    // The count is still 1 after a second, equal reply, so the cell reacts once for each press.
    EXPECT_EQ(wire().sentCount(kPacketInfo), 1u);
}

TEST_F(AnniversaryScreenTest, RedPacketCell_GoldAndAnItemShowTheListAndAFailureShowsNothing) {
    packets();
    QZ_LayerAnniversary* s = open();
    auto* unit = findNode<QZ_NodeAnniversaryRedPacketUnit>(s);
    ASSERT_NE(unit, nullptr);
    pressIn(unit, "onOpenClick");
    push(WireFrame(kPacketOpenReply).u8(3));
    EXPECT_EQ(findNode<QZ_LayerRewardOne>(scene()), nullptr);
    EXPECT_EQ(wire().sentCount(kPacketInfo), 0u);
    // The failure has not used up the cell: a second press sends again and its reply is shown.
    pressIn(unit, "onOpenClick");
    push(block(WireFrame(kPacketOpenReply).u8(1).u16(1), 100, {30001}));
    auto* more = findNode<QZ_LayerRewardMore>(scene());
    ASSERT_NE(more, nullptr);
    EXPECT_TRUE(more->getIsHideHead());
}

TEST_F(AnniversaryScreenTest, WishTree_FreeWishSendsModeOneAndPaidWishesCountBoundGold) {
    tree(1);
    // One free wish is left, so the free label takes the place of the price.
    QZ_LayerAnniversary* s = open();
    auto* page = findNode<QZ_NodeWishTree>(s);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(findMember(page, "m_pFreeWish")->isVisible());
    EXPECT_FALSE(findMember(page, "m_pWishOne")->isVisible());
    pressIn(page, "onWishOneClicked");
    ASSERT_NE(wire().lastSent(kWishOne), nullptr);
    EXPECT_EQ(wire().lastSent(kWishOne)->fields().u8(), kWishFree);
    WireFrame reply(kWishOneReply);
    block(reply.u8(0).u16(1), 0, {30001}).u32(10).u32(1);
    push(reply);
    auto* one = findNode<QZ_LayerRewardOne>(s);
    ASSERT_NE(one, nullptr);
    // The popup is closed and a frame run before the page is read. By then the free count has gone
    // from 1 to 0 and the price is visible.
    one->popLayer(false);
    step();
    EXPECT_FALSE(findMember(page, "m_pFreeWish")->isVisible()) << "the free count was used";
    EXPECT_TRUE(findMember(page, "m_pWishOne")->isVisible());
    EXPECT_EQ(textOf(findMember(page, "m_pWishOne")), "消耗元宝90");

    // Gold and bound gold are added up against the price. For one wish 80 and 10 reach 90, 79 and
    // 10 fall one short; for ten wishes 90 and 10 reach 100, 89 and 10 do not.
    struct Case {
        uint32_t gold, bound;
        const char* selector;
        uint16_t request;
        bool sent;
    } cases[] = {
        {80, 10, "onWishOneClicked", kWishOne, true},  {79, 10, "onWishOneClicked", kWishOne, false},
        {90, 10, "onWishTenClicked", kWishTen, true},  {89, 10, "onWishTenClicked", kWishTen, false},
    };
    for (const Case& c : cases) {
        // Messages, requests and prompts are cleared for each row, so a toast or request from the
        // row before cannot satisfy this one.
        QZ_Message::sharedQZ_Message()->removeALLMessage();
        wire().clearSent();
        clearPrompts();
        role()->setGold(c.gold);
        role()->setGoldBoune(c.bound);
        pressIn(page, c.selector);
        EXPECT_EQ(wire().sentCount(c.request), c.sent ? 1u : 0u) << c.selector << " " << c.gold;
        if (c.sent && c.request == kWishOne) {
            EXPECT_EQ(wire().lastSent(kWishOne)->fields().u8(), kWishPaid);
        }
        if (!c.sent) {
            EXPECT_TRUE(prompted("toast(元宝不足)")) << c.selector;
        }
    }
    // Ten wishes show the whole list.
    WireFrame ten(kWishTenReply);
    // The reply has two blocks, one with 5 gold and one with an ink, followed by the new points
    // and the wishes made.
    block(block(ten.u8(0).u16(2), 5), 0, {30001}).u32(20).u32(11);
    push(ten);
    EXPECT_NE(findNode<QZ_LayerMultiBoxShow>(s), nullptr);
}

TEST_F(AnniversaryScreenTest, ExchangeCell_WaitsForPaidGoldAndLowersItsCountsOnSuccess) {
    // The paid gold comes with the wish tree's reply and not with the exchange's, so both are
    // needed to judge the cell.
    tree(0, 400);
    exchange(30);
    QZ_LayerAnniversary* s = open();
    auto* cell = findNode<QZ_NodeWishExchangeItem>(s);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(textOf(findMember(cell, "m_pStatus")), "兑换");
    // The 30 points would pay for the draw and one exchange is left, so the missing paid gold
    // alone disables the button.
    EXPECT_FALSE(cell->getButton()->isEnabled()) << "paid 400 of 500";
    EXPECT_EQ(textOf(findMember(cell, "m_pNeedPayGold")), "400/500");
    EXPECT_EQ(cell->getItemName()->getString(), "Ink2");
    tree(0, 500);
    exchange(30);
    // New replies do not redraw an open page here. The wish tree has button 0, so the exchange is
    // 1.
    pressButton(s, 1);  // a button redraws its wish page
    cell = findNode<QZ_NodeWishExchangeItem>(s);
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->getButton()->isEnabled());
    pressIn(cell, "onExchangeClick");
    ASSERT_NE(wire().lastSent(kExDraw), nullptr);
    EXPECT_EQ(wire().lastSent(kExDraw)->fields().u16(), 7);
    // The record is kept from before the reply, to see that this very object is lowered and not
    // just the new cell's text.
    p_draw_ex* draw = cell->getDraw();
    push(block(WireFrame(kExDrawReply).u8(0).u16(1), 0, {30001}));
    EXPECT_EQ(draw->getCanDrawTime(), 0);
    // The reply carries no points, so the price of 30 is taken from the 30 held.
    EXPECT_EQ(data()->wishExchangeInfo->getPoints(), 0u);
    // The page redrew its cells from the lowered records.
    cell = findNode<QZ_NodeWishExchangeItem>(s);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(textOf(findMember(cell, "m_pStatus")), "已兑换");
    EXPECT_FALSE(cell->getButton()->isEnabled());
    EXPECT_EQ(textOf(findMember(findNode<QZ_NodeWishExchange>(s), "m_pCurPoint")), "0");
    EXPECT_NE(findNode<QZ_LayerRewardOne>(s), nullptr);
}

TEST_F(AnniversaryScreenTest, ExchangePage_KeepsItsOffsetOverARedraw) {
    tree(0, 500);
    WireFrame f(kExchangeReply);
    // Twelve draws make the table long, so there is something to scroll. None of them needs paid
    // gold.
    f.u8(0).u32(900).u32(kNow).u32(kEnd).u16(12);
    for (uint16_t id = 1; id <= 12; ++id) block(f.u16(id).u8(1).u32(0).u32(30).u16(1), 0, {30001});
    push(f);
    QZ_LayerAnniversary* s = open();
    auto* page = findNode<QZ_NodeWishExchange>(s);
    ASSERT_NE(page, nullptr);
    page->getTable()->setContentOffset(engine::Point(0, -100));
    // Redraws the page directly. Without keeping the offset the list would jump away from where
    // the player had scrolled.
    page->onResetWnd();
    EXPECT_FLOAT_EQ(page->getTable()->getContentOffset().y, -100);
}

TEST_F(AnniversaryScreenTest, WelfareCell_ShowsThreeValuesAndCollectsWhenReached) {
    welfare(4);
    QZ_LayerAnniversary* s = open();
    auto* cell = findNode<QZ_NodeWishWelfareItem>(s);
    ASSERT_NE(cell, nullptr);
    // Collections left out of the most possible, 2 of 3, and not the number already used.
    EXPECT_EQ(textOf(findMember(cell, "m_pCanDrawTime")), "2/3");
    EXPECT_EQ(textOf(findMember(cell, "m_pCondition")), "成功许愿5次");
    EXPECT_FALSE(cell->getButton()->isEnabled()) << "4 of 5 wishes";
    // Four values (gold, ink, gold, ink): three icons, the items named.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(findMember(cell, "m_pIcon" + std::to_string(i))->getChildrenCount(), 1u) << i;
    // The second value is the ink of the first block, so its label has the item's name and count.
    EXPECT_EQ(textOf(findMember(cell, "m_pMoney1")), "Ink2");
    welfare(5);
    // The welfare is the single open activity, so its button has index 0. Pressing it draws the
    // cell anew with 5 of 5 wishes.
    pressButton(s, 0);
    cell = findNode<QZ_NodeWishWelfareItem>(s);
    ASSERT_TRUE(cell->getButton()->isEnabled());
    pressIn(cell, "onClickCollect");
    EXPECT_EQ(wire().lastSent(kWelDraw)->fields().u16(), 9);
    p_draw_we* draw = cell->getDraw();
    // Gold and an item together make two values, so the list popup is expected and not the one for
    // a single reward.
    push(block(WireFrame(kWelDrawReply).u8(0).u16(1), 60, {30001}));
    // The kept record went from 2 to 1, and the label is redrawn from it as 1/3.
    EXPECT_EQ(draw->getCanDrawTime(), 1);
    EXPECT_EQ(textOf(findMember(cell, "m_pCanDrawTime")), "1/3");
    EXPECT_NE(findNode<QZ_LayerRewardMore>(s), nullptr);
}

TEST_F(AnniversaryScreenTest, CountDown_PastItsEndShowsZerosAndStops) {
    tree(1);
    // The clock is 5 seconds past the end before the screen opens, so the time left is negative
    // and has to be shown as zeros.
    serverTime(kEnd + 5);
    QZ_LayerAnniversary* s = open();
    auto* page = findNode<QZ_NodeWishTree>(s);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(textOf(findMember(page, "m_pLabelTime")), "0|0|0|0");
    // The clock goes back to where 1|2|3|4 would be shown. A count-down that still ticked would
    // pick this up within the two seconds that follow.
    serverTime(kNow);
    frames().runFor(2.0);
    EXPECT_EQ(textOf(findMember(page, "m_pLabelTime")), "0|0|0|0") << "stopped ticking";
}

}  // namespace
}  // namespace activitytest
