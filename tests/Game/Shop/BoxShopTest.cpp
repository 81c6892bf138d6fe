// The box shop: the carousel's placement, turns and drags; the cards' prices, count-downs and
// draws; the draw and take replies with their popups.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Common/SocketClient.h"
#include "Common/SocketHeartBit.h"
#include "Game/Activity/QZ_AchievementManager.h"
#include "Game/Activity/QZ_OldUserReturnData.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/Shop/QZ_LayerCireCleChange.h"
#include "Game/Shop/QZ_LayerShopBox.h"
#include "Game/Shop/QZ_NodeShopBoxUnit.h"
#include "Game/Shop/QZ_ShopManager.h"
#include "Game/Shop/ShopIds.h"
#include "Game/UI/QZ_CirlreCell.h"
#include "Game/UI/QZ_LayerRewardOne.h"
#include "Game/UI/QZ_LayerRewardTen.h"
#include "engine/Device.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/LayoutAnimationManager.h"
#include "engine/MenuItemImage.h"
#include "engine/Scene.h"
#include "engine/Touch.h"
#include "engine/TouchDispatcher.h"
#include "support/GameScreenFixture.h"

namespace {

// Every end and stop time below is written as an offset from this, so a discount's remaining time
// is known to the second.
constexpr uint32_t kNow = 100000;

// The shared fixture: it fixes the server clock, loads the texts the take reply shows, and has
// helpers that push server replies as raw fields. A helper that pushes also steps one frame, so
// its reply is already handled when it returns. A test that needs two replies in the same frame
// must push them itself.
class BoxShopTest : public testsupport::GameScreenFixture {
protected:
    void SetUp() override {
        GameScreenFixture::SetUp();
        // Three stand-alone words, so that a test can look for one of them on the page and know
        // which text was chosen.
        loadTexts("10000766=taken\n10000767=one card\n10000768=ten cards\n");
        SocketClient::getInstance()->getHeartBit()->setServerTime(kNow);
    }
    void TearDown() override {
        // Both stores are singletons that outlive a test. Without this, a box list or a
        // returning-player offer would carry over and change the prices the next test sees. They
        // go before the base fixture takes down what lies under them.
        QZ_ShopManager::destroyInstance();
        QZ_OldUserReturnData::destroyInstance();
        GameScreenFixture::TearDown();
    }
    QZ_ShopManager* shop() { return QZ_ShopManager::getInstance(); }
    // Boxes 24001 to 24004 (or the ids given), Cost1 / Cost10 / EndTime / OldValue as given.
    void boxes(const std::vector<uint16_t>& ids, int32_t cost1 = 300, int32_t endTime = 0, int32_t oldValue = 350) {
        // The manager must exist before the reply is pushed, so that it is there to receive it.
        shop();
        auto f = wire().reply(ShopMsg::kBoxShopInfoReply);
        f.u16(static_cast<uint16_t>(ids.size()));
        // One record is a u16 id and four u32 values: price of one draw, price of ten, end time,
        // old price. The price of ten is sent as nine times the single price, so 300 gives 2700.
        // That keeps it apart from ten times the old price, which is 3500 for 350.
        for (uint16_t id : ids) f.u16(id).u32(static_cast<uint32_t>(cost1)).u32(static_cast<uint32_t>(cost1 * 9)).u32(static_cast<uint32_t>(endTime)).u32(static_cast<uint32_t>(oldValue));
        f.push();
        step();
    }
    // Builds a card on its own, with no page or ring around it. The box list must already hold
    // index i, so call boxes() first.
    QZ_NodeShopBoxUnit* card(unsigned i) {
        return QZ_NodeShopBoxUnit::create(static_cast<QZ_ShopBoxTemplete*>(shop()->getBoxArray()->objectAtIndex(i)), false);
    }
    // Bare nodes that are not box cards, for tests about the ring's geometry alone. The tag
    // repeats the index.
    static std::vector<engine::Node*> plainCards(int n) {
        std::vector<engine::Node*> out;
        for (int i = 0; i < n; ++i) {
            engine::Node* c = engine::Node::create();
            c->setTag(i);
            out.push_back(c);
        }
        return out;
    }
    // Valid only after a ring was created with the card: the ring wraps it in a cell, and that
    // cell is the card's direct parent. The cast is unchecked.
    static QZ_CirlreCell* cellOf(QZ_LayerCireCleChange*, engine::Node* card) { return static_cast<QZ_CirlreCell*>(card->getParent()); }
    static std::string text(engine::LabelTTF* label) { return label ? label->getString() : "(none)"; }
    // Whether a label under the node shows the text.
    static bool shows(engine::Node* node, const std::string& wanted) {
        if (auto* label = dynamic_cast<engine::LabelTTF*>(node))
            if (label->getString() == wanted) return true;
        for (engine::Ref* r : *node->getChildren())
            if (shows(static_cast<engine::Node*>(r), wanted)) return true;
        return false;
    }
    // Makes the player a returning one until stopTime. The store is created before the push for
    // the same reason as in boxes(), and the second time is always 1000 after the first.
    void returned(uint32_t stopTime) {
        QZ_OldUserReturnData::getInstance();
        auto f = wire().reply(14002);
        f.u8(1).u8(3).u32(stopTime).u32(stopTime + 1000).u8(1).u8(0).u8(1).u32(0).u16(0).u16(0);
        f.push();
        step();
    }
    // The limit of 200 frames keeps a ring that never stops from hanging the run; the caller then
    // checks isTurning() itself. The number of frames stepped comes back in frames.
    void stepUntilIdle(QZ_LayerCireCleChange* ring, int& frames) {
        for (frames = 0; ring->isTurning() && frames < 200; ++frames) step();
    }
};

// Start index 2 puts card 2 in front, and the others follow a quarter turn apart. Size 400 x 300
// puts the centre at (200, 150).
TEST_F(BoxShopTest, FourCardsStartingAtTwoStandOnTheEllipse) {
    std::vector<engine::Node*> cards = plainCards(4);
    QZ_LayerCireCleChange* ring = QZ_LayerCireCleChange::creat(engine::Size(400, 300), 2, cards, nullptr, nullptr);
    scene()->addChild(ring);
    EXPECT_EQ(ring->getChoose(), cards[2]);
    EXPECT_EQ(ring->getZFactor(), 2);
    // With the front at angle 3π/2, x is 200 + 360·cos and the scale is 0.95 - 0.15·sin. Card 3 at
    // angle 0 gives 560 and 0.95, card 0 at π/2 gives 200 and 0.8, card 1 at π gives -160 and
    // 0.95. The height stays at 150 for all four, so depth shows only in scale and draw order.
    struct Where {
        int card;
        float x, scale;
    } places[] = {{2, 200, 1.1f}, {3, 560, 0.95f}, {0, 200, 0.8f}, {1, -160, 0.95f}};
    for (const Where& w : places) {
        QZ_CirlreCell* cell = cellOf(ring, cards[static_cast<size_t>(w.card)]);
        EXPECT_NEAR(cell->getPositionX(), w.x, 1e-3) << w.card;
        EXPECT_FLOAT_EQ(cell->getPositionY(), 150) << w.card;
        EXPECT_NEAR(cell->getScale(), w.scale, 1e-5) << w.card;
        EXPECT_FALSE(cell->isVisible()) << "plain cards stay hidden until the first turn";
    }
    // The front cell has to be drawn over its neighbours, because the ring's cells can overlap.
    EXPECT_GT(cellOf(ring, cards[2])->getZOrder(), cellOf(ring, cards[3])->getZOrder());
}

TEST_F(BoxShopTest, FiveCardsTripleTheirDepthAndOddStartsWrap) {
    std::vector<engine::Node*> five = plainCards(5);
    QZ_LayerCireCleChange* ring = QZ_LayerCireCleChange::creat(engine::Size(400, 300), 0, five, nullptr, nullptr);
    EXPECT_EQ(ring->getZFactor(), 3);
    EXPECT_EQ(cellOf(ring, five[1])->getZOrder(), 2544);
    // Five cards stand 72 degrees apart, so card 1 is at 270 + 72 = 342 degrees. Its sine is
    // -0.309, and 0.95 + 0.15 · 0.309 gives 0.9963.
    EXPECT_NEAR(cellOf(ring, five[1])->getScale(), 0.9963f, 1e-4);
    std::vector<engine::Node*> two = plainCards(2);
    QZ_LayerCireCleChange* wrapped = QZ_LayerCireCleChange::creat(engine::Size(400, 300), 3, two, nullptr, nullptr);
    EXPECT_EQ(wrapped->getChoose(), two[1]) << "start 3 over two cards is card 1";
    // An empty list still yields a ring, but one without a chosen card. Callers of getChoose()
    // must expect null, and moving such a ring must not start a turn that has no card to end on.
    QZ_LayerCireCleChange* empty = QZ_LayerCireCleChange::creat(engine::Size(400, 300), 2, {}, nullptr, nullptr);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getChoose(), nullptr);
    empty->moveDis(10);
    EXPECT_FALSE(empty->isTurning());
}

