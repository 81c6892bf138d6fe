// The divining screen on its shipped layout: the limits, the alter price, the answers' texts and
// the automatic mode's round trip.
#include <gtest/gtest.h>

#include "DungeonFixture.h"
#include "Game/Dungeon/QZ_DiviningData.h"
#include "Game/Dungeon/QZ_LayerDivining.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "engine/Scene.h"

namespace dungeontest {
namespace {

// Presses the divining screen's buttons and checks its texts, prompts and requests. The screen
// reads its limits, costs and star soul from the QZ_DiviningData singleton, so a test sets those
// values before opening it. An answer starts an animation during which the screen is busy; the
// result text and the refresh request 13901 come after it. Time therefore has to be run forward
// between a reply and its checks.
class DivinationScreenTest : public DungeonTest {
protected:
    void SetUp() override {
        DungeonTest::SetUp();
        // Texts are either their own id or a letter with the formatted number, so a prompt such as
        // F1.5 shows both which text was used and what value went in.
        loadTexts(dungeonTexts() + "80000042=80000042\n80000040=80000040\n80000041=80000041\n80000043=S%.1f\n"
                  "80000044=F%.1f\n80000002=C%d\n80000010=G%d\n80000197=V%d\n");
        data()->setAugurTimesLimit(5);
        data()->setAlterTimesLimit(3);
        data()->setStarSoulTotal(900);
    }
    static QZ_DiviningData* data() { return QZ_DiviningData::getInstance(); }
    QZ_LayerDivining* open() {
        engine::Node* host = QZ_LayerWindow::create();
        scene()->addChild(host);
        auto* screen = QZ_LayerDivining::create();
        static_cast<QZ_LayerWindow*>(host)->pushLayer(screen, false);
        step();
        // Drops whatever opening the screen has shown or sent, so the counts in the tests start at
        // zero.
        clearPrompts();
        wire().clearSent();
        return screen;
    }
};

TEST_F(DivinationScreenTest, AllDivinationsUsedShowTheTextAndSendNothing) {
    data()->setAugurTimes(5);
    QZ_LayerDivining* s = open();
    // The label shows what is left, not what was used: 5 of 5 used gives 0/5.
    EXPECT_EQ(textOf(member(s, "m_pDiveTime")), "(0/5)");
    ASSERT_TRUE(press(s, "onDivineClick"));
    ASSERT_TRUE(press(s, "onDivineAutoClick"));
    EXPECT_EQ(prompts(), "toast(80000042)\ntoast(80000042)");
    EXPECT_TRUE(wire().sent().empty());
}

TEST_F(DivinationScreenTest, AlterSendsWhenGoldAndBonusCoverTheCostElseTheBox) {
    data()->setAugurState(1);
    role()->setGold(40);
    role()->setGoldBoune(10);
    // Gold and bonus add up to 40 + 10 = 50. A cost of 51 is one too many and opens the box; the
    // cost of 50 set later is just covered and sends.
    data()->setAlterCost(51);
    QZ_LayerDivining* s = open();
    ASSERT_TRUE(press(s, "onChaneLifeClick"));
    EXPECT_EQ(wire().sentCount(13905), 0u);
    EXPECT_NE(prompts().find("80000040"), std::string::npos);
    data()->setAlterCost(50);
    s->onResetWnd();
    step();
    s->onChaneLifeClick(nullptr, 0);
    EXPECT_EQ(wire().sentCount(13905), 1u);
}

TEST_F(DivinationScreenTest, AFailedAlterShowsItsRateAfterTheAnimationAndKeepsTheStarSoul) {
    data()->setAugurState(1);
    data()->setStarSoul(30);
    QZ_LayerDivining* s = open();
    // Result 2 is a failure. Its star soul of 99 must not be stored, and the rate is in
    // hundredths: 150 is shown as 1.5.
    deliver(wire().reply(13906).u8(2).u32(99).u32(150));
    EXPECT_TRUE(s->isBusy());
    EXPECT_EQ(data()->getStarSoul(), 30);
    // Nothing may appear while the animation runs; the toast would otherwise give away the outcome
    // early.
    EXPECT_EQ(prompts(), "");
    runFor(1.0f);
    EXPECT_FALSE(s->isBusy());
    EXPECT_EQ(prompts(), "toast(F1.5)");
    EXPECT_EQ(wire().sentCount(13901), 1u);
    EXPECT_FALSE(member(s, "m_pNodeSuccess")->isVisible());
    EXPECT_TRUE(member(s, "m_pNodeFail")->isVisible());
}

TEST_F(DivinationScreenTest, AutoDivinesRaidsAndShowsTheCollectedAmountAfterTheStarFlies) {
    data()->setAugurTimes(1);
    QZ_LayerDivining* s = open();
    ASSERT_TRUE(press(s, "onDivineAutoClick"));
    EXPECT_TRUE(s->isAuto());
    EXPECT_TRUE(s->isBusy());
    // The handler is called directly, so the busy state itself has to stop the request.
    s->onDivineClick(nullptr, 0);
    EXPECT_EQ(wire().sentCount(13903), 0u) << "busy blocks the divine button";
    runFor(1.0f);
    // The raid request goes out after the opening animation, not at the press.
    ASSERT_EQ(wire().sentCount(13909), 1u);
    deliver(wire().reply(13910).u8(1).u32(120));
    EXPECT_FALSE(s->isAuto());
    // The automatic mode ends with the answer, but the amount waits until the star has landed,
    // about half a second later.
    EXPECT_EQ(prompts().find("C120"), std::string::npos);
    runFor(0.55f);
    EXPECT_NE(prompts().find("toast(C120)"), std::string::npos);
    EXPECT_EQ(wire().sentCount(13901), 1u);
    EXPECT_TRUE(m_log.contains("addTime type=24 amount=5"));
}

TEST_F(DivinationScreenTest, AutoBelowTheVipLevelOffersRechargeAndStaysIdle) {
    role()->setDiviningAutoUpdataVipLimit(4);
    QZ_LayerDivining* s = open();
    EXPECT_TRUE(member(s, "m_pVipLimit")->isVisible());
    ASSERT_TRUE(press(s, "onDivineAutoClick"));
    // The required level 4 is put into the recharge text, and the press leaves the automatic mode
    // off.
    EXPECT_NE(prompts().find("V4"), std::string::npos);
    EXPECT_FALSE(s->isAuto());
}

}  // namespace
}  // namespace dungeontest
