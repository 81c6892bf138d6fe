// The extreme challenge's win boxes: the slot cells and the box popup.
#include <gtest/gtest.h>

#include "ExtremeScreenFixture.h"
#include "Game/Arena/QZ_NodeExtremeBox.h"
#include "Game/Arena/QZ_NodeExtremeWinBoxReward.h"
#include "Game/UI/QZ_LayerRewardMore.h"

namespace arenatest {
namespace {

using Bytes = std::vector<uint8_t>;

// Each test sends an info reply, opens the main screen from it and presses slot cells. Checks then
// read either the widgets, looked up by member name, or the raw bytes of the requests sent. Time
// moves only when a test sets serverTime and runs frames, so countdowns give exact texts.
class ExtremeBoxTest : public ExtremeScreenTest {
protected:
    void SetUp() override {
        ExtremeScreenTest::SetUp();
        // The stock text maps 60000249 to its own number, which has no place for a value. Swapping
        // in "%dh" makes the hour count visible in the unlock label. The entry must exist exactly
        // as spelled, since replace throws when find returns npos.
        std::string texts = arenaTexts();
        std::string from = "60000249=60000249\n";
        texts.replace(texts.find(from), from.size(), "60000249=%dh\n");
        loadTexts(texts);
    }
    QZ_NodeExtremeBox* cell(QZ_LayerExtremeMain* screen, int pos) {
        engine::Node* slot = member(screen, "m_pNodeBox" + std::to_string(pos));
        return slot ? find<QZ_NodeExtremeBox>(slot) : nullptr;
    }
    QZ_NodeExtremeWinBoxReward* popup(QZ_LayerExtremeMain* screen) { return find<QZ_NodeExtremeWinBoxReward>(screen); }
    // The main screen with these boxes, and the popup of the box at that position opened by its cell.
    QZ_NodeExtremeWinBoxReward* openPopup(QZ_LayerExtremeMain*& screen, const std::vector<Box>& boxes, int pos) {
        Info in;
        in.boxes = boxes;
        info(in);
        screen = open();
        // Opening the screen may leave requests in the record. Clearing them here, before the
        // press, means that what bodies() finds later was caused by the cell or its popup, such as
        // the price request 16820 of an unlocking box.
        wire().clearSent();
        QZ_NodeExtremeBox* c = cell(screen, pos);
        EXPECT_NE(c, nullptr);
        if (!c) return nullptr;
        EXPECT_TRUE(press(c, "onBoxClick"));
        return popup(screen);
    }
};

// Grades repeat every three types from 24501, so 24504 is 0 again. 24498 is also a multiple of
// three away, yet gives -1, which shows that the lower bound counts and not just the remainder.
// Subtracting 24501 from -2147483647 would not fit in 32 bits, so that row covers the far end of
// the range.
TEST_F(ExtremeBoxTest, TheGradeIsTheTypesSignedRemainderAndNoneBelowTheFirstType) {
    const struct {
        int32_t type;
        int grade;
    } cases[] = {{24501, 0}, {24502, 1}, {24503, 2}, {24504, 0}, {24500, -1}, {24498, -1}, {-2147483647, -1}};
    for (const auto& c : cases) EXPECT_EQ(QZ_NodeExtremeBox::gradeOf(c.type), c.grade) << c.type;
}

TEST_F(ExtremeBoxTest, ACellShowsItsBoxsState) {
    Info in;
    // The fields are type, position, end time and unlock duration in seconds. An end time of 0
    // means that unlocking has not started. The durations 7199 and 7200 sit on either side of a
    // whole hour: 7199 / 3600 rounds down to 1h, and 7200 gives 2h.
    in.boxes = {{24501, 1, 0, 7199}, {24502, 2, 0, 7200}, {24501, 3, kNow + 100}, {24502, 4, kNow}};
    info(in);
    QZ_LayerExtremeMain* screen = open();
    QZ_NodeExtremeBox* locked = cell(screen, 1);
    ASSERT_NE(locked, nullptr);
    EXPECT_EQ(locked->getState(), kBoxLocked);
    EXPECT_TRUE(visible(locked, "m_pNodeLock"));
    EXPECT_FALSE(visible(locked, "m_pNodeTime"));
    EXPECT_EQ(text(locked, "m_pLabelUnlockTime"), "1h");
    EXPECT_EQ(text(locked, "m_pLabelBoxName"), "Low");
    EXPECT_TRUE(visible(locked, "m_pSpriteLow"));
    EXPECT_FALSE(visible(locked, "m_pSpriteMiddle"));
    EXPECT_EQ(text(cell(screen, 2), "m_pLabelUnlockTime"), "2h");
    EXPECT_TRUE(visible(cell(screen, 2), "m_pSpriteMiddle"));
    QZ_NodeExtremeBox* unlocking = cell(screen, 3);
    EXPECT_EQ(unlocking->getState(), kBoxUnlocking);
    EXPECT_TRUE(visible(unlocking, "m_pNodeTime"));
    EXPECT_EQ(text(unlocking, "m_pLabelTickTime"), "00:01:40");
    EXPECT_EQ(cell(screen, 4)->getState(), kBoxReady) << "an end at now is ready";
    EXPECT_TRUE(visible(cell(screen, 4), "m_pNodeGet"));
    // The end time is reached without any new reply from the server. Running the frames for 1.05
    // seconds lets the cell's own countdown notice it, switch the state and swap the visible
    // nodes.
    serverTime(kNow + 100);
    frames().runFor(1.05);
    EXPECT_EQ(unlocking->getState(), kBoxReady);
    EXPECT_TRUE(visible(unlocking, "m_pNodeGet"));
    EXPECT_FALSE(visible(unlocking, "m_pNodeTime"));
    EXPECT_EQ(text(unlocking, "m_pLabelTickTime"), "00:00:00");
}

TEST_F(ExtremeBoxTest, AReadyCellOpensAtOnceAndAnOpenPopupBlocksEveryCell) {
    QZ_LayerExtremeMain* screen = nullptr;
    // Box 2 ended one second ago and is ready, while the popup belongs to the locked box 1. That
    // way the press on cell 2 can be blocked only by the open popup, not by the state of its own
    // box.
    QZ_NodeExtremeWinBoxReward* box = openPopup(screen, {{24501, 1}, {24502, 2, kNow - 1}}, 1);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(screen->getHaveWinRewardNode());
    ASSERT_TRUE(press(cell(screen, 2), "onBoxClick"));
    EXPECT_EQ(wire().sentCount(16818), 0u) << "a popup is open";
    ASSERT_TRUE(press(box, "onCloseClick"));
    step();
    EXPECT_FALSE(screen->getHaveWinRewardNode());
    EXPECT_EQ(popup(screen), nullptr);
    ASSERT_TRUE(press(cell(screen, 2), "onBoxClick"));
    // The body is the open kind, 1, followed by the position, 2. The same kind is sent when a
    // popup opens a ready box.
    EXPECT_EQ(bodies(16818), std::vector<Bytes>{Bytes({1, 2})});
    EXPECT_EQ(popup(screen), nullptr);
}

TEST_F(ExtremeBoxTest, ALockedBoxsPopupUnlocksUnlessAnotherBoxIsUnlocking) {
    QZ_LayerExtremeMain* screen = nullptr;
    // Position 2 has 500 seconds left, so box 1 may not start: the popup shows the notice in place
    // of both the open button and the quick open.
    QZ_NodeExtremeWinBoxReward* box = openPopup(screen, {{24501, 1}, {24502, 2, kNow + 500}}, 1);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(text(box, "m_pLabelName"), "Low");
    EXPECT_TRUE(visible(box, "m_pLabelOtherBoxIsOpen"));
    EXPECT_FALSE(visible(box, "m_pButtonOpen"));
    EXPECT_FALSE(visible(box, "m_pNodeQuickOpen"));
    // Both rewards valid: slots 1 and 2, by their grades.
    EXPECT_TRUE(visible(box, "node1"));
    EXPECT_TRUE(visible(box, "m_pSpriteLow1"));
    EXPECT_TRUE(visible(box, "m_pSpriteHigh2"));
    EXPECT_FALSE(visible(box, "node3"));
    EXPECT_EQ(text(box, "m_pLabelName2"), "Gems");
    box->onCloseClick(nullptr);
    // The old screen has to go before openPopup runs again, or the first screen and its boxes
    // would still be there beside the new one.
    screen->removeFromParentAndCleanup(true);
    step();

    box = openPopup(screen, {{24501, 1}}, 1);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(visible(box, "m_pButtonOpen"));
    EXPECT_FALSE(visible(box, "m_pLabelOtherBoxIsOpen"));
    ASSERT_TRUE(press(box, "onOpenClick"));
    EXPECT_EQ(bodies(16826), std::vector<Bytes>{Bytes({1})});
    // The reply has only a result and an end time. The popup stays open, turns to the unlocking
    // state by itself and counts down from 250 seconds, which is 4 minutes and 10 seconds.
    wire().reply(16827).u8(0).u32(kNow + 250).push();
    step();
    EXPECT_EQ(box->getState(), kBoxUnlocking);
    EXPECT_EQ(bodies(16820), std::vector<Bytes>{Bytes({1})}) << "the unlock asks the price";
    EXPECT_TRUE(visible(box, "m_pNodeQuickOpen"));
    EXPECT_EQ(text(box, "m_pLabelTime"), "00:04:10");
}

TEST_F(ExtremeBoxTest, AnUnlockingPopupShowsThePriceAndOpensAtZeroWithoutAsking) {
    QZ_LayerExtremeMain* screen = nullptr;
    QZ_NodeExtremeWinBoxReward* box = openPopup(screen, {{24502, 3, kNow + 3}}, 3);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(bodies(16820), std::vector<Bytes>{Bytes({3})});
    // Only reward 2 is valid: it goes to slot 3.
    EXPECT_FALSE(visible(box, "node1"));
    EXPECT_FALSE(visible(box, "node2"));
    EXPECT_TRUE(visible(box, "node3"));
    EXPECT_TRUE(visible(box, "m_pSpriteMid3"));
    EXPECT_EQ(text(box, "m_pLabelName3"), "Scroll");
    // A failed price reply comes first, and the popup must survive it and still take the price
    // from the next good one.
    wire().reply(16821).u8(1).push();
    step();
    wire().reply(16821).u8(0).u32(250).push();
    step();
    EXPECT_EQ(text(box, "m_pLabelNeed"), "250");
    wire().clearSent();
    // The handler is called directly because the open button is hidden in this state. The handler
    // has to check the state itself, and not rely on the button being out of reach.
    box->onOpenClick(nullptr, 0);
    EXPECT_EQ(wire().sent().size(), 0u) << "an unlocking box opens only by the quick open";
    serverTime(kNow + 3);
    frames().runFor(1.05);
    EXPECT_EQ(box->getState(), kBoxReady);
    EXPECT_TRUE(visible(box, "m_pButtonOpen"));
    EXPECT_FALSE(visible(box, "m_pNodeQuickOpen"));
    EXPECT_EQ(wire().sent().size(), 0u) << "no request at zero";
    ASSERT_TRUE(press(box, "onOpenClick"));
    EXPECT_EQ(bodies(16818), std::vector<Bytes>{Bytes({1, 3})});
    // The reply is a result byte, five 32-bit amounts and two 16-bit counts, here both zero. Only
    // the first amount is set, which is enough for the main screen to put up a reward layer after
    // the popup is gone.
    wire().reply(16819).u8(0).u32(10).u32(0).u32(0).u32(0).u32(0).u16(0).u16(0).push();
    step();
    EXPECT_EQ(popup(screen), nullptr);
    EXPECT_FALSE(screen->getHaveWinRewardNode());
    EXPECT_NE(find<QZ_LayerRewardMore>(screen), nullptr) << "the main screen shows the rewards";
}

TEST_F(ExtremeBoxTest, AQuickOpenShowsTheRewardsOverTheMainScreenAndCloses) {
    QZ_LayerExtremeMain* screen = nullptr;
    QZ_NodeExtremeWinBoxReward* box = openPopup(screen, {{24501, 2, kNow + 900}}, 2);
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(press(box, "onQuickOpenClick"));
    EXPECT_EQ(bodies(16822), std::vector<Bytes>{Bytes({2})});
    wire().reply(16823).u8(1).push();
    step();
    EXPECT_EQ(popup(screen), box) << "a failed quick open keeps the popup";
    wire().reply(16823).u8(0).u32(0).u32(0).u32(0).u32(20).u32(0).u16(0).u16(0).push();
    step();
    EXPECT_EQ(popup(screen), nullptr);
    EXPECT_FALSE(screen->getHaveWinRewardNode());
    QZ_LayerRewardMore* rewards = find<QZ_LayerRewardMore>(screen);
    ASSERT_NE(rewards, nullptr);
    // The reward layer hangs on the main screen and not on the popup, which is removed in the same
    // step and would take its children with it.
    EXPECT_EQ(rewards->getParent(), screen);
}

TEST_F(ExtremeBoxTest, APositionWithoutABoxOrRowShowsNothingAndOpensNothing) {
    Info in;
    // Type 9999 has no row in the box table, so the cell has a box but nothing to describe it. The
    // press still reaches the handler, which must end without a popup or a request.
    in.boxes = {{9999, 1}};
    info(in);
    QZ_LayerExtremeMain* screen = open();
    QZ_NodeExtremeBox* c = cell(screen, 1);
    ASSERT_NE(c, nullptr);
    for (const char* n : {"m_pNodeLock", "m_pNodeTime", "m_pNodeGet", "m_pSpriteLow", "m_pSpriteMiddle", "m_pSpriteHigh"})
        EXPECT_FALSE(visible(c, n)) << n;
    EXPECT_EQ(text(c, "m_pLabelBoxName"), "");
    ASSERT_TRUE(press(c, "onBoxClick"));
    EXPECT_EQ(popup(screen), nullptr);
    EXPECT_EQ(wire().sent().size(), 0u);
}

}  // namespace
}  // namespace arenatest