// Follows one drag through the ring: the threshold, the start of the turn, input locked while it
// runs, then the new front card. Real box cards are used because the ring switches their buttons
// and visibility.
TEST_F(BoxShopTest, ADragPastHalfAnInchTurnsTheRingByOneCardAndOnlyTheFrontTakesInput) {
    boxes({24001, 24002, 24003, 24004});
    std::vector<engine::Node*> cards;
    for (unsigned i = 0; i < 4; ++i) cards.push_back(card(i));
    // The drag threshold is a physical length, so the density must be fixed. At 160 dots per inch
    // half an inch is 80, which puts 50 below it and 90 above it.
    engine::Device::setDPI(160);
    QZ_LayerCireCleChange* ring = QZ_LayerCireCleChange::creat(engine::Size(400, 300), 2, cards, nullptr, nullptr);
    scene()->addChild(ring);
    auto* front = static_cast<QZ_NodeShopBoxUnit*>(cards[2]);
    EXPECT_TRUE(front->getBuy1()->isEnabled());
    EXPECT_FALSE(static_cast<QZ_NodeShopBoxUnit*>(cards[1])->getBuy1()->isEnabled());
    EXPECT_TRUE(cellOf(ring, cards[2])->isVisible()) << "a box card in front is shown";

    engine::Touch finger(1, engine::Point(100, 150));
    ASSERT_TRUE(ring->ccTouchBegan(&finger, nullptr));
    for (float dx : {50.0f, 90.0f}) {
        finger.moveTo(engine::Point(100 + dx, 150));
        ring->ccTouchMoved(&finger, nullptr);
        EXPECT_FALSE(ring->isTurning()) << dx << ": below half an inch, then the first move taken as 0";
    }
    // Passing the threshold marks the touch as a drag even though the ring has not turned yet.
    EXPECT_TRUE(ring->getTouchMoved());
    // From 190 to 200 is the first distance that counts. These 10 points are enough to start a
    // whole step; the ring does not follow the finger point by point.
    finger.moveTo(engine::Point(200, 150));
    ring->ccTouchMoved(&finger, nullptr);
    ASSERT_TRUE(ring->isTurning());
    // The turn needs a frame to run before the buttons are looked at. While it runs no card takes
    // input, not even the one that was in front.
    step();
    for (engine::Node* c : cards) EXPECT_FALSE(static_cast<QZ_NodeShopBoxUnit*>(c)->getBuy1()->isEnabled());
    int frames = 0;
    stepUntilIdle(ring, frames);
    EXPECT_FALSE(ring->isTurning());
    EXPECT_EQ(ring->getChoose(), cards[1]) << "a drag to the right brings the left card to the front";
    // Card 1 stood at angle π. With four cards a step is a quarter turn, so it must end at 3π/2,
    // the front; an error here would add up over many turns.
    EXPECT_NEAR(cellOf(ring, cards[1])->getAngle(), 3 * M_PI / 2, 1e-4) << "exactly one step of 20 ticks";
    for (unsigned i = 0; i < 4; ++i)
        EXPECT_EQ(static_cast<QZ_NodeShopBoxUnit*>(cards[i])->getBuy1()->isEnabled(), i == 1) << i;
    EXPECT_TRUE(cellOf(ring, cards[0])->isVisible()) << "both sides shown";
    EXPECT_TRUE(cellOf(ring, cards[2])->isVisible());
    EXPECT_FALSE(cellOf(ring, cards[3])->isVisible()) << "the card behind";
    // The drag mark outlasts the turn and is cleared only when the finger lifts.
    ring->ccTouchEnded(&finger, nullptr);
    EXPECT_FALSE(ring->getTouchMoved());
}

