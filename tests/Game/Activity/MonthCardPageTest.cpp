// The month card's page on its shipped layout: the buy checks and their boxes, one request per
// pending action, the outcomes shown after the next information reply, the gift popup.
#include <gtest/gtest.h>

#include <cstdlib>

#include "ActivityFixture.h"
#include "Game/Activity/QZ_LayerAllEvent.h"
#include "Game/Activity/QZ_LayerEventMonthCard.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_LayerRewardOne.h"
#include "engine/LabelTTF.h"
#include "support/NodeLookup.h"

namespace activitytest {
namespace {

using testsupport::WireFrame;

// The page is driven as a player would: a tap sends a request and leaves the action pending, the
// result reply makes the page ask for its information again, and the box or popup appears when
// that information arrives. Each test therefore sends replies in the order result, then
// information. Checks that can be made locally, such as recharge, gold and the card's last day,
// stop a tap before any request. The fixture fixes the clock at day 20000, against which the
// card's end days are read.
class MonthCardPageTest : public ActivityFixture {
protected:
    void SetUp() override {
        ActivityFixture::SetUp();
        // The zone is fixed so that day calculations do not depend on the machine; tzset makes the
        // C library take up the new value.
        setenv("TZ", "UTC", 1);
        tzset();
        // Each text is a short word or a letter with the number, so a prompt shows both which text
        // was chosen and what was put in.
        loadTexts("50000132=P%d\n50000138=R%d\n50000139=G%d\n50000140=none\n50000134=buyfail\n50000135=bought\n"
                  "50000136=bagfail\n50000137=giftfail\n10000109=gold\n80000028=confirm\n80000036=box\n"
                  "80000041=charge\n10000003=cancel\n10000014=ok\n");
        // One hour into day 20000, so an end day of 20000 means today and 20030 is thirty days
        // ahead.
        serverTime(20000 * 86400 + 3600);
        hub = QZ_LayerAllEvent::create();
        scene()->addChild(hub);
        page = QZ_LayerEventMonthCard::create();
        hub->addChild(page);
        // By the end of this step the page has sent its first 13301, which the request counts
        // below include.
        step();
    }
    // 13302: the role's fields, a gift block of that gold and a bag block of one item.
    void info(uint32_t endDay, uint16_t days, uint16_t paid, uint16_t need, uint8_t giftFlag = 1,
              uint32_t giftGold = 30) {
        // Both blocks have five 32-bit amounts, the fourth being the gold, then two counted lists.
        // The gift's lists are empty; the bag holds one of item 101 and three of item 102.
        push(WireFrame(13302).u32(endDay).u16(days).u16(paid).u16(50).u16(need).u8(giftFlag).u8(1).u8(0)
                 .u32(0).u32(0).u32(0).u32(giftGold).u32(0).u16(0).u16(0)
                 .u32(0).u32(0).u32(0).u32(0).u32(0).u16(2).u16(101).u8(0).u8(0).u16(1).u16(102).u8(0).u8(0)
                 .u16(3).u16(0));
    }
    void press(const char* selector) { tap(testsupport::findSelector(page, selector)); }
    // Gives "(none)" when the member is missing or is no label, so a wrong name fails the
    // comparison and does not crash.
    std::string label(const char* member) {
        auto* l = dynamic_cast<engine::LabelTTF*>(testsupport::findMember(page, member));
        return l ? l->getString() : "(none)";
    }
    // A missing node counts as hidden, so only a true result proves that the member exists.
    bool shown(const char* member) {
        engine::Node* n = testsupport::findMember(page, member);
        return n && n->isVisible();
    }
    QZ_LayerAllEvent* hub = nullptr;
    QZ_LayerEventMonthCard* page = nullptr;
};

TEST_F(MonthCardPageTest, TooLittleRechargeOffersChargingAndColoursThePaidGoldRed) {
    EXPECT_EQ(wire().sentCount(13301), 1u);
    // 99 paid of the 100 needed, one below the limit.
    info(0, 0, 99, 100);
    auto* paid = dynamic_cast<engine::LabelTTF*>(testsupport::findMember(page, "m_pTextHasBuy1"));
    ASSERT_NE(paid, nullptr);
    EXPECT_EQ(paid->getString(), "99");
    EXPECT_EQ(paid->getColor(), engine::Color3B(255, 0, 0));
    EXPECT_TRUE(shown("m_pNodeBuy"));
    EXPECT_FALSE(shown("m_pNodeBuyOn"));
    EXPECT_EQ(label("m_pTextBuyTip1"), "P100");
    clearPrompts();
    press("onClickBuy");
    EXPECT_TRUE(prompted("confirm(confirm|R100|charge|cancel)")) << prompts();
    EXPECT_EQ(wire().sentCount(13303), 0u);
    // Exactly 100 is enough: the comparison includes the limit, and the same label turns yellow.
    info(0, 0, 100, 100);
    EXPECT_EQ(paid->getColor(), engine::Color3B(255, 255, 0));
}

TEST_F(MonthCardPageTest, ABuyIsSentOnceAndItsOutcomeShownAfterTheNextInformation) {
    // Neither purse covers the price alone; 60 + 40 makes exactly 100, so both are counted
    // together.
    role()->setGold(60);
    role()->setGoldBoune(40);
    info(0, 0, 100, 100);
    press("onClickBuy");
    press("onClickBuy");
    EXPECT_EQ(wire().sentCount(13303), 1u) << "a second tap while pending sends nothing";
    clearPrompts();
    // Information may arrive for other reasons while the buy is pending; without a result it must
    // not announce an outcome.
    info(0, 0, 100, 100);
    EXPECT_FALSE(prompted("confirm(box|bought|ok)")) << "a redraw before the result shows no box";
    push(WireFrame(13304).u8(1));
    // The first request came from opening the page, the second from the result.
    EXPECT_EQ(wire().sentCount(13301), 2u) << "the result asks for the information again";
    info(20030, 30, 100, 100);
    EXPECT_TRUE(prompted("confirm(box|bought|ok)")) << prompts();
    EXPECT_TRUE(shown("m_pNodeBuyOn"));
    clearPrompts();
    // The same information again: the outcome was used up by the first showing.
    info(20030, 30, 100, 100);
    EXPECT_EQ(prompts().find("bought"), std::string::npos) << "shown once";
}

TEST_F(MonthCardPageTest, TooLittleGoldOffersCharging) {
    role()->setGold(60);
    // 60 + 39 is 99, one short of the price, so the tap offers charging and sends nothing.
    role()->setGoldBoune(39);
    info(0, 0, 100, 100);
    clearPrompts();
    press("onClickBuy");
    EXPECT_TRUE(prompted("confirm(confirm|G100|charge|cancel)")) << prompts();
    EXPECT_EQ(wire().sentCount(13303), 0u);
}

TEST_F(MonthCardPageTest, ARenewalOnTheLastDayFailsWithoutARequest) {
    role()->setGold(500);
    // The end day equals the server's day, so the renewal is refused on the spot with the box of a
    // failed buy.
    info(20000, 1, 100, 100);
    EXPECT_TRUE(QZ_LayerEventMonthCard::endsToday());
    clearPrompts();
    press("onClickBuyOn");
    step();
    EXPECT_TRUE(prompted("confirm(box|buyfail|ok)")) << prompts();
    EXPECT_EQ(wire().sentCount(13303), 0u);
    // With the end day at 20010 the same button sends its request, so the refusal leaves no
    // pending action behind.
    info(20010, 10, 100, 100);
    press("onClickBuyOn");
    EXPECT_EQ(wire().sentCount(13303), 1u) << "another day renews";
}

TEST_F(MonthCardPageTest, AClaimSendsOnceAndItsSuccessShowsTheGiftsGold) {
    info(20030, 30, 100, 100, 1, 30);
    EXPECT_EQ(label("m_pTextGetName"), "gold30");
    // Of the items 101 and 102 the page keeps the later one, with its number 3.
    EXPECT_EQ(page->getBagItem(), 102) << "the bag block's last item";
    EXPECT_EQ(page->getBagNumber(), 3);
    press("onGetClicked");
    press("onGetClicked");
    EXPECT_EQ(wire().sentCount(13305), 1u);
    push(WireFrame(13306).u8(1));
    // The gift flag is now 0, which shows the claimed node. The popup's amount comes from the gift
    // block, as the result reply holds only a byte.
    info(20030, 30, 100, 100, 0, 30);
    EXPECT_TRUE(shown("m_pNodeHasGet"));
    auto* popup = testsupport::findNode<QZ_LayerRewardOne>(scene());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getTypeID(), 21101);
    EXPECT_EQ(popup->getNum(), 30u);
}

TEST_F(MonthCardPageTest, FailedClaimsAndBagsShowTheirBoxes) {
    role()->setGold(500);
    info(20030, 30, 100, 100);
    press("onGetClicked");
    // The claim and the bag buy are pending together; each keeps its own outcome, and one
    // information reply shows both.
    press("onBagBuyClicked");
    EXPECT_EQ(wire().sentCount(13307), 1u);
    push(WireFrame(13306).u8(0));
    // Result 2 also counts as a failure; success is 1.
    push(WireFrame(13308).u8(2));
    // Cleared after the results, so the boxes found below come from the information reply.
    clearPrompts();
    info(20030, 30, 100, 100);
    EXPECT_NE(prompts().find("giftfail"), std::string::npos) << prompts();
    EXPECT_NE(prompts().find("bagfail"), std::string::npos) << prompts();
    EXPECT_EQ(testsupport::findNode<QZ_LayerRewardOne>(scene()), nullptr);
}

TEST_F(MonthCardPageTest, WithoutACardTheGiftAndBagShowTheNoCardBox) {
    // End day 0 and no days left mean that there is no card.
    info(0, 0, 100, 100);
    for (const char* selector : {"onGetClicked", "onBagBuyClicked"}) {
        clearPrompts();
        press(selector);
        EXPECT_TRUE(prompted("confirm(box|none|ok)")) << selector << " " << prompts();
        // The box is answered before the next button is tried, so each selector meets the page
        // without an open box.
        pressFirst();
        step();
    }
    EXPECT_EQ(wire().sentCount(13305) + wire().sentCount(13307), 0u);
}

TEST_F(MonthCardPageTest, ACutInformationKeepsWhatItHad) {
    info(20030, 30, 100, 100, 1, 30);
    // The frame ends after the days, before either block, so the gift's 30 and the bag's 102 stay.
    push(WireFrame(13302).u32(20030).u16(29));
    EXPECT_EQ(page->getGiftGold(), 30u);
    EXPECT_EQ(page->getBagItem(), 102);
    // A whole gift block and a bag block cut in its item list: the new gold, the old bag.
    push(WireFrame(13302).u32(20030).u16(29).u16(100).u16(50).u16(100).u8(1).u8(1).u8(0)
             .u32(0).u32(0).u32(0).u32(40).u32(0).u16(0).u16(0)
             .u32(0).u32(0).u32(0).u32(0).u32(0).u16(1).u16(105));
    EXPECT_EQ(page->getGiftGold(), 40u);
    EXPECT_EQ(page->getBagItem(), 102);
}

}  // namespace
}  // namespace activitytest
