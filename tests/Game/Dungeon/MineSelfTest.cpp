// The own mine: the offer slots over the table, the lower-star confirm, the guard slot's requests
// and the buttons while digging.
#include <gtest/gtest.h>

#include "DungeonFixture.h"
#include "Game/Dungeon/QZ_LayerMineSelf.h"
#include "Game/Dungeon/QZ_MiningDataManager.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "engine/ControlButton.h"
#include "support/Prompts.h"

namespace dungeontest {
namespace {

// The own mine's state lives in the manager, not in the layer. The tests therefore set guard,
// type, prices and times first and call open() afterwards, so that the layer is built from them.
class MineSelfTest : public DungeonTest {
protected:
    void SetUp() override {
        DungeonTest::SetUp();
        loadTexts("80000010=%d\n80000025=80000025\n80000026=80000026\n");
        // The rows are out of id order to show the sorting, and there are seven for six slots, so
        // id 7 gets none. Ids 3 and 4 share star 3, which gives the lower-star check an equal
        // pair. Ids 5 to 7 have no cost.
        writeTable("xml/mine_data/mine.xml",
                   "<root><mine id=\"4\" star=\"3\" cost=\"40\"/><mine id=\"1\" star=\"1\" cost=\"10\"/>"
                   "<mine id=\"3\" star=\"3\" cost=\"30\"/><mine id=\"2\" star=\"2\" cost=\"20\"/>"
                   "<mine id=\"5\" star=\"4\"/><mine id=\"6\" star=\"5\"/><mine id=\"7\" star=\"6\"/></root>");
        // Leaves digs available, so a refused dig has another cause unless a test sets this to 0.
        QZ_MiningDataManager::getInstance()->setDigTimes(2);
        m_host = QZ_LayerWindow::create();
        scene()->addChild(m_host);
    }
    QZ_SelfMineData* self() { return QZ_MiningDataManager::getInstance()->GetSelfMineData(); }
    // Opens the layer and then forgets what opening it sent or prompted, so the tests count their
    // own clicks only.
    QZ_LayerMineSelf* open() {
        QZ_LayerMineSelf* s = QZ_LayerMineSelf::create();
        EXPECT_NE(s, nullptr);
        m_host->pushLayer(s, false);
        step();
        wire().clearSent();
        testsupport::clearPromptCalls();
        return s;
    }
    // Buttons are numbered from 1 and slots from 0: button 2 belongs to slot 1.
    static engine::ControlButton* buyButton(QZ_LayerMineSelf* s, int n) {
        return dynamic_cast<engine::ControlButton*>(member(s, "m_pBtnBuy" + std::to_string(n)));
    }
    QZ_LayerWindow* m_host = nullptr;
};

// Two prices for six slots: slots 0 and 1 show 11 and 22, and from slot 2 on the cost comes from
// the mine's row, 30 for id 3 and 40 for id 4.
TEST_F(MineSelfTest, SlotsTakeTheSixLowestIdsAndFallBackToTheRowsCost) {
    self()->prices = {11, 22};
    QZ_LayerMineSelf* s = open();
    for (int i = 0; i < 6; ++i) EXPECT_EQ(s->getSlotType(i), i + 1) << i;
    EXPECT_EQ(textOf(member(s, "m_pLabelCost1")), "11");
    EXPECT_EQ(textOf(member(s, "m_pLabelCost2")), "22");
    EXPECT_EQ(textOf(member(s, "m_pLabelCost3")), "30");
    EXPECT_EQ(textOf(member(s, "m_pLabelCost4")), "40");
}

// The owned type 3 has star 3. Type 4 has the same star and is bought at once, while type 2 with
// star 2 waits for a yes.
TEST_F(MineSelfTest, OnlyALowerStarThanTheOwnedMineAsksFirst) {
    self()->setMineTypeID(3);
    QZ_LayerMineSelf* s = open();
    EXPECT_FALSE(buyButton(s, 3)->isVisible());  // the owned type
    s->onBtnBuyClick(buyButton(s, 4), 0);         // star 3 as owned: at once
    ASSERT_EQ(wire().sentCount(13712), 1u);
    EXPECT_EQ(wire().lastSent(13712)->fields().u32(), 4u);
    EXPECT_FALSE(buyButton(s, 1)->isEnabled());   // every button waits for the reply

    wire().clearSent();
    // The handler is called directly, so the buttons being off does not stop this second purchase.
    s->onBtnBuyClick(buyButton(s, 2), 0);         // star 2 asks
    EXPECT_EQ(wire().sentCount(13712), 0u);
    // What is kept is the slot index 1, not the mine id; the yes turns it into id 2 for the
    // request and sets it back to -1, which means no purchase is waiting.
    EXPECT_EQ(s->getPendingBuy(), 1);
    s->onBuyLowYesClick(nullptr);
    ASSERT_EQ(wire().sentCount(13712), 1u);
    EXPECT_EQ(wire().lastSent(13712)->fields().u32(), 2u);
    EXPECT_EQ(s->getPendingBuy(), -1);
}

// Type 99 has no row and so no star to compare with. Even the star 1 mine is then bought without a
// question.
TEST_F(MineSelfTest, WithoutAnOwnedRowNothingAsks) {
    self()->setMineTypeID(99);
    QZ_LayerMineSelf* s = open();
    s->onBtnBuyClick(buyButton(s, 1), 0);
    EXPECT_EQ(wire().sentCount(13712), 1u);
}

// A negative guard id is an invitation not yet answered, here to role 42. It blocks digging
// although 2 digs are left, and a click on the guard slot cancels it with the positive id.
TEST_F(MineSelfTest, APendingInvitationBlocksDiggingAndTheGuardCancelsIt) {
    self()->setGuardID(-42);
    QZ_LayerMineSelf* s = open();
    EXPECT_TRUE(member(s, "m_pCancelInvite")->isVisible());
    EXPECT_FALSE(member(s, "m_pSpriteAdd")->isVisible());
    s->onStartDigBtnClick(nullptr, 0);
    EXPECT_TRUE(testsupport::promptedLine("toast(80000025)"));
    EXPECT_EQ(wire().sentCount(13729), 0u);
    s->onBtnGuadClick(nullptr);
    ASSERT_EQ(wire().sentCount(13723), 1u);
    EXPECT_EQ(wire().lastSent(13723)->fields().u32(), 42u);
}

// The positive value of INT32_MIN does not fit an int32. It has to be widened before the sign is
// turned, and 2147483648 then still fits the u32 on the wire.
TEST_F(MineSelfTest, TheLowestGuardIdIsNegatedWide) {
    self()->setGuardID(INT32_MIN);
    QZ_LayerMineSelf* s = open();
    s->onBtnGuadClick(nullptr);
    ASSERT_EQ(wire().sentCount(13723), 1u);
    EXPECT_EQ(wire().lastSent(13723)->fields().u32(), 2147483648u);
}

// The end at 1600 lies 600 seconds after the server time of 1000, so the mine counts as being dug
// when the layer opens.
TEST_F(MineSelfTest, WhileDiggingTheBuyButtonsHideAndTheOthersAreOff) {
    serverTime(1000);
    QZ_MiningDataManager::getInstance()->setDigFinishTime(1600);
    QZ_LayerMineSelf* s = open();
    EXPECT_FALSE(buyButton(s, 1)->isVisible());
    EXPECT_FALSE(dynamic_cast<engine::ControlButton*>(member(s, "m_pBtnStartDig"))->isEnabled());
    EXPECT_FALSE(dynamic_cast<engine::ControlButton*>(member(s, "m_pBtnRefresh"))->isEnabled());
    EXPECT_TRUE(member(s, "m_pNodeDigging")->isVisible());
}

// The 0 replaces the 2 digs from SetUp. No invitation is pending here, so the toast comes from the
// dig count.
TEST_F(MineSelfTest, NoDigsLeftTellsSoAndSendsNothing) {
    QZ_MiningDataManager::getInstance()->setDigTimes(0);
    QZ_LayerMineSelf* s = open();
    s->onStartDigBtnClick(nullptr, 0);
    EXPECT_TRUE(testsupport::promptedLine("toast(80000026)"));
    EXPECT_EQ(wire().sentCount(13729), 0u);
}

}  // namespace
}  // namespace dungeontest