// Two rules of the ring's touches: a second finger down blocks turning, and a finger that has
// become a drag blocks the draw of the card beneath it.
TEST_F(BoxShopTest, TwoFingersNeverTurnAndADrawDuringADragSendsNothing) {
    boxes({24001, 24002});
    std::vector<engine::Node*> cards{card(0), card(1)};
    engine::Device::setDPI(160);
    QZ_LayerCireCleChange* ring = QZ_LayerCireCleChange::creat(engine::Size(400, 300), 0, cards, nullptr, nullptr);
    scene()->addChild(ring);
    engine::Touch a(1, engine::Point(100, 150)), b(2, engine::Point(120, 150));
    ring->ccTouchBegan(&a, nullptr);
    ring->ccTouchBegan(&b, nullptr);
    // The finger moves 200 and then another 90, far past the threshold of 80. With one finger the
    // second move would start a turn, so only the second finger can be what holds the ring still.
    a.moveTo(engine::Point(300, 150));
    ring->ccTouchMoved(&a, nullptr);
    a.moveTo(engine::Point(390, 150));
    ring->ccTouchMoved(&a, nullptr);
    EXPECT_FALSE(ring->isTurning());
    // Both fingers must end before the next part, or the ring would still count them and the third
    // touch would not be a single one.
    ring->ccTouchEnded(&b, nullptr);
    ring->ccTouchEnded(&a, nullptr);

    engine::Touch c(3, engine::Point(100, 150));
    ring->ccTouchBegan(&c, nullptr);
    // One move of 100 passes the threshold, but the first such move counts as 0. The touch is
    // therefore a drag while the ring stands still.
    c.moveTo(engine::Point(200, 150));
    ring->ccTouchMoved(&c, nullptr);
    ASSERT_TRUE(ring->getTouchMoved());
    // The handler is called directly, not through the button, so what stops the draw here is the
    // handler's own check and not a disabled button.
    static_cast<QZ_NodeShopBoxUnit*>(cards[0])->onCommit1Clicked(nullptr);
    EXPECT_EQ(wire().sentCount(ShopMsg::kBoxShop), 0u);
}

// The page picks its first front card from the line-up. With nobody lined up it starts at index 0.
TEST_F(BoxShopTest, TheStartFollowsTheFirstListedGeneral) {
    boxes({24001, 24002, 24003, 24004});
    QZ_LayerShopBox* none = QZ_LayerShopBox::create();
    EXPECT_EQ(none->getStartIndex(), 0);
    // The first general brings no start of its own, so the scan has to go on to the second, 13409,
    // which gives index 2. The third is there only to show that the scan does not reach it.
    lineUpGeneral(0, 1, 11001, 1, 0);
    lineUpGeneral(1, 2, 13409, 1, 0);
    lineUpGeneral(2, 3, 12409, 1, 0);
    QZ_LayerShopBox* page = QZ_LayerShopBox::create();
    EXPECT_EQ(page->getStartIndex(), 2);
    EXPECT_TRUE(m_log.contains("gerTypeID 13409"));
    EXPECT_FALSE(m_log.contains("gerTypeID 12409")) << "the scan ends at the first match";
    ASSERT_NE(page->getChosenCard(), nullptr);
    // Index 2 in the list 24001 to 24004 is the third box, so the start index and the ring's front
    // card agree.
    EXPECT_EQ(page->getChosenCard()->getBox()->getID(), 24003);
    EXPECT_TRUE(page->getChosenCard()->isChosen());
    EXPECT_EQ(page->getZOrder(), 7);
}

