// The world war's registration screen and purchase popup.
#include <gtest/gtest.h>

#include "Common/SocketClient.h"
#include "Common/SocketHeartBit.h"
#include "Game/RedCliff/QZ_LayerWorldGuess.h"
#include "Game/RedCliff/QZ_LayerWorldWarBuy.h"
#include "Game/RedCliff/QZ_LayerWorldWarGuessBuy.h"
#include "Game/RedCliff/QZ_LayerWorldWarRegister.h"
#include "Game/RedCliff/QZ_WorldWarData.h"
#include "Game/Role/QZ_RoleData.h"
#include "engine/LabelTTF.h"
#include "support/GameScreenFixture.h"
#include "support/NodeLookup.h"
#include "support/Prompts.h"

namespace {

// The fixed server clock of 1700000000 gives the countdown test a known now, and the short texts
// let an expected prompt such as toast(level) name the text that was shown.
class WorldWarScreensTest : public testsupport::GameScreenFixture {
protected:
    void SetUp() override {
        GameScreenFixture::SetUp();
        loadTexts("30000266=level\n30000302=gold\n30000263=VIP%d\n30000264=pay\n30000265=no\n30000267=%d:%d:%d\n"
                  "30000261=V%d\n30000262=L%d\n30000307=%dW\n30000308=%dS\n30000309=coins\n");
        SocketClient::getInstance()->getHeartBit()->setServerTime(1700000000);
        clearPrompts();
    }
    QZ_WorldWarData* war() { return QZ_WorldWarData::getInstance(); }
};

// Each click runs the checks again and sends 14621 only when all of them pass. Level 44 is under
// the limit of 300 and gives the level toast, while 300 itself passes, so a limit is met by
// equality.
TEST_F(WorldWarScreensTest, RegistrationChecksRegisteredThenVipThenLevel) {
    war()->setVipLimit(2);
    war()->setLevelLimit(300);
    role()->setVipLevel(2);
    role()->setLevel(44);
    QZ_LayerWorldWarRegister* s = QZ_LayerWorldWarRegister::create();
    scene()->addChild(s);
    s->onRegisterClick(nullptr);
    EXPECT_TRUE(testsupport::promptedLine("toast(level)"));
    role()->setLevel(300);
    s->onRegisterClick(nullptr);
    EXPECT_EQ(wire().sentCount(14621), 1u);
    // A registered role gets no second request: the count stays at 1.
    war()->setRegisterState(1);
    s->onRegisterClick(nullptr);
    EXPECT_EQ(wire().sentCount(14621), 1u);
    war()->setRegisterState(0);
    // VIP 1 is below the limit of 2, so the click offers the pay prompt, whose text carries the
    // required VIP and not the role's own.
    role()->setVipLevel(1);
    clearPrompts();
    s->onRegisterClick(nullptr);
    EXPECT_TRUE(testsupport::promptedLine("confirm(|VIP2|pay|no)"));
}

// A time five seconds in the past is still a set time, so the tick runs on and the label is held
// at 0:0:0 instead of going negative. Only the value 0 ends the tick.
TEST_F(WorldWarScreensTest, TheCountdownStopsOnlyAtZero) {
    war()->setRegisterCountDown(1700000000 - 5);
    QZ_LayerWorldWarRegister* s = QZ_LayerWorldWarRegister::create();
    scene()->addChild(s);
    step(150);  // past seconds keep the tick and show zeros
    EXPECT_TRUE(s->isTicking());
    EXPECT_EQ(static_cast<engine::LabelTTF*>(testsupport::findMember(s, "m_pCountDownTime"))->getString(), "0:0:0");
    war()->setRegisterCountDown(0);
    step(150);
    EXPECT_FALSE(s->isTicking());
}

TEST_F(WorldWarScreensTest, APurchaseCostsCountTimesPriceAgainstGoldAndBonus) {
    war()->setPrice(20);
    role()->setGold(150);
    role()->setGoldBoune(50);
    QZ_LayerWorldWarBuy* p = QZ_LayerWorldWarBuy::create();
    scene()->addChild(p);
    // Ten pieces at 20 cost 200, exactly 150 gold plus 50 bonus, so the purchase goes out with the
    // count 10.
    p->onTenBuyClick(nullptr);
    p->onCommitClick(nullptr);
    ASSERT_EQ(wire().sentCount(14640), 1u);
    EXPECT_EQ(wire().lastSent(14640)->fields().u8(), 10);
    // One bonus less leaves 199 against 200, which is refused without a send.
    role()->setGoldBoune(49);
    p->onCommitClick(nullptr);
    EXPECT_TRUE(testsupport::promptedLine("toast(gold)"));
    EXPECT_EQ(wire().sentCount(14640), 1u);
}

TEST_F(WorldWarScreensTest, StakesShowInTensOfThousandsAboveTenThousand) {
    EXPECT_EQ(QZ_LayerWorldWarGuessBuy::stakeText(10000), "10000S");
    EXPECT_EQ(QZ_LayerWorldWarGuessBuy::stakeText(10001), "1W");
    // The division drops the remainder: 25000 / 10000 shows as 2W. The switch comes above 10000,
    // so 10000 itself keeps its full digits.
    EXPECT_EQ(QZ_LayerWorldWarGuessBuy::stakeText(25000), "2W");
    EXPECT_FLOAT_EQ(QZ_LayerWorldGuess::share(300, 100), 75.0f);
    EXPECT_FLOAT_EQ(QZ_LayerWorldGuess::share(100, 300), 25.0f);
    // Two empty sides give 0 instead of dividing by a total of zero; otherwise a share is own /
    // (own + other) * 100, as in 300 / 400 = 75.
    EXPECT_FLOAT_EQ(QZ_LayerWorldGuess::share(0, 0), 0.0f);
}

TEST_F(WorldWarScreensTest, AStakeNeedsThreeStakesAndTheCoinsAndASuccessClosesThePopup) {
    QZ_LayerWindow* base = QZ_LayerWindow::create();
    scene()->addChild(base);
    QZ_LayerWorldWarGuessBuy* p = QZ_LayerWorldWarGuessBuy::create(false);
    base->pushLayer(p, false);
    // No 14614 has come yet, so there are no stakes to choose from and the click sends nothing.
    p->onLeftClick(nullptr);
    EXPECT_EQ(wire().sentCount(14615), 0u);
    wire().reply(14614).u32(0).u8(0).u32(300).u32(100).u16(3).u32(10000).u32(10001).u32(25000).push();
    step();
    // With 10000 coins the middle stake of 10001 is one coin too dear, while the left stake of
    // 10000 is just affordable.
    role()->setCoin(10000);
    p->onMediumClick(nullptr);
    EXPECT_TRUE(testsupport::promptedLine("toast(coins)"));
    p->onLeftClick(nullptr);
    ASSERT_EQ(wire().sentCount(14615), 1u);
    testsupport::WireFields f = wire().lastSent(14615)->fields();
    EXPECT_EQ(f.u32(), 10000u);
    EXPECT_EQ(f.u8(), 0);
    wire().reply(14616).u8(0).push();
    step(2);
    EXPECT_EQ(base->getSubLayer(), nullptr);
}

}  // namespace
