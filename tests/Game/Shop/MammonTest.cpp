// The mammon offer: the store's replies (a cut one keeps what it did not reach; only the buy's
// reply ends a wait), the popup's
// fields, the digits a win gives its wheels, the timing of the draw, committing during a draw,
// short gold and the count-down that closes it.
#include <gtest/gtest.h>

#include "Common/QZ_TextMgr.h"
#include "Common/SocketClient.h"
#include "Common/SocketHeartBit.h"
#include "Game/Shop/MammonIds.h"
#include "Game/Shop/QZ_LayerMammon.h"
#include "Game/Shop/QZ_MammonData.h"
#include "Game/Shop/QZ_NodeMammon.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "engine/ControlButton.h"
#include "engine/LabelTTF.h"
#include "engine/Scene.h"
#include "support/ActivityData.h"
#include "support/GameScreenFixture.h"
#include "support/NodeLookup.h"
#include "support/Prompts.h"

namespace {

using namespace MammonIds;
// The stop times below are offsets from this, which makes the count-down text predictable.
constexpr uint32_t kNow = 50000;

// Drives the store with raw replies and looks at the popup through member and selector names, so
// renaming one of those in the layout breaks these tests.
class MammonTest : public testsupport::GameScreenFixture {
protected:
    void SetUp() override {
        GameScreenFixture::SetUp();
        loadTexts("60000090=closed\n60000089=short\n30000154=pay\n30000013=no\n");
        SocketClient::getInstance()->getHeartBit()->setServerTime(kNow);
    }
    void TearDown() override {
        QZ_MammonData::destroyInstance();
        GameScreenFixture::TearDown();
    }
    QZ_MammonData* store() { return QZ_MammonData::getInstance(); }
    // The fields go out in the order open, start, stop, fortune id, price, highest gold, times
    // left. The default stop is 3725 seconds ahead, which is one hour, two minutes and five
    // seconds.
    void info(uint32_t fortune, uint32_t stop = kNow + 3725, uint32_t price = 50) {
        store();
        wire().reply(kInfoReply).u32(1).u32(kNow - 10).u32(stop).u32(fortune).u32(price).u32(200).u8(3).push();
        step();
    }
    // The popup pushed on a base window and drawn.
    QZ_LayerMammon* open() {
        // The popup is pushed on a window, as it needs one to be closed from. The returned pointer
        // is good only while the popup stays open.
        m_base = QZ_LayerWindow::create();
        scene()->addChild(m_base);
        QZ_LayerMammon* popup = QZ_LayerMammon::create();
        m_base->pushLayer(popup, false);
        step();
        return popup;
    }
    void won(uint32_t gold) {
        wire().reply(kBuyReply).u32(gold).push();
        step();
    }
    // Joins the timeline names of the five wheels, ten-thousands first. A wheel that has not
    // started gives an empty name.
    static std::string shown(QZ_LayerMammon* popup) {
        std::string out;
        for (int i = 0; i < QZ_LayerMammon::kWheels; ++i) out += (i ? " " : "") + popup->getWheel(i)->getShown();
        return out;
    }
    // A missing label gives "?", so a wrong name fails the comparison and does not crash.
    static std::string text(engine::Node* root, const char* name) {
        auto* label = dynamic_cast<engine::LabelTTF*>(testsupport::findMember(root, name));
        return label ? label->getString() : "?";
    }
    // True means only that the button was found and tapped, not that the tap had an effect.
    bool press(engine::Node* root, const char* selector) {
        engine::Node* button = testsupport::findSelector(root, selector);
        if (button) tap(button);
        return button != nullptr;
    }
    QZ_LayerWindow* m_base = nullptr;
};

TEST_F(MammonTest, TheInfoReplyFillsTheStoreAndACutOneKeepsWhatItDidNotReach) {
    EXPECT_FALSE(store()->getIsOpen()) << "closed until the first reply";
    info(7);
    EXPECT_TRUE(store()->getIsOpen());
    EXPECT_EQ(store()->getStartTime(), kNow - 10);
    EXPECT_EQ(store()->getStopTime(), kNow + 3725);
    EXPECT_EQ(store()->getForTuneId(), 7u);
    EXPECT_EQ(store()->getNeedGold(), 50u);
    EXPECT_EQ(store()->getMaxGold(), 200u);
    EXPECT_EQ(store()->getRestTimes(), 3);
    clearPrompts();
    // Open 0, start, then the stop time cut in its middle.
    wire().reply(kInfoReply).u32(0).u32(1).u16(9).push();
    step();
    // Fields are stored one by one as they are read, so those before the cut are already changed.
    // The stop time needs four bytes and gets two.
    EXPECT_FALSE(store()->getIsOpen());
    EXPECT_EQ(store()->getStartTime(), 1u);
    EXPECT_EQ(store()->getStopTime(), kNow + 3725) << "the cut field keeps its value";
    EXPECT_EQ(store()->getForTuneId(), 7u);
    EXPECT_EQ(prompts(), "") << "the info was asked unseen: the player's prompts stay";
    store()->cs_fortune_buy(7);
    EXPECT_EQ(wire().lastSent(kBuy)->fields().u32(), 7u);
    EXPECT_TRUE(testsupport::promptedLine("wait(5)"));
    clearPrompts();
    // Only this reply clears the prompts; the info reply above left them alone.
    wire().reply(kBuyReply).u32(5).push();
    step();
    EXPECT_EQ(prompts(), "removeALLMessage") << "the buy's wait ends";
}

TEST_F(MammonTest, ThePopupShowsTheOfferAndAllUsedDisablesTheCommit) {
    info(1);
    QZ_LayerMammon* popup = open();
    EXPECT_EQ(text(popup, "m_pNeedGold"), "50");
    EXPECT_EQ(text(popup, "m_pMaxGold"), "200");
    EXPECT_EQ(text(popup, "m_pTimes"), "3");
    EXPECT_EQ(text(popup, "m_pLabelTime"), "01:02:05");
    EXPECT_FALSE(testsupport::findMember(popup, "m_pAllReward")->isVisible());
    // Fortune id 0 means that all offers are used. The open popup must follow this without being
    // opened again.
    info(0);
    step();
    EXPECT_FALSE(static_cast<engine::ControlButton*>(testsupport::findMember(popup, "m_pCommitButton"))->isEnabled());
    EXPECT_TRUE(testsupport::findMember(popup, "m_pAllReward")->isVisible());
    EXPECT_FALSE(testsupport::findMember(popup, "m_pNodeReward")->isVisible());
}

TEST_F(MammonTest, AWinSplitsIntoDigitsAndTheTenThousandsAreNotReduced) {
    info(1);
    QZ_LayerMammon* popup = open();
    ASSERT_TRUE(press(popup, "onCommitClicked"));
    ASSERT_EQ(wire().sentCount(kBuy), 1u);
    // 1234 is padded to five digits, 0 1 2 3 4. The timeline for 3 is really named "Nmu3", and the
    // text below must keep that spelling.
    won(1234);
    EXPECT_EQ(shown(popup), "Change Change Change Change Change");
    // A draw lasts 6 seconds, so after 6.5 all wheels stand still.
    frames().runFor(6.5);
    EXPECT_EQ(shown(popup), "Num0 Num1 Num2 Nmu3 Num4");
    // 123456 / 10000 is 12, which is kept whole for the first wheel. No timeline has that number,
    // so the wheel stays on "Change" while the rest show 3, 4, 5 and 6.
    won(123456);
    EXPECT_EQ(popup->getDigit(0), 12);
    frames().runFor(6.5);
    EXPECT_EQ(shown(popup), "Change Nmu3 Num4 Num5 Num6") << "no timeline for 12";
}

// Wheel 4 stops after 1 second, then one more each second until wheel 0 at 5, and the draw ends at
// 6. The checks lie a quarter of a second beside these moments, so frame rounding cannot decide
// them.
TEST_F(MammonTest, TheWheelsStopFromTheUnitsASecondApartAndCommitsWaitForTheEnd) {
    info(1);
    QZ_LayerMammon* popup = open();
    won(98765);
    frames().runFor(0.75);
    EXPECT_EQ(popup->getWheel(4)->getShown(), "Change");
    frames().runFor(0.5);  // 1.25 s
    EXPECT_EQ(popup->getWheel(4)->getShown(), "Num5") << "the units a second after the reply";
    EXPECT_EQ(popup->getWheel(3)->getShown(), "Change");
    // The tap is made in the middle of the draw and must send nothing; the same tap after the end
    // sends the buy.
    press(popup, "onCommitClicked");
    EXPECT_EQ(wire().sentCount(kBuy), 0u) << "a draw runs";
    frames().runFor(3.5);  // 4.75 s
    EXPECT_EQ(popup->getWheel(1)->getShown(), "Num8");
    EXPECT_EQ(popup->getWheel(0)->getShown(), "Change");
    frames().runFor(0.5);  // 5.25 s
    EXPECT_EQ(popup->getWheel(0)->getShown(), "Num9");
    EXPECT_NE(popup->getDrawClock(), 0.0f);
    frames().runFor(1.0);  // 6.25 s
    EXPECT_EQ(popup->getDrawClock(), 0.0f) << "the draw ended at 6 s";
    press(popup, "onCommitClicked");
    EXPECT_EQ(wire().sentCount(kBuy), 1u);
}

TEST_F(MammonTest, ShortGoldOffersTheRechargeAndDrawsNothing) {
    info(1);
    QZ_LayerMammon* popup = open();
    clearPrompts();
    // The gold field carries a marker here, not an amount. It must be caught before it is split
    // into digits.
    won(kLacksGold);
    EXPECT_TRUE(testsupport::promptedLine("confirm(|short|pay|no)"));
    // Five empty names joined by four spaces: no wheel has started.
    EXPECT_EQ(shown(popup), "    ");
    EXPECT_EQ(popup->getDrawClock(), 0.0f);
}

TEST_F(MammonTest, AStopTimeInThePastClosesThePopupOnItsFirstCountDown) {
    info(1, kNow - 5);
    // The frame stepped in open() already closes the popup, so its return value is not used and
    // the scene is searched instead.
    open();
    EXPECT_EQ(testsupport::findNode<QZ_LayerMammon>(scene()), nullptr);
    // The reply said open, so it is the count-down that closed the store.
    EXPECT_FALSE(store()->getIsOpen());
    EXPECT_TRUE(testsupport::promptedLine("toast(closed)"));
}

}  // namespace