// A card shows the reduced price for one of two reasons: a returning player's offer or a discount
// whose end time lies ahead. Each is tried alone, and without either the card falls back to the
// old price.
TEST_F(BoxShopTest, PricesFollowTheReturningPlayerAndTheDiscountCountDown) {
    returned(kNow + 50);
    // The end time is 0 here, so the reduced price can come only from the returning player's
    // offer.
    boxes({24001}, 300);
    QZ_NodeShopBoxUnit* cheap = card(0);
    EXPECT_EQ(text(cheap->getMoney1()), "300");
    EXPECT_EQ(text(cheap->getMoney10()), "2700");
    EXPECT_TRUE(cheap->getCutNode()->isVisible());
    EXPECT_TRUE(cheap->getCutOne()->isVisible());
    boxes({24001}, 400);
    QZ_NodeShopBoxUnit* dear = card(0);
    EXPECT_EQ(text(dear->getMoney1()), "350") << "Cost1 400 gets no returning price";
    // Without a discount ten draws cost ten times the old price, 10 · 350 = 3500. The 3600 sent
    // for ten is not shown.
    EXPECT_EQ(text(dear->getMoney10()), "3500");
    EXPECT_FALSE(dear->getCutNode()->isVisible());

    // Removes the returning player's offer, so that from here on the end time alone decides the
    // price.
    QZ_OldUserReturnData::destroyInstance();
    // 90061 seconds are 25 hours (90000), one minute and one second. Hours run past 24 and do not
    // turn into days.
    boxes({24001}, 300, static_cast<int32_t>(kNow + 90061));
    QZ_NodeShopBoxUnit* running = card(0);
    EXPECT_EQ(text(running->getCutTime()), "25:01:01");
    EXPECT_EQ(text(running->getMoney1()), "300");
    // An end time equal to the current time already counts as over: the boundary belongs to the
    // old price, and all discount marks are hidden.
    boxes({24001}, 300, static_cast<int32_t>(kNow));
    QZ_NodeShopBoxUnit* over = card(0);
    EXPECT_EQ(text(over->getCutTime()), "00:00:00");
    EXPECT_EQ(text(over->getMoney1()), "350");
    EXPECT_FALSE(over->getCutNode()->isVisible());
    EXPECT_FALSE(over->getNodeCut()->isVisible());
    EXPECT_FALSE(over->getCutOne()->isVisible());
}

// Single and ten draws have separate daily limits, so using up the one must leave the other open.
TEST_F(BoxShopTest, DailyLimitsBlockEachDrawWithItsOwnText) {
    boxes({24001});
    auto* box = static_cast<QZ_ShopBoxTemplete*>(shop()->getBoxArray()->objectAtIndex(0));
    // The record holds the draws used today while the card shows those left, so 20 used of 20
    // reads "0/20".
    box->setOneTime(20);
    QZ_NodeShopBoxUnit* c = card(0);
    EXPECT_EQ(text(c->getOneTime()), "0/20");
    clearPrompts();
    c->onCommit1Clicked(nullptr);
    EXPECT_NE(prompts().find("toast(今日单抽次数不足)"), std::string::npos) << prompts();
    EXPECT_EQ(wire().sentCount(ShopMsg::kBoxShop), 0u);
    // The same card still draws ten. The body is the kind of draw, 2 for ten, then the box id in
    // two bytes: 24001 is 5D C1.
    c->onCommit10Clicked(nullptr);
    ASSERT_EQ(wire().sentCount(ShopMsg::kBoxShop), 1u);
    EXPECT_EQ(testsupport::toHex(wire().lastSent(ShopMsg::kBoxShop)->body), "02 5D C1");
    // Sending a draw also has local effects, before any reply: the new-general mark is set, the
    // draw animation starts and the buttons are locked against a second press.
    EXPECT_TRUE(QZ_GerManager::getInstance()->getGerNew());
    EXPECT_EQ(c->getAnimationManager()->getRunningSequenceName(), "shichou");
    EXPECT_FALSE(c->getBuy1()->isEnabled());
}

// The whole path of a single draw: press, draw reply, delayed popup, confirm, take reply. The draw
// reply only shows the reward; the counts move with the take reply.
TEST_F(BoxShopTest, ASingleDrawShowsTheSecondRewardThenTakesIt) {
    boxes({24001, 24002});
    QZ_LayerShopBox* page = QZ_LayerShopBox::create();
    scene()->addChild(page);
    QZ_NodeShopBoxUnit* chosen = page->getChosenCard();
    chosen->onCommit1Clicked(nullptr);
    ASSERT_EQ(wire().sentCount(ShopMsg::kBoxShop), 1u);
    EXPECT_EQ(testsupport::toHex(wire().lastSent(ShopMsg::kBoxShop)->body), "01 5D C1");
    // Result 1, two rewards, then the count-down and the price. Each reward is a kind byte and a
    // u32 with the type id in the upper 16 bits and the number in the lower 16, so (11409 << 16) |
    // 1 is one of 11409.
    wire().reply(ShopMsg::kBoxShopReply).u8(1).u16(2).u8(6).u32((21142u << 16) | 1).u8(7).u32((11409u << 16) | 1)
        .u32(600).u32(50).push();
    step();
    EXPECT_EQ(page->getRewardCount(), 2);
    // Looks only at the scene's direct children, because the popup is added to the scene and not
    // to the page.
    auto popupOnScene = [&]() -> QZ_LayerRewardOne* {
        for (engine::Ref* r : *scene()->getChildren())
            if (auto* p = dynamic_cast<QZ_LayerRewardOne*>(r)) return p;
        return nullptr;
    };
    EXPECT_EQ(popupOnScene(), nullptr) << "shown a second later";
    // 70 frames outlast the one-second delay.
    for (int i = 0; i < 70; ++i) step();
    QZ_LayerRewardOne* popup = popupOnScene();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getType(), 2);
    EXPECT_EQ(popup->getTypeID(), 11409);
    EXPECT_EQ(popup->getNum(), 1u);
    EXPECT_EQ(popup->getCountDownTick(), 600u);
    EXPECT_EQ(popup->getShareType(), 10006);
    EXPECT_EQ(popup->getZOrder(), 4);
    // Confirming sends the take with the same body as the draw: kind 1 for a single draw, then the
    // box id.
    page->confrimBuyCard(popup);
    ASSERT_EQ(wire().sentCount(ShopMsg::kBoxBang), 1u);
    EXPECT_EQ(testsupport::toHex(wire().lastSent(ShopMsg::kBoxBang)->body), "01 5D C1");
    // The second byte is the kind of draw taken. It selects the detail text and which achievements
    // are counted.
    wire().reply(ShopMsg::kBoxBangReply).u8(1).u8(1).push();
    step();
    EXPECT_TRUE(shows(page, "taken"));
    EXPECT_TRUE(shows(page, "one card")) << "the single draw's detail line on the page";
    EXPECT_TRUE(m_log.contains("QZ_AchievementManager::addTime 125 1"));
    EXPECT_FALSE(m_log.contains("QZ_AchievementManager::addTime 126"));
    EXPECT_EQ(text(chosen->getOneTime()), "19/20") << "the card counts the draw taken";
}

