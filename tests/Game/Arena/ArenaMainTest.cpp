// The arena main screen: the head and card strips, paging, the selection, the count-downs with
// their info requests, and the fight checks.
#include <gtest/gtest.h>

#include "ArenaFixture.h"
#include "Common/ScrollViewEX.h"
#include "Common/SocketClient.h"
#include "Game/Arena/QZ_ArenaManager.h"
#include "Game/Arena/QZ_LayerArenaMain.h"
#include "Game/Campaign/CampaignText.h"
#include "Game/General/GerData.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/General/QZ_LayerGerDetail.h"
#include "Game/General/QZ_NodeGerAid.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Team/QZ_TeamData.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Scene.h"
#include "engine/TouchDispatcher.h"
#include "support/Prompts.h"

namespace arenatest {
namespace {

class ArenaMainTest : public ArenaTest {
protected:
    void SetUp() override {
        ArenaTest::SetUp();
        // The added line turns 70000157, which otherwise reads as its own number, into a format,
        // so a quality limit of 10 shows as "Q10".
        loadTexts(arenaTexts() + "70000157=Q%d\n");
    }

    // n generals of types 1001.. on line-up positions 0.., ids 9001.., of that quality.
    void lineUp(int n, uint16_t quality = 10) {
        // Ids, types and levels all rise with the position, so a check can tell which general is
        // shown: position 5 has id 9006, type 1006 and level 25.
        std::string rows;
        for (int i = 0; i < n; ++i)
            rows += "<general gertypeid=\"" + std::to_string(1001 + i) + "\" gername=\"G" + std::to_string(i) +
                    "\" gerface=\"\" gercard=\"\" gerdescription=\"\" gestar=\"2\"/>";
        writeTable("xml/general.xml", "<root>" + rows + "</root>");
        // Dropped once the table is written, so the next instance knows these types and starts
        // without the generals of an earlier line-up.
        QZ_GerManager::destroyInstance();
        for (int i = 0; i < n; ++i) {
            GerData* ger = engine::autoreleased(new GerData());
            ger->setGerID(9001 + i);
            ger->setGerTypeID(static_cast<uint16_t>(1001 + i));
            ger->setGerQuallity(quality);
            ger->setGerLevel(static_cast<uint16_t>(20 + i));
            QZ_GerManager::getInstance()->getGerDataArray()->addObject(ger);
            // The line-up position and the manager's array share one object.
            QZ_TeamData::getInstance()->getTeamPos(i)->setGer(ger);
        }
    }
    // 20106: open from the past to the end, the fights, the arena general.
    void info(uint32_t end, uint8_t left = 4, uint8_t max = 10, uint64_t gerID = 9001, uint32_t recovery = kNow + 60) {
        // The start of 1 is long past, so only the end decides whether the arena is open. Values
        // are sent for general 9001 alone.
        wire().reply(20106).u32(1).u32(end).u16(7).u8(left).u8(max).u32(recovery).u64(300).u64(gerID).u16(1)
            .u64(9001).u64(12000).u64(800).push();
        step();
    }
    QZ_LayerArenaMain* open() {
        // An info has to arrive before this call if the screen is to open with data. The requests
        // and prompts of the opening are cleared, so a test about those creates the screen itself.
        QZ_LayerArenaMain* screen = QZ_LayerArenaMain::create();
        scene()->addChild(screen);
        step();
        wire().clearSent();
        clearPrompts();
        return screen;
    }
    // The head's selection frame is shown.
    static bool selected(QZ_NodeGerAid* head) {
        engine::Node* frame = member(head, "m_pNodeSelect");
        return frame && frame->isVisible();
    }
    static engine::Node* heads(QZ_LayerArenaMain* s) { return s->getHeadStrip()->getContainer(); }
    static engine::Node* cards(QZ_LayerArenaMain* s) { return s->getCardStrip()->getContainer(); }
    static std::string text(engine::Node* root, const char* name) {
        // Within this class this hides the fixture's text(), and a missing label reads as
        // "(none)".
        auto* label = dynamic_cast<engine::LabelTTF*>(member(root, name));
        return label ? label->getString() : "(none)";
    }
    // A drag across the card strip by dx in steps, held still before the release when asked.
    void dragCards(QZ_LayerArenaMain* s, float dx, bool holdStill) {
        // The drag starts in the middle of the strip and moves a tenth of dx per frame, so a drag
        // of -0.7 cards goes 0.07 cards at a time.
        engine::Rect r = s->getCardStrip()->getViewRect();
        engine::Point at(r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2);
        engine::TouchDispatcher* t = engine::Director::getInstance()->getTouchDispatcher();
        t->injectTouchBegan(1, at);
        for (int i = 1; i <= 10; ++i) {
            t->injectTouchMoved(1, engine::Point(at.x + dx * i / 10, at.y));
            step();
        }
        // Repeats the last position, so the finger is at rest when it lets go and the strip does
        // not glide on.
        if (holdStill) t->injectTouchMoved(1, engine::Point(at.x + dx, at.y));
        t->injectTouchEnded(1, engine::Point(at.x + dx, at.y));
        // Gives the strip time to settle on a card before positions are compared.
        frames().runFor(1.0);
    }
};

TEST_F(ArenaMainTest, HeadStripRule) {
    struct Case {
        // Four heads fit, and the strip keeps the selected head second from the left where it can.
        // With six heads 80 wide, index 2 gives -80; index 5 would give -320 but stops at -160,
        // where the last head is at the right edge; index 0 stays at 0.
        int heads, index;
        float x;
    } cases[] = {{6, 5, -160}, {6, 1, 0}, {6, 2, -80}, {6, 0, 0}, {6, 3, -160}, {5, 2, -80}, {5, 1, 0}, {4, 3, 0}, {4, 0, 0}, {1, 0, 0}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(QZ_LayerArenaMain::headStripX(c.heads, c.index, 80), c.x) << c.heads << " heads, index " << c.index;
}

// W = 200: 20 % of a card starts a move, at rest it needs half a card, a glide goes on at once.
TEST_F(ArenaMainTest, PagingThresholdsClamped) {
    // The distance is measured from the resting place of the page it came from. Page 2 rests at
    // -400, so -340 is 60 back, or 30 %: a glide goes to page 1, a strip at rest stays. With three
    // cards the result stays within 0 to 2, even for -900.
    struct Case {
        float x;
        int from;
        bool gliding;
        int to;
    } cases[] = {{-60, 0, false, 0},  {-50, 0, true, 1},   {-120, 0, false, 1}, {-320, 1, false, 2},
                 {-340, 2, false, 2}, {-340, 2, true, 1},  {30, 0, true, 0},    {-900, 2, true, 2},
                 {-400, 2, false, 2}, {-280, 2, false, 1}, {0, 0, false, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(QZ_LayerArenaMain::pageAfterScroll(c.x, c.from, 3, 200, c.gliding), c.to)
            << "x " << c.x << " from " << c.from << (c.gliding ? " gliding" : " at rest");
}

TEST_F(ArenaMainTest, SixHeadsShowArrowsAndSlideTheStripByTheRule) {
    lineUp(6);
    info(kNow + 100);
    QZ_LayerArenaMain* s = open();
    ASSERT_EQ(s->getHeadCount(), 6);
    float hw = s->getHeadWidth();
    EXPECT_FLOAT_EQ(hw, member(s, "m_pHeadScroller")->getContentSize().width / 4);
    EXPECT_TRUE(member(s, "m_pSpLeft")->isVisible());
    QZ_NodeGerAid* head = s->getHead(4);
    ASSERT_NE(head, nullptr);
    // The head has the fixed tag 50 inside a holder, and the holder carries the index as its tag
    // and sits at index times the head width.
    EXPECT_EQ(head->getTag(), 50);
    EXPECT_EQ(head->getParent()->getTag(), 4);
    EXPECT_FLOAT_EQ(head->getParent()->getPositionX(), 4 * hw);
    EXPECT_EQ(head->getIndex(), 4);
    s->moveToIndex(5);
    frames().runFor(0.3);
    // Index 5 would ask for four heads to the left, but with six heads and four in view the strip
    // stops at two. The cards have no such limit and move the full five widths.
    EXPECT_FLOAT_EQ(heads(s)->getPositionX(), -2 * hw);
    EXPECT_FLOAT_EQ(cards(s)->getPositionX(), -5 * s->getCardWidth());
    EXPECT_EQ(s->getSelectedGerId(), 9006u);
    EXPECT_TRUE(selected(s->getHead(5)));
    EXPECT_FALSE(selected(s->getHead(0)));
    // Once the move is over, only the current card is left visible.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(cards(s)->getChildByTag(i)->isVisible(), i == 5) << i;
    EXPECT_EQ(text(s, "m_pLevel"), "25");
    s->moveToIndex(1);
    frames().runFor(0.3);
    EXPECT_FLOAT_EQ(heads(s)->getPositionX(), 0);
}

// Four heads fill the view exactly, so there is nothing to scroll to: selecting the last one moves
// the cards but not the heads.
TEST_F(ArenaMainTest, FourHeadsHideTheArrowsAndNeverMoveTheHeads) {
    lineUp(4);
    info(kNow + 100);
    QZ_LayerArenaMain* s = open();
    EXPECT_FALSE(member(s, "m_pSpLeft")->isVisible());
    EXPECT_FALSE(member(s, "m_pSpRight")->isVisible());
    s->moveToIndex(3);
    frames().runFor(0.3);
    EXPECT_FLOAT_EQ(heads(s)->getPositionX(), 0);
    EXPECT_EQ(s->getSelectedGerId(), 9004u);
}

TEST_F(ArenaMainTest, TheArenaGeneralIsSelectedOnOpeningElseTheFirst) {
    lineUp(3);
    info(kNow + 100, 4, 10, 9003);
    QZ_LayerArenaMain* s = open();
    EXPECT_EQ(s->getSelectedIndex(), 2);
    // An id outside the line-up gives index 0, and the same fallback selects the first general
    // when the info names 424242.
    EXPECT_EQ(s->getIndexByGerId(424242), 0);
    // Taken off the scene first, so the second info is met by a newly opened screen with no
    // selection of its own.
    s->removeFromParentAndCleanup(true);
    info(kNow + 100, 4, 10, 424242);
    s = open();
    EXPECT_EQ(s->getSelectedIndex(), 0);
    EXPECT_EQ(s->getSelectedGerId(), 9001u);
    EXPECT_EQ(text(s, "m_pAttack"), "800");
    EXPECT_EQ(text(s, "m_pGerName"), CampaignText::gerName(1001, 10));
}

TEST_F(ArenaMainTest, AnEmptyLineUpSelectsNothingSoAFightAsksForAGeneral) {
    // The info still names general 9001, but nobody is in the line-up. The selected id is then 0,
    // and the fight button asks for a general instead of sending a request.
    info(kNow + 100);
    QZ_LayerArenaMain* s = open();
    EXPECT_EQ(s->getHeadCount(), 0);
    EXPECT_EQ(s->getSelectedGerId(), 0u);
    ASSERT_TRUE(press(s, "onBattleClick"));
    EXPECT_TRUE(testsupport::promptedLine("toast(10000163)"));
    EXPECT_EQ(wire().sentCount(20101), 0u);
}

// A release held still snaps back or on by half a card; the new card is the current one, so the
// next drag pages on from it.
TEST_F(ArenaMainTest, ADragPagesOneCardAndTheNextDragPagesOn) {
    lineUp(4);
    info(kNow + 100);
    QZ_LayerArenaMain* s = open();
    float w = s->getCardWidth();
    // 0.3 of a card is less than the half needed at rest, so the strip returns to 0.
    dragCards(s, -0.3f * w, true);
    EXPECT_EQ(s->getSelectedIndex(), 0);
    EXPECT_FLOAT_EQ(cards(s)->getPositionX(), 0);
    dragCards(s, -0.7f * w, true);
    EXPECT_EQ(s->getSelectedIndex(), 1);
    EXPECT_FLOAT_EQ(cards(s)->getPositionX(), -w);
    EXPECT_EQ(s->getSelectedGerId(), 9002u);
    // This drag starts from page 1, so the strip is released at -1.7 cards. That is 0.7 past the
    // current page and leads to page 2; it would not work out if the first drag had left the old
    // index in place.
    dragCards(s, -0.7f * w, true);
    EXPECT_EQ(s->getSelectedIndex(), 2);
    EXPECT_FLOAT_EQ(cards(s)->getPositionX(), -2 * w);
    EXPECT_TRUE(selected(s->getHead(2)));
    EXPECT_FALSE(selected(s->getHead(1)));
}

TEST_F(ArenaMainTest, CountDownsAndTheFullFightsText) {
    lineUp(1);
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds, and 61 seconds are 1 minute and 1 second.
    info(kNow + 3725, 4, 10, 9001, kNow + 61);
    QZ_LayerArenaMain* s = open();
    EXPECT_EQ(text(s, "m_pEndTime"), "01:02:05");
    EXPECT_EQ(text(s, "m_pRecoverTime"), "00:01:01");
    EXPECT_EQ(text(s, "m_pValidCount"), "4/10");
    EXPECT_EQ(text(s, "m_pTimePreLabel"), "70000161");
    EXPECT_TRUE(member(s, "m_pBattleMenu")->isVisible());
    // With 10 of 10 fights there is nothing to recover, so a text replaces the count-down. With 9
    // of 10 and a recovery time 5 seconds ago, the count-down stops at zero and does not go
    // negative.
    info(kNow + 3725, 10, 10, 9001, kNow - 5);
    EXPECT_EQ(text(s, "m_pRecoverTime"), "70000160");
    info(kNow + 3725, 9, 10, 9001, kNow - 5);
    EXPECT_EQ(text(s, "m_pRecoverTime"), "00:00:00");
}

TEST_F(ArenaMainTest, BeforeTheOpeningTheFightIsHidden) {
    lineUp(1);
    // Start and end are both ahead. The label counts to the start, 50 seconds away, and not to the
    // end at 500.
    wire().reply(20106).u32(kNow + 50).u32(kNow + 500).u16(7).u8(4).u8(10).u32(kNow).u64(0).u64(9001).u16(0).push();
    step();
    QZ_LayerArenaMain* s = open();
    EXPECT_EQ(text(s, "m_pTimePreLabel"), "70000162");
    EXPECT_EQ(text(s, "m_pEndTime"), "00:00:50");
    EXPECT_FALSE(member(s, "m_pBattleMenu")->isVisible());
    EXPECT_FALSE(member(s, "m_pBattleLabel")->isVisible());
}

// Past the arena time: one info request while it is pending; an answer still past asks again only
// 5 s of server time after the last ask, not on every redraw.
TEST_F(ArenaMainTest, PastTheArenaTimeAsksOnceAndThenEveryFiveSeconds) {
    lineUp(1);
    info(kNow - 10);
    // Created by hand, because open() would clear the very request that is counted here.
    QZ_LayerArenaMain* s = QZ_LayerArenaMain::create();
    scene()->addChild(s);
    EXPECT_EQ(wire().sentCount(20105), 1u);
    EXPECT_TRUE(s->isRefreshPending());
    frames().runFor(3.0);
    EXPECT_EQ(text(s, "m_pEndTime"), "00:00:00");
    EXPECT_EQ(wire().sentCount(20105), 1u) << "pending until its answer";
    // The request went out when the screen was created, with the server clock still at kNow; the
    // five seconds run from there and not from the answer.
    uint32_t asked = kNow;
    info(kNow - 10);
    step();
    EXPECT_FALSE(s->isRefreshPending());
    EXPECT_EQ(wire().sentCount(20105), 1u) << "the answer's redraw asks nothing";
    // Small steps stop close to the moment of the second request, so the clock can be compared
    // exactly. The limit of 80 steps, 8 seconds, ends the loop if no request comes.
    for (int i = 0; i < 80 && wire().sentCount(20105) == 1; ++i) frames().runFor(0.1);
    ASSERT_EQ(wire().sentCount(20105), 2u);
    EXPECT_EQ(SocketClient::getInstance()->getServerTime(), asked + 5);
}

TEST_F(ArenaMainTest, FightChecksQualityThenFightsThenSends) {
    lineUp(1, 9);
    // Quality 9 is below the limit of 10, so the fight is refused for quality although four fights
    // are left. With the limit at 9 the same general passes, and the next check, the fights left,
    // can be seen.
    role()->setArenaGerRankLimit(10);
    info(kNow + 100);
    QZ_LayerArenaMain* s = open();
    ASSERT_TRUE(press(s, "onBattleClick"));
    EXPECT_TRUE(testsupport::promptedLine("toast(Q10)"));
    role()->setArenaGerRankLimit(9);
    info(kNow + 100, 0);
    clearPrompts();
    ASSERT_TRUE(press(s, "onBattleClick"));
    EXPECT_TRUE(testsupport::promptedLine("toast(70000158)"));
    // Covers both refusals: neither may have sent a fight request before the one fight below does.
    EXPECT_EQ(wire().sentCount(20101), 0u);
    info(kNow + 100, 1);
    ASSERT_TRUE(press(s, "onBattleClick"));
    ASSERT_EQ(wire().sentCount(20101), 1u);
}

TEST_F(ArenaMainTest, ACardTapOpensTheDetailButNotAfterADrag) {
    lineUp(2);
    info(kNow + 100);
    QZ_LayerArenaMain* s = open();
    ASSERT_TRUE(press(s, "onCardClick"));
    auto* detail = onRunningScene<QZ_LayerGerDetail>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->getGerUid(), 9001u);
    EXPECT_EQ(detail->getMode(), 1);
    // The detail hangs on the running scene itself and not on the arena screen.
    EXPECT_EQ(detail->getParent(), runningScene());
    EXPECT_EQ(detail->getZOrder(), 4);
    // Removed first, so finding no detail after the drag shows that the release was not taken as a
    // tap.
    detail->removeFromParentAndCleanup(true);
    step();
    dragCards(s, -40, false);
    EXPECT_EQ(onRunningScene<QZ_LayerGerDetail>(), nullptr);
}

TEST_F(ArenaMainTest, AHeadTapSelectsItsHoldersIndex) {
    lineUp(3);
    info(kNow + 100);
    QZ_LayerArenaMain* s = open();
    // The search starts at the third head; from the screen it would press the first match in the
    // tree.
    ASSERT_TRUE(press(s->getHead(2), "onIconClick"));
    frames().runFor(0.3);
    EXPECT_EQ(s->getSelectedIndex(), 2);
    EXPECT_FLOAT_EQ(cards(s)->getPositionX(), -2 * s->getCardWidth());
}

}  // namespace
}  // namespace arenatest
