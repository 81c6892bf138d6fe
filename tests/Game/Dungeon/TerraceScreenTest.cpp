// The terrace screen: paging by swipes and the click guard, the refresh of a page, the cost checks
// before a request, the battle confirm, and the answers' animations and favour list.
#include <gtest/gtest.h>

#include "DungeonFixture.h"
#include "Game/Dungeon/QZ_LayerTerrace.h"
#include "Game/Dungeon/QZ_TerraceData.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_MessageBox2.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/MenuItem.h"
#include "engine/TouchDispatcher.h"

namespace dungeontest {
namespace {

// Fixture for the screen on top of live terrace data. The three peris are set up so that each page
// stands for one case: locked, in battle, and unlocked but idle.
class TerraceScreenTest : public DungeonTest {
protected:
    void SetUp() override {
        DungeonTest::SetUp();
        loadTexts("60000096=60000096\n60000097=60000097\n60000107=60000107\n60000108=60000108\n60000109=60000109\n"
                  "60000110=P%s\n60000111=60000111\n30000013=30000013\n60000112=E%d\n10000775=10000775\n"
                  "60000124=S%s|%lld\n60000172=W%.0f\n60000173=Y%.0f\n60000098=U%s|%s|%s|%s\n");
        // Three peris; level 0 costs 1000 coins and 10 gold, level 1 is the cap.
        std::string rows;
        for (int id : {10001, 10002, 10003})
            rows += "<peri periid=\"" + std::to_string(id) + "\" periname=\"n" + std::to_string(id) + "\">"
                    "<cost lv=\"0\" costmoneynum=\"1000\" moneyid=\"21100\" costmoneydoc=\"c\" costmoneynum1=\"10\" "
                    "moneyid1=\"21101\" costmoneydoc1=\"g\" costpropnum=\"0\" propid=\"27074\"/><cost lv=\"1\"/></peri>";
        writeTable("xml/treeace/peri.xml", "<root>" + rows + "</root>");
        writeTable("xml/treeace/favor_cost.xml", "<root><cost propid=\"21100\" propnum=\"5\" moneyid=\"21101\" moneynum=\"1\"/></root>");
        // The data must be rebuilt after the tables are written and before the states arrive,
        // because the states are kept in the instance.
        QZ_TerraceData::destroyInstance();
        QZ_TerraceData::getInstance();
        // Two plays left. 10001 has level 0, 10002 level 1 and is in battle, 10003 level 1 and is
        // not.
        deliver(wire().reply(16002).u8(0).u32(2).u16(3).u32(10001).u32(0).u32(0).u32(0).u32(10002).u32(1).u32(0).u32(1)
                    .u32(10003).u32(1).u32(0).u32(0));
        m_host = QZ_LayerWindow::create();
        scene()->addChild(m_host);
        m_screen = QZ_LayerTerrace::create();
        ASSERT_NE(m_screen, nullptr);
        m_host->pushLayer(m_screen, false);
        step();
        // Drops what opening the screen sent or prompted, so tests can compare prompts() exactly.
        wire().clearSent();
        clearPrompts();
    }
    engine::Node* scroll() { return member(m_screen, "m_pNodeScroll"); }
    // The touch starts in the middle of the scroll node, in world coordinates, and ends dx away
    // with no move between. A negative dx goes to the next page.
    void swipe(float dx) {
        engine::Size s = scroll()->getContentSize();
        engine::Point from = scroll()->convertToWorldSpace(engine::Point(s.width / 2, s.height / 2));
        engine::TouchDispatcher* t = engine::Director::getInstance()->getTouchDispatcher();
        t->injectTouchBegan(1, from);
        t->injectTouchEnded(1, engine::Point(from.x + dx, from.y));
    }
    // Goes forward only, and page must not exceed the last one, 3: a swipe there turns nothing and
    // the loop would not end.
    void toPage(int page) {
        while (m_screen->getPage() < page) {
            swipe(-30);
            // Waits out the click guard; a swipe during it is refused.
            runFor(1.3f);
        }
    }
    QZ_LayerWindow* m_host = nullptr;
    QZ_LayerTerrace* m_screen = nullptr;
};

TEST_F(TerraceScreenTest, SlidesOf20TurnThePage_19DoesNot_TheEndsOnlyTell) {
    // On page 1 a swipe back has nowhere to go: it only toasts.
    swipe(30);
    EXPECT_EQ(prompts(), "toast(60000096)");
    toPage(2);
    EXPECT_EQ(m_screen->getPage(), 2);
    // The threshold is inclusive: 19 leaves the page and 20 turns it.
    swipe(19);
    EXPECT_EQ(m_screen->getPage(), 2);
    swipe(20);
    EXPECT_EQ(m_screen->getPage(), 1);
    runFor(1.3f);
    toPage(3);
    clearPrompts();
    swipe(-30);
    EXPECT_EQ(prompts(), "toast(60000097)");
    EXPECT_EQ(m_screen->getPage(), 3);
}

TEST_F(TerraceScreenTest, AClickDuringTheGuardAfterASlideDoesNothing) {
    // Plenty of coin and gold, so a lack of money can't be what stops the click.
    role()->setCoin(5000);
    role()->setGold(50);
    swipe(-30);
    runFor(1.1f);
    // The page has already turned, but at 1.1 seconds the guard still holds. The 0.2 added below
    // brings it to 1.3, when it is over.
    EXPECT_FALSE(m_screen->getCanClick());
    swipe(20);  // refused while the guard runs
    EXPECT_EQ(m_screen->getPage(), 2);
    m_screen->onBattleClick(nullptr);
    EXPECT_EQ(wire().sentCount(16010), 0u);
    runFor(0.2f);
    EXPECT_TRUE(m_screen->getCanClick());
}

TEST_F(TerraceScreenTest, UnlockChecksEveryCostBeforeSending) {
    // Both costs are short, 10 of 1000 coins and 1 of 10 gold, yet just one toast comes, so the
    // checks stop at the first shortage.
    role()->setCoin(10);
    role()->setGold(1);
    EXPECT_TRUE(press(m_screen, "onUnlockClick"));
    EXPECT_EQ(prompts(), "toast(60000108)");
    EXPECT_EQ(wire().sentCount(16004), 0u);
    clearPrompts();
    role()->setGold(10);
    EXPECT_TRUE(press(m_screen, "onUnlockClick"));
    // Gold is now enough and the coins are reported as the missing amount, 1000 - 10 = 990, not as
    // the price.
    EXPECT_NE(prompts().find("|990)"), std::string::npos) << prompts();
    // Exactly the price is enough.
    role()->setCoin(1000);
    EXPECT_TRUE(press(m_screen, "onUnlockClick"));
    ASSERT_EQ(wire().sentCount(16004), 1u);
    EXPECT_EQ(wire().lastSent(16004)->fields().u32(), 10001u);
}

TEST_F(TerraceScreenTest, PuttingAPeriInBattleWhileAnotherIsAsksFirst) {
    // Page 3 holds 10003, which is idle while 10002 is in battle; that is what calls for the
    // question.
    toPage(3);
    EXPECT_TRUE(press(m_screen, "onBattleClick"));
    EXPECT_EQ(wire().sentCount(16010), 0u);
    ASSERT_NE(box(), nullptr);
    // The request leaves only once the box's first button is pressed.
    pressFirst();
    step();
    ASSERT_EQ(wire().sentCount(16010), 1u);
    EXPECT_EQ(wire().lastSent(16010)->fields().u32(), 10003u);
}

TEST_F(TerraceScreenTest, CostTextsByMagnitude) {
    EXPECT_EQ(QZ_LayerTerrace::costText(9999), "9999");
    EXPECT_EQ(QZ_LayerTerrace::costText(10000), "W1");
    // The amount is cut down to whole units before it is formatted. With %.0f alone, 1.9999 would
    // round and read W2.
    EXPECT_EQ(QZ_LayerTerrace::costText(19999), "W1");
    EXPECT_EQ(QZ_LayerTerrace::costText(100000000), "Y1");
}

TEST_F(TerraceScreenTest, AtTheCapLevelUpIsDisabled_WithoutPlaysFavourIsToo) {
    toPage(3);
    auto* update = dynamic_cast<engine::MenuItem*>(member(m_screen, "m_pUpdateItem"));
    ASSERT_NE(update, nullptr);
    // 10003 has level 1, the last row of its table, so there is no next cost to show either.
    EXPECT_FALSE(update->isEnabled());
    EXPECT_FALSE(member(m_screen, "m_pLabelUpCost1")->isVisible());
    auto* play = dynamic_cast<engine::MenuItem*>(member(m_screen, "m_pPlayItem"));
    EXPECT_TRUE(play->isEnabled());
    // A successful favour that brings the plays from 2 to 0. The item is disabled by the answer
    // itself, without a page change.
    deliver(wire().reply(16009).u32(0).u32(0).u32(40).u16(1).u32(100).u32(0).u32(0).u32(0).u32(0).u16(0).u16(0));
    EXPECT_FALSE(play->isEnabled());
    // The favour animation holds clicks until it ends.
    EXPECT_FALSE(m_screen->getCanClick());
    runFor(1.0f);
    EXPECT_TRUE(m_screen->getCanClick());
    EXPECT_FALSE(member(m_screen, "m_pNodeFavor")->isVisible());
    // Called directly, as the disabled item would not pass a press on; the handler checks the
    // plays itself and tells so.
    m_screen->onPlayClick(nullptr);
    EXPECT_NE(prompts().find("toast(60000107)"), std::string::npos) << prompts();
}

TEST_F(TerraceScreenTest, ALockedPageShowsTheCurtainAndTheUnlockSentence) {
    // Page 1 is 10001 at level 0, which counts as locked. The name is still shown under the
    // curtain.
    EXPECT_TRUE(member(m_screen, "m_pNodeCurtain")->isVisible());
    EXPECT_TRUE(member(m_screen, "m_pNodeFunctionLock")->isVisible());
    EXPECT_FALSE(member(m_screen, "m_pNodeFunctionUnlock")->isVisible());
    EXPECT_EQ(textOf(member(m_screen, "m_pLabelName")), "n10001");
}

}  // namespace
}  // namespace dungeontest