// Nobody presses the card in the first half: the page shows the popup from the reply alone, and
// the ten rewards select the popup for ten.
TEST_F(BoxShopTest, TenDrawsCountBothAchievementsAndAFailedDrawRestsTheCard) {
    boxes({24001});
    QZ_LayerShopBox* page = QZ_LayerShopBox::create();
    scene()->addChild(page);
    auto f = wire().reply(ShopMsg::kBoxShopReply);
    f.u8(1).u16(10);
    for (int i = 0; i < 10; ++i) f.u8(6).u32((21142u << 16) | 1);
    f.u32(600).u32(500).push();
    step();
    for (int i = 0; i < 70; ++i) step();
    bool tenShown = false;
    for (engine::Ref* r : *scene()->getChildren()) tenShown |= dynamic_cast<QZ_LayerRewardTen*>(r) != nullptr;
    EXPECT_TRUE(tenShown);
    // One take of ten counts once for achievement 126 and ten times for 125, which counts single
    // cards.
    wire().reply(ShopMsg::kBoxBangReply).u8(1).u8(2).push();
    step();
    EXPECT_TRUE(shows(page, "ten cards"));
    EXPECT_TRUE(m_log.contains("QZ_AchievementManager::addTime 126 1"));
    EXPECT_TRUE(m_log.contains("QZ_AchievementManager::addTime 125 10"));

    QZ_NodeShopBoxUnit* chosen = page->getChosenCard();
    // Locks the card by hand, as a sent draw would leave it, so that the refusal has something to
    // undo.
    chosen->setTouchEnable(false);
    // Any stored reward aside, a refused draw must unlock the card, or the player could not draw
    // again.
    wire().reply(ShopMsg::kBoxShopReply).u8(3).push();
    step();
    EXPECT_EQ(chosen->getAnimationManager()->getRunningSequenceName(), "starequip");
    EXPECT_TRUE(chosen->getBuy1()->isEnabled());
}

// A box list that comes while the cards are shown frees the records they were made from; a take
// reply and a card's own redraw in that frame read the boxes of the new list, by id.
TEST_F(BoxShopTest, ACardShownWhenANewBoxListComesReadsTheNewBoxes) {
    boxes({24001, 24002});
    QZ_LayerShopBox* page = QZ_LayerShopBox::create();
    scene()->addChild(page);
    step();
    QZ_NodeShopBoxUnit* old = page->getChosenCard();
    ASSERT_NE(old, nullptr);
    // When the page rebuilds, it lets go of its old cards. Without this hold the calls on old
    // further down would use a destroyed node.
    engine::RetainScope keep(old);  // the page rebuilds its cards on the new list
    old->onCommit1Clicked(nullptr);
    ASSERT_EQ(wire().sentCount(ShopMsg::kBoxShop), 1u);
    // Pushed by hand because boxes() would step at once. The list and the take reply must be
    // handled in the same frame, while the old cards are still shown.
    auto f = wire().reply(ShopMsg::kBoxShopInfoReply);
    f.u16(2);
    for (uint16_t id : {24001, 24002}) f.u16(id).u32(300).u32(2700).u32(0).u32(500);
    f.push();
    wire().reply(ShopMsg::kBoxBangReply).u8(1).u8(1).push();
    step();
    EXPECT_EQ(text(old->getOneTime()), "19/20") << "the take counted on the new list's box";
    // The old record said 350 and the new one says 500, so the label proves which record the card
    // reads.
    old->onResetWnd();
    EXPECT_EQ(text(old->getMoney1()), "500");
    old->tickTime(1.0f);
    // The old card still sends box 24001: it keeps the id, and the record is looked up when it is
    // needed.
    old->onCommit10Clicked(nullptr);
    ASSERT_EQ(wire().sentCount(ShopMsg::kBoxShop), 2u);
    EXPECT_EQ(testsupport::toHex(wire().lastSent(ShopMsg::kBoxShop)->body), "02 5D C1");
    // These frames let the page replace its cards. The new front card must show the same price and
    // the same count as the old one just did.
    step(2);
    ASSERT_NE(page->getChosenCard(), nullptr);
    EXPECT_NE(page->getChosenCard(), old) << "the page rebuilt its cards";
    EXPECT_EQ(text(page->getChosenCard()->getMoney1()), "500");
    EXPECT_EQ(text(page->getChosenCard()->getOneTime()), "19/20");

    // A list without the card's box leaves it drawing nothing and sending nothing.
    wire().reply(ShopMsg::kBoxShopInfoReply).u16(0).push();
    step();
    old->onResetWnd();
    old->onCommit1Clicked(nullptr);
    EXPECT_EQ(wire().sentCount(ShopMsg::kBoxShop), 2u);
    // The lookup by id finds nothing in an empty list and gives null, so code that calls getBox()
    // has to check it before use.
    EXPECT_EQ(old->getBox(), nullptr);
}

