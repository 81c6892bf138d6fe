// The coin-exchange, energy and emperor pages on their shipped layouts: what they show from the
// role and the money events, what their buttons send and how they answer the replies.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "ActivityFixture.h"
#include "Game/Activity/QZ_AchievementManager.h"
#include "Game/Activity/QZ_LayerAllEvent.h"
#include "Game/Activity/QZ_LayerEventChangeCoin.h"
#include "Game/Activity/QZ_LayerEventEmperor.h"
#include "Game/Activity/QZ_LayerEventRecoveryEnergy.h"
#include "Game/Activity/QZ_MoneyEevntManager.h"
#include "Game/Activity/QZ_ActivityData.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_LayerRewardMore.h"
#include "engine/Array.h"
#include "engine/ControlButton.h"
#include "engine/LabelTTF.h"
#include "support/NodeLookup.h"

namespace activitytest {
namespace {

using testsupport::WireFrame;

// Prepares a role, its tables and the texts, then runs three pages through the same cycle: state
// comes from the role or from a pushed reply, the page is built, a button is tapped by its
// selector, and the answer is pushed. Texts and requests are checked at once, while achievement
// counts are checked after a hundred steps. The windows (11944) and the sign data (11946) are
// pushed before their page is created, because the page draws its first state from them.
class HubPagesTest : public ActivityFixture {
protected:
    void SetUp() override {
        ActivityFixture::SetUp();
        // The energy page prints local hours. With UTC they equal the hours given to at(),
        // whatever zone the machine is in; tzset makes the C library take up the new value.
        setenv("TZ", "UTC", 1);
        tzset();
        loadTexts("10000411=got %s\n10000401=energy %d\n10000402=closed\n10000403=done\n10000413=E[%s]\n"
                  "10000414=S[%s]\n10000415=etitle\n10000416=stitle\n10000014=ok\n");
        std::string vip = "<root coinrecovery=\"8\">";
        // Levels 0 to 7 all allow ten coin purchases, so a "7/10" label depends on the times used
        // and not on the level.
        for (int k = 0; k < 8; ++k)
            vip += "<vip level=\"" + std::to_string(k) + "\" coinbuymax=\"10\" energybuymax=\"1\" dicoverybuymax=\"1\" "
                   "pvpbuymax=\"1\" plunderbuymax=\"1\" lvuppay=\"" + std::to_string(k * 100) + "\"/>";
        writeTable("xml/role_vip_config.xml", vip + "</root>");
        std::string prices = "<root><rolebuycoin>";
        // The price is 20 whatever the number of purchases made, which keeps the price label the
        // same in all the coin tests.
        for (int t = 0; t < 30; ++t) prices += "<coinbug times=\"" + std::to_string(t) + "\" gold=\"20\"/>";
        writeTable("xml/role_buyenergy.xml", prices + "</rolebuycoin></root>");
        // Reads the table written above, so it has to come after writeTable.
        role()->initVipConfig();
        role()->setGold(1000);
        role()->setBuyConinValue(5000);
        QZ_MoneyEevntManager::getInstance();
    }
    // A member that is not found counts as hidden, so a true result also proves that the layout
    // has it.
    bool shown(engine::Node* page, const char* member) {
        engine::Node* n = testsupport::findMember(page, member);
        return n && n->isVisible();
    }
    std::string label(engine::Node* page, const char* member) {
        auto* l = dynamic_cast<engine::LabelTTF*>(testsupport::findMember(page, member));
        return l ? l->getString() : "(none)";
    }
    // Seconds since the epoch for a day number and a UTC time: at(20000, 12, 30) is 1728000000 +
    // 45000. The day is widened first because the product outgrows a 32-bit int from day 24856 on.
    static int64_t at(int day, int hour, int minute = 0) { return int64_t(day) * 86400 + hour * 3600 + minute * 60; }
    // 11944 with the three windows of the day: noon 12-14, afternoon 17-19, night 22-24.
    void windows(int day, uint8_t taken0 = 0, uint8_t multiple = 1) {
        // A window is its number, start, end, energy, taken flag and multiple. taken0 concerns the
        // noon window; the other two are always open to claim. The night window ends at hour 0 of
        // the next day.
        push(WireFrame(11944).u16(3)
                 .u8(1).u32(uint32_t(at(day, 12))).u32(uint32_t(at(day, 14))).u8(30).u8(taken0).u8(multiple)
                 .u8(2).u32(uint32_t(at(day, 17))).u32(uint32_t(at(day, 19))).u8(30).u8(0).u8(multiple)
                 .u8(3).u32(uint32_t(at(day, 22))).u32(uint32_t(at(day + 1, 0))).u8(30).u8(0).u8(multiple));
    }
    void signInfo(uint8_t signed_, uint8_t days, uint8_t box, uint8_t emperor) {
        push(WireFrame(11946).u8(signed_).u8(days).u8(box).u8(emperor).str("Cao"));
    }
};

// --- coin exchange

TEST_F(HubPagesTest, TheCoinPageShowsTheSetOfTheVipLevelAndTheTimeOver) {
    // Level 5 is the last one that shows the single purchases and level 6 the first that shows the
    // purchase of ten, so the test steps across that limit.
    role()->setVipLevel(5);
    role()->setCoinBuyTimes(3);
    auto* page = QZ_LayerEventChangeCoin::create();
    scene()->addChild(page);
    EXPECT_EQ(label(page, "m_pLeftTime"), "7/10");
    EXPECT_EQ(label(page, "m_pCanGetMoney"), "5000");
    EXPECT_EQ(label(page, "m_pNeedGold"), "20");
    EXPECT_TRUE(shown(page, "m_pAllOne"));
    EXPECT_FALSE(shown(page, "m_pAllTen"));
    EXPECT_FALSE(shown(page, "m_pNodeTimeOver"));
    role()->setVipLevel(6);
    // A change to the role does not reach the page by itself; the labels and sets follow when the
    // page is reset.
    page->onResetWnd();
    EXPECT_FALSE(shown(page, "m_pAllOne"));
    EXPECT_TRUE(shown(page, "m_pAllTen"));
    role()->setCoinBuyTimes(10);
    page->onResetWnd();
    EXPECT_TRUE(shown(page, "m_pNodeTimeOver"));
    EXPECT_TRUE(shown(page, "m_pAllTen")) << "the sets stay as they were";
    // The reply brings a new amount per purchase, and the page must redraw it without a reset from
    // the test.
    push(WireFrame(10129).u32(7000));
    EXPECT_EQ(label(page, "m_pCanGetMoney"), "7000");
}

TEST_F(HubPagesTest, ASinglePurchasePlaysTheSideOfThePressAndCountsOne) {
    role()->setVipLevel(0);
    auto* page = QZ_LayerEventChangeCoin::create();
    scene()->addChild(page);
    // The press stores the side, here 2 for the centre. The reply does not say which button was
    // used, so the page relies on this to choose its particles.
    tap(testsupport::findSelector(page, "onChangeCenterClick"));
    EXPECT_EQ(page->getMode(), 2);
    EXPECT_EQ(wire().sentCount(10105), 1u);
    clearPrompts();
    // The last number is how many purchases went through. It is what the achievement count
    // receives below.
    push(WireFrame(10106).u8(1).u8(5).u16(0).u16(1));
    EXPECT_TRUE(prompted("toast(got 5000)")) << prompts();
    EXPECT_TRUE(shown(page, "m_pParticleCenter0"));
    EXPECT_TRUE(shown(page, "m_pParticleCenter3"));
    EXPECT_FALSE(shown(page, "m_pParticleLeft0"));
    step(100);
    EXPECT_TRUE(m_log.contains("QZ_AchievementManager::addTime 113 1")) ;
    EXPECT_EQ(label(page, "m_pLeftTime"), "9/10") << "redrawn";
}

TEST_F(HubPagesTest, TenPurchasesCountTheirNumberAndAFailurePlaysNothing) {
    role()->setVipLevel(6);
    auto* page = QZ_LayerEventChangeCoin::create();
    scene()->addChild(page);
    tap(testsupport::findSelector(page, "onChangeTenClick"));
    EXPECT_EQ(page->getMode(), 3);
    clearPrompts();
    // The button asks for ten but the reply reports eight, which shows that the achievement counts
    // the reply's number and not the one requested.
    push(WireFrame(10106).u8(1).u8(7).u16(0).u16(8));
    // The role set the ten purchases' coins when it offered them.
    EXPECT_TRUE(prompted("toast(招财成功，获得了银两100000。)")) << prompts();
    EXPECT_TRUE(shown(page, "m_pParticleRight2"));
    step(100);
    EXPECT_TRUE(m_log.contains("QZ_AchievementManager::addTime 113 8"));

    // A fresh page, since the first one still has its particles showing from the success.
    auto* other = QZ_LayerEventChangeCoin::create();
    scene()->addChild(other);
    clearPrompts();
    // A failed reply ends after two bytes, with no purchase count to read.
    push(WireFrame(10106).u8(0).u8(5));
    EXPECT_FALSE(shown(other, "m_pParticleLeft0"));
    EXPECT_FALSE(shown(other, "m_pParticleCenter0"));
    // Some other message may appear; just the success text must be absent.
    EXPECT_EQ(prompts().find("got"), std::string::npos);
}

// --- energy

TEST_F(HubPagesTest, TheWindowsShowTheirLocalHoursAndMidnightAs24) {
    // 12:30 falls in the noon window, which is what enables the button and its particle.
    serverTime(uint32_t(at(20000, 12, 30)));
    windows(20000);
    auto* page = QZ_LayerEventRecoveryEnergy::create();
    scene()->addChild(page);
    EXPECT_EQ(label(page, "m_pTime1"), "中午:12～14点");
    EXPECT_EQ(label(page, "m_pTime2"), "下午:17～19点");
    // The window ends at 00:00 of the next day. Printed as it stands the hour would be 0, so the
    // page has to turn it into 24.
    EXPECT_EQ(label(page, "m_pTime3"), "夜宵:22～24点");
    EXPECT_EQ(label(page, "m_pRecoveryEnerger"), "30");
    EXPECT_FALSE(shown(page, "m_pNodeTimes"));
    auto* get = dynamic_cast<engine::ControlButton*>(testsupport::findMember(page, "m_pBtGet"));
    ASSERT_NE(get, nullptr);
    EXPECT_TRUE(get->isEnabled());
    EXPECT_TRUE(shown(page, "m_pParticle"));
    EXPECT_EQ(page->getTickInterval(), 1.0f);
    serverTime(uint32_t(at(20000, 15)));
    // No reply arrives here: the page's own one second tick has to notice that 15:00 lies between
    // the windows ending at 14 and starting at 17.
    step(70);
    EXPECT_FALSE(get->isEnabled()) << "between windows";
    EXPECT_FALSE(shown(page, "m_pParticle"));
}

TEST_F(HubPagesTest, AClaimShowsTheAmountCountsAndLeavesTheButtonOff) {
    serverTime(uint32_t(at(20000, 13)));
    // Multiple 2 doubles the energy, 30 x 2 = 60, and brings up the node that a multiple of 1
    // leaves hidden.
    windows(20000, 0, 2);
    auto* page = QZ_LayerEventRecoveryEnergy::create();
    scene()->addChild(page);
    EXPECT_TRUE(shown(page, "m_pNodeTimes"));
    EXPECT_EQ(label(page, "m_pRecoveryEnerger"), "60");
    tap(testsupport::findSelector(page, "onGetClick"));
    EXPECT_EQ(wire().sentCount(10126), 1u);
    clearPrompts();
    push(WireFrame(10127).u8(1));
    EXPECT_TRUE(prompted("toast(energy 60)")) << prompts();
    EXPECT_TRUE(shown(page, "m_pEffect0"));
    // No new 11944 is pushed, so the page or its data must mark the window as taken from the
    // claim's reply alone.
    EXPECT_FALSE(shown(page, "m_pParticle"));
    EXPECT_FALSE(dynamic_cast<engine::ControlButton*>(testsupport::findMember(page, "m_pBtGet"))->isEnabled())
        << "the window is taken";
    step(100);
    EXPECT_TRUE(m_log.contains("QZ_AchievementManager::addTime 103 1"));
    clearPrompts();
    // Result 3 is answered with the text 10000403, "done".
    push(WireFrame(10127).u8(3));
    EXPECT_TRUE(prompted("toast(done)")) << prompts();
}

TEST_F(HubPagesTest, YesterdaysWindowsAskForTodaysAtMostOncePerFiveSeconds) {
    // It is 09:00 on day 20001 and the windows belong to day 20000, whose last one ended at
    // midnight. The page has to ask for new ones as soon as it is created.
    serverTime(uint32_t(at(20001, 9)));
    windows(20000);
    auto* page = QZ_LayerEventRecoveryEnergy::create();
    scene()->addChild(page);
    EXPECT_EQ(wire().sentCount(11943), 1u);
    EXPECT_FALSE(dynamic_cast<engine::ControlButton*>(testsupport::findMember(page, "m_pBtGet"))->isEnabled());
    // While it has no windows for today the page ticks every ten seconds.
    EXPECT_EQ(page->getTickInterval(), 10.0f);
    windows(20000);
    EXPECT_EQ(wire().sentCount(11943), 1u) << "a stale reply within 5 s asks nothing";
    // Exactly five seconds after the first request is enough for the next one; the limit includes
    // its end.
    serverTime(uint32_t(at(20001, 9) + 5));
    windows(20000);
    EXPECT_EQ(wire().sentCount(11943), 2u);
    windows(20001);
    EXPECT_EQ(page->getTickInterval(), 1.0f) << "today's windows tick every second";
}

// --- emperor

TEST_F(HubPagesTest, StampsUpToTheSignDaysAndOnlyTheNewOneAnimates) {
    // These rows give the reward texts their names: item 30001 becomes "A" and general 4001
    // becomes "B".
    itemRow(30001, "A", 1);
    generalRow(4001, "B", 1);
    signInfo(0, 3, 0, 0);
    auto* page = QZ_LayerEventEmperor::create();
    scene()->addChild(page);
    for (int i = 0; i < 5; ++i) {
        engine::Node* holder = testsupport::findMember(page, "m_pNode" + std::to_string(i));
        ASSERT_NE(holder, nullptr);
        // Three signed days fill holders 0 to 2; the last two stay empty.
        EXPECT_EQ(holder->getChildrenCount(), i < 3 ? 1u : 0u) << i;
    }
    // -1 means no stamp is animating. The page starts with the three days as already seen, or old
    // stamps would animate whenever it opens.
    EXPECT_EQ(page->getAnimatedStamp(), -1) << "the days seen at the start do not animate";
    EXPECT_EQ(page->getBoxSequence(), "wait");
    EXPECT_TRUE(shown(page, "m_pNodeNormal"));
    EXPECT_TRUE(dynamic_cast<engine::ControlButton*>(testsupport::findMember(page, "m_pBt1"))->isEnabled());
    EXPECT_EQ(label(page, "m_pRoleName"), "Cao");

    tap(testsupport::findSelector(page, "onBegClick"));
    EXPECT_EQ(wire().sentCount(11949), 1u);
    clearPrompts();
    // A reward is a kind, a number and a value. Kinds 6 and 7 pack the id into the upper 16 bits
    // and the count into the lower, so the first gives "Ax2" and the last "Bx1". The entry of kind
    // 9 between them does not appear in the text, yet it must be read to reach the next one.
    push(WireFrame(11950).u8(1).u16(3).u8(6).u32(0).u32((30001u << 16) | 2).u8(9).u32(0).u32(5)
             .u8(7).u32(0).u32((4001u << 16) | 1));
    // The fourth day uses holder 3, because holders count from 0.
    EXPECT_EQ(page->getAnimatedStamp(), 3);
    EXPECT_EQ(page->getSeenDays(), 4);
    EXPECT_TRUE(prompted("confirm(stitle|S[Ax2,Bx1]|ok)")) << prompts();
    EXPECT_FALSE(dynamic_cast<engine::ControlButton*>(testsupport::findMember(page, "m_pBt1"))->isEnabled())
        << "signed today";
    // A redraw with no new day must not play the animation again.
    page->onResetWnd();
    EXPECT_EQ(page->getAnimatedStamp(), -1) << "once";
}

TEST_F(HubPagesTest, TheBoxOpensAfterFiveDaysAndItsRewardsGoOnTheHub) {
    // Today is signed, five days are reached, the box is unopened and the emperor flag is set.
    // That flag selects the other set of nodes, and the signed day turns its button off.
    signInfo(1, 5, 0, 1);
    QZ_LayerAllEvent* hub = QZ_LayerAllEvent::create();
    scene()->addChild(hub);
    auto* page = QZ_LayerEventEmperor::create();
    hub->addChild(page);
    EXPECT_EQ(page->getBoxSequence(), "open");
    EXPECT_TRUE(shown(page, "m_pNodeEmperor"));
    EXPECT_FALSE(shown(page, "m_pNodeNormal"));
    EXPECT_FALSE(dynamic_cast<engine::ControlButton*>(testsupport::findMember(page, "m_pBt2"))->isEnabled());
    // The box can be tapped because its sequence is "open"; before five days it is "wait", and
    // after the reply "closed".
    tap(testsupport::findSelector(page, "clickActive"));
    EXPECT_EQ(wire().sentCount(11947), 1u);
    push(WireFrame(11948).u8(1).u16(2).u8(2).u32(0).u32(100).u8(8).u32(0).u32(1));
    EXPECT_EQ(page->getBoxSequence(), "closed");
    auto* popup = testsupport::findNode<QZ_LayerRewardMore>(hub);
    ASSERT_NE(popup, nullptr) << "on the hub";
}

TEST_F(HubPagesTest, RewardsOfUnknownKindsAreLeftOutAndTheReadingGoesOn) {
    // Kind 2 takes its name from item 21101. Item 30001 gets no row in this test, so its entry
    // keeps the count but has an empty name.
    itemRow(21101, "Gold", 1);
    signInfo(0, 1, 0, 1);
    auto* page = QZ_LayerEventEmperor::create();
    scene()->addChild(page);
    clearPrompts();
    // Kind 0 is unknown and sits in the middle on purpose. Its two numbers still have to be
    // consumed, or the item after it would be read from the wrong place and "x4" would not come
    // out.
    push(WireFrame(11950).u8(1).u16(3).u8(2).u32(7).u32(100).u8(0).u32(0).u32(1).u8(6).u32(0)
             .u32((30001u << 16) | 4));
    EXPECT_TRUE(prompted("confirm(etitle|E[Goldx100,x4]|ok)")) << "no template: an empty name; " << prompts();
    EXPECT_TRUE(m_log.contains("unkown reward type:0"));
}

}  // namespace
}  // namespace activitytest