// The count says two rewards, but the kind 9 entry yields none. The single popup wants the second
// reward, finds null, logs it and stays away.
TEST_F(BoxShopTest, AShortQueueShowsNothingAndSaysSo) {
    boxes({24001});
    QZ_LayerShopBox* page = QZ_LayerShopBox::create();
    scene()->addChild(page);
    wire().reply(ShopMsg::kBoxShopReply).u8(1).u16(2).u8(6).u32((21142u << 16) | 1).u8(9).u32(1).push();
    step();
    for (int i = 0; i < 70; ++i) step();
    EXPECT_TRUE(m_log.contains("rewardvalue is null"));
    for (engine::Ref* r : *scene()->getChildren()) EXPECT_EQ(dynamic_cast<QZ_LayerRewardOne*>(r), nullptr);
}

// What a draw's popup shows comes from its own reply: neither a reward left in the shop manager's
// queue before it nor a reply that comes during its one-second delay changes its cards or price.
class BoxShopDrawTest : public BoxShopTest {
public:
    using BoxShopTest::scene;
    using BoxShopTest::step;
    void SetUp() override {
        BoxShopTest::SetUp();
        // Gives each item a name made from its id, so a slot's text such as "I30011*1" tells
        // exactly which reward it shows.
        for (uint16_t id = 30001; id <= 30099; ++id) itemRow(id, "I" + std::to_string(id), 1);
        boxes({24001});
    }
    // 12004 with the items first.. (one of each), then the take's count-down and price.
    void drawReply(uint16_t first, uint16_t count, uint32_t countDown, uint32_t cost) {
        auto f = wire().reply(ShopMsg::kBoxShopReply);
        f.u8(1).u16(count);
        // Rewards get consecutive ids from first on, one of each: first 30011 and count 10 give
        // 30011 to 30020.
        for (uint16_t i = 0; i < count; ++i) f.u8(6).u32((uint32_t(first + i) << 16) | 1);
        f.u32(countDown).u32(cost).push();
        step();
    }
    // 12002: a bag box item that gave the two items.
    void bagBox(uint16_t first) {
        // Fills the same reward queue as a draw, but without a draw. Stepping is included, so the
        // two rewards are in place on return.
        wire().reply(ShopMsg::kBoxItemReply).u8(1).u16(2).u8(6).u32((uint32_t(first) << 16) | 1)
            .u8(6).u32((uint32_t(first + 1) << 16) | 1).u16(2401).push();
        step();
    }
    template <class T>
    T* lastOnScene() {
        // Keeps the last match among the scene's direct children; null means that no such popup is
        // there.
        T* found = nullptr;
        for (engine::Ref* r : *scene()->getChildren())
            if (auto* p = dynamic_cast<T*>(r)) found = p;
        return found;
    }
    static std::string slots(QZ_LayerRewardTen* ten) {
        std::string out;
        // Hidden slots are skipped, so extra or missing cards change the text. Each name is
        // followed by a space, which is why the expected strings end in one.
        for (int i = 0; i < QZ_LayerRewardTen::kSlots; ++i)
            if (ten->getSlotRoot(i) && ten->getSlotRoot(i)->isVisible()) out += text(ten->getSlotName(i)) + " ";
        return out;
    }
};

// The two hooks are plain function pointers, so the lambdas given below must not capture anything;
// all they need comes through the test object.
struct QueueCase {
    const char* name;
    // Before the page opens: what leaves a reward in the queue.
    void (*before)(BoxShopDrawTest&);
    // After each draw reply, before its popup shows.
    void (*during)(BoxShopDrawTest&);
};

class BoxShopQueueTest : public BoxShopDrawTest, public ::testing::WithParamInterface<QueueCase> {};

// One page makes a single draw and then a ten draw, with the case's disturbance around both. The
// ids, count-downs and prices of the two replies differ, so a value from the wrong reply shows up
// at once.
TEST_P(BoxShopQueueTest, EachDrawsPopupShowsItsOwnRepliesCardsAndPrice) {
    GetParam().before(*this);
    QZ_LayerShopBox* page = QZ_LayerShopBox::create();
    scene()->addChild(page);
    step();
    page->getChosenCard()->onCommit1Clicked(nullptr);
    // The rewards are 30001 and 30002, and a single draw shows the second. A leftover in front of
    // them would shift that to another id.
    drawReply(30001, 2, kNow + 601, 111);
    GetParam().during(*this);
    step(70);
    QZ_LayerRewardOne* one = lastOnScene<QZ_LayerRewardOne>();
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->getTypeID(), 30002) << "the single draw's second card";
    EXPECT_EQ(one->getCountDownTick(), kNow + 601);
    EXPECT_EQ(text(one->getMoneyLabel()), "111");
    // Takes the first popup away, so that a single popup found at the end can only be a wrong one.
    one->removeFromParentAndCleanup(true);

    page->getChosenCard()->onCommit10Clicked(nullptr);
    drawReply(30011, 10, kNow + 602, 999);
    GetParam().during(*this);
    step(70);
    QZ_LayerRewardTen* ten = lastOnScene<QZ_LayerRewardTen>();
    ASSERT_NE(ten, nullptr);
    EXPECT_EQ(slots(ten), "I30011*1 I30012*1 I30013*1 I30014*1 I30015*1 I30016*1 I30017*1 I30018*1 I30019*1 I30020*1 ");
    EXPECT_EQ(ten->getCountDownTick(), kNow + 602);
    EXPECT_EQ(text(ten->getMoneyLabel()), "999");
    EXPECT_EQ(lastOnScene<QZ_LayerRewardOne>(), nullptr) << "no popup of another reply";
}

// The empty hook for cases that disturb only one of the two moments, or neither.
void nothing(BoxShopDrawTest&) {}

INSTANTIATE_TEST_SUITE_P(
    Leftovers, BoxShopQueueTest,
    ::testing::Values(
        QueueCase{"Nothing", nothing, nothing},
        // The bag shows the first of a box item's two rewards; the second stays behind.
        QueueCase{"BagBoxWithTwoRewards",
                  [](BoxShopDrawTest& t) {
                      // Queues 30091 and 30092. Showing one reward uses up the first, and 30092 is
                      // what the page later meets.
                      t.bagBox(30091);
                      QZ_ShopManager::getInstance()->showRewardFromArray();
                  },
                  nothing},
        // A draw whose page was left before its reply came: nobody shows its cards.
        QueueCase{"DrawWhosePageWasLeft",
                  [](BoxShopDrawTest& t) {
                      QZ_LayerShopBox* left = QZ_LayerShopBox::create();
                      t.scene()->addChild(left);
                      t.step();
                      left->getChosenCard()->onCommit1Clicked(nullptr);
                      // The draw is sent but its page leaves before the reply, so the reply finds
                      // no page to show it.
                      left->removeFromParentAndCleanup(true);
                      t.step();
                      t.drawReply(30093, 2, kNow + 600, 7);
                      // Waits out the full delay, so nothing from this draw can still be pending
                      // when the new page opens.
                      t.step(70);
                  },
                  nothing},
        QueueCase{"BagBoxDuringTheDelay", nothing, [](BoxShopDrawTest& t) { t.bagBox(30095); }},
        QueueCase{"DrawWithoutAPageAndABagBoxDuringTheDelay",
                  [](BoxShopDrawTest& t) {
                      // Asks for a draw straight from the manager. The reply then belongs to a
                      // request that no page made.
                      QZ_ShopManager::getInstance()->cs_box_shop(1, 24001);
                      t.drawReply(30097, 2, kNow + 600, 7);
                  },
                  [](BoxShopDrawTest& t) { t.bagBox(30095); }}),
    [](const ::testing::TestParamInfo<QueueCase>& info) { return std::string(info.param.name); });

// A second draw's reply during the first one's delay: each popup in turn, each with its own cards.
TEST_F(BoxShopDrawTest, ADrawReplyDuringAnotherDrawsDelayGetsItsOwnPopup) {
    QZ_LayerShopBox* page = QZ_LayerShopBox::create();
    scene()->addChild(page);
    step();
    // The two replies come one frame apart, so the second arrives well inside the first one's
    // delay.
    drawReply(30001, 2, kNow + 601, 111);
    drawReply(30011, 10, kNow + 602, 999);
    step(70);
    QZ_LayerRewardOne* one = lastOnScene<QZ_LayerRewardOne>();
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->getTypeID(), 30002);
    EXPECT_EQ(text(one->getMoneyLabel()), "111");
    EXPECT_EQ(lastOnScene<QZ_LayerRewardTen>(), nullptr) << "one popup at a time";
    // The test does not close the first popup; time alone brings the second one.
    step(70);
    QZ_LayerRewardTen* ten = lastOnScene<QZ_LayerRewardTen>();
    ASSERT_NE(ten, nullptr);
    EXPECT_EQ(slots(ten), "I30011*1 I30012*1 I30013*1 I30014*1 I30015*1 I30016*1 I30017*1 I30018*1 I30019*1 I30020*1 ");
    EXPECT_EQ(text(ten->getMoneyLabel()), "999");
}

// A draw reply that brings no popup, or no result at all, puts the card back to rest with nothing
// covering the page: the player's next press on the card draws again.
struct DrawEndCase {
    // The hook only pushes its reply. The test steps the frames afterwards.
    const char* name;
    void (*reply)(testsupport::WireHarness&);
};

class BoxShopDrawEndTest : public BoxShopTest, public ::testing::WithParamInterface<DrawEndCase> {};

TEST_P(BoxShopDrawEndTest, TheCardDrawsAgainAfterAReplyThatShowsNothing) {
    boxes({24001, 24002});
    QZ_LayerShopBox* page = QZ_LayerShopBox::create();
    scene()->addChild(page);
    step();
    QZ_NodeShopBoxUnit* card = page->getChosenCard();
    ASSERT_NE(card, nullptr);
    // A real tap through the touch path, not a direct call. A mask left over the page or a button
    // left disabled would both stop the second press below.
    tap(card->getBuy1());
    ASSERT_EQ(wire().sentCount(ShopMsg::kBoxShop), 1u) << "the first press draws";
    GetParam().reply(wire());
    step(130);  // the show delay, the popup's own and the masks' times are over
    for (engine::Ref* r : *scene()->getChildren()) {
        EXPECT_EQ(dynamic_cast<QZ_LayerRewardOne*>(r), nullptr);
        EXPECT_EQ(dynamic_cast<QZ_LayerRewardTen*>(r), nullptr);
    }
    EXPECT_EQ(card->getAnimationManager()->getLastCompletedSequenceName(), "starequip") << "back to rest";
    tap(card->getBuy1());
    EXPECT_EQ(wire().sentCount(ShopMsg::kBoxShop), 2u) << "the card takes the press again";
}

INSTANTIATE_TEST_SUITE_P(
    Replies, BoxShopDrawEndTest,
    ::testing::Values(
        DrawEndCase{"Refused", [](testsupport::WireHarness& w) { w.reply(ShopMsg::kBoxShopReply).u8(3).push(); }},
        DrawEndCase{"WithoutItsResult", [](testsupport::WireHarness& w) { w.reply(ShopMsg::kBoxShopReply).push(); }},
        DrawEndCase{"CutAfterItsResult", [](testsupport::WireHarness& w) { w.reply(ShopMsg::kBoxShopReply).u8(1).push(); }},
        DrawEndCase{"ASingleDrawWithOneReward",
                    [](testsupport::WireHarness& w) {
                        // A complete and valid reply that still shows nothing, since a single draw
                        // shows its second reward and there is only one.
                        w.reply(ShopMsg::kBoxShopReply).u8(1).u16(1).u8(6).u32((21142u << 16) | 1).u32(600).u32(50).push();
                    }},
        DrawEndCase{"AnUnknownRewardKind",
                    [](testsupport::WireHarness& w) {
                        // The unknown kind comes first and a valid item after it, so there are
                        // never two usable rewards.
                        w.reply(ShopMsg::kBoxShopReply).u8(1).u16(2).u8(9).u32(1).u8(6).u32((21142u << 16) | 1).push();
                    }},
        DrawEndCase{"ATenDrawCutAfterItsCount",
                    [](testsupport::WireHarness& w) { w.reply(ShopMsg::kBoxShopReply).u8(1).u16(10).push(); }}),
    [](const ::testing::TestParamInfo<DrawEndCase>& info) { return std::string(info.param.name); });

// A ring that leaves the scene while it turns, or while a finger drags it, comes back with its front
// card taking touches: that finger's end never reaches it.
struct RingLeftCase {
    const char* name;
    bool fingerUp;  // lifted before the ring leaves: the turn runs on its own
};

class BoxShopRingLeftTest : public BoxShopTest, public ::testing::WithParamInterface<RingLeftCase> {};

TEST_P(BoxShopRingLeftTest, TheFrontCardDrawsWhenTheRingComesBack) {
    boxes({24001, 24002, 24003});
    engine::Device::setDPI(160);
    QZ_LayerShopBox* page = QZ_LayerShopBox::create();
    scene()->addChild(page);
    step();
    QZ_LayerCireCleChange* ring = page->getCarousel();
    ASSERT_NE(ring, nullptr);
    engine::TouchDispatcher* touches = engine::Director::getInstance()->getTouchDispatcher();
    // The dispatcher takes world coordinates, so the ring's centre is converted first.
    engine::Point start = ring->convertToWorldSpace(engine::Point(ring->getContentSize().width / 2, ring->getContentSize().height / 2));
    touches->injectTouchBegan(7, start);
    // The same distances as in the drag test: 50 is too short, 90 passes the threshold and counts
    // as 0, and the last 10 start the turn.
    for (float dx : {50.0f, 90.0f, 100.0f}) touches->injectTouchMoved(7, start + engine::Point(dx, 0));
    ASSERT_TRUE(ring->isTurning());
    if (GetParam().fingerUp) touches->injectTouchEnded(7, start + engine::Point(100, 0));
    // A turn takes 20 ticks, so after 5 frames it is clearly unfinished.
    step(5);
    ASSERT_TRUE(ring->isTurning()) << "left in the middle of its turn";
    // Removing the page drops the scene's hold on it; without this one it would be destroyed
    // before it can come back.
    engine::RetainScope keep(page);
    // Removed without cleanup, so the page can be added again as it is. In the dragging case
    // finger 7 is never lifted, and the ring must not wait for it.
    page->removeFromParentAndCleanup(false);
    step();
    scene()->addChild(page);
    // 30 frames are more than a whole turn of 20 ticks, so a turn still running after them is
    // stuck.
    step(30);
    EXPECT_FALSE(ring->isTurning());
    QZ_NodeShopBoxUnit* front = page->getChosenCard();
    ASSERT_NE(front, nullptr);
    EXPECT_TRUE(front->getBuy1()->isEnabled());
    tap(front->getBuy1());
    EXPECT_EQ(wire().sentCount(ShopMsg::kBoxShop), 1u) << "the front card draws";
}

INSTANTIATE_TEST_SUITE_P(Leaving, BoxShopRingLeftTest,
                         ::testing::Values(RingLeftCase{"WhileItTurns", true}, RingLeftCase{"WhileAFingerDragsIt", false}),
                         [](const ::testing::TestParamInfo<RingLeftCase>& info) { return std::string(info.param.name); });

}  // namespace
