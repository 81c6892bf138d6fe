// The three-versus-three main screen: its views by the replies, the tabs, the count-down, the
// dragging of own units, and its squad units, heads and report rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ArenaFixture.h"
#include "Common/QZ_DescriptionCommonTable.h"
#include "Game/Arena/QZ_LayerThreeVsThree.h"
#include "Game/Arena/QZ_MyReportTVTNodeItem.h"
#include "Game/Arena/QZ_NBReportTVTNodeItem.h"
#include "Game/Arena/QZ_NodeTVTRankHead.h"
#include "Game/Arena/QZ_TVTManager.h"
#include "Game/Arena/QZ_TVTNodeItem.h"
#include "Game/Arena/TVTRecords.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_Message.h"
#include "Game/UI/RichBox.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Scene.h"
#include "engine/TouchDispatcher.h"

namespace arenatest {
namespace {

// Drives QZ_LayerThreeVsThree through replies, tab presses and injected touches, then checks the
// small nodes and report rows on their own. The usual order is openEvent, which leaves the manager
// with an open event and an info record, then openScreen, which builds the layer from that state
// and forgets the requests made so far. Later replies change the screen while it is shown. Member
// carries what a test may vary in a squad entry, with 1000 as the power unless given.
struct Member {
    std::string name;
    uint8_t position;
    uint64_t power = 1000;
};

class TVTScreenTest : public ArenaTest {
protected:
    void SetUp() override {
        ArenaTest::SetUp();
        // Two texts for ageText: one without a number and one that takes the count of days.
        writeTable("xml/description/gameinfo.xml", "<infos><d id=\"26\" 汉语=\"today\"/><d id=\"27\" 汉语=\"%d days\"/></infos>");
        writeTable("xml/description/config.xml", "<config><file path=\"gameinfo.xml\"/></config>");
        // The table object is dropped after the files are written, so its next use can read them
        // rather than keep earlier content.
        QZ_DescriptionCommonTable::destroyInstance();
        QZ_TVTManager::getInstance();
    }
    void TearDown() override {
        QZ_TVTManager::destroyInstance();
        ArenaTest::TearDown();
    }
    QZ_TVTManager* tvt() { return QZ_TVTManager::getInstance(); }

    static void squad(testsupport::WireFrame& f, const std::vector<Member>& list) {
        f.u16(static_cast<uint16_t>(list.size()));
        for (const Member& m : list) f.u32(700 + m.position).str(m.name).u16(20).u64(m.power).u8(2).u8(m.position).u8(1);
    }
    // The event open: 15820 open, then 15802 result 1 (end in 3725 s, cost 50, rank 7, score 100).
    void openEvent(const std::vector<Member>& own, const std::vector<Member>& enemy, uint8_t ownFree = 0) {
        // The open answer goes first, so the event already counts as open when the info arrives.
        wire().reply(15820).u8(1).push();
        testsupport::WireFrame f = wire().reply(15802);
        f.u8(1).u32(3725).u8(ownFree).u8(0).u16(50).u32(7).u32(100);
        squad(f, own);
        squad(f, enemy);
        f.u16(5).push();
        step();
    }
    QZ_LayerThreeVsThree* openScreen() {
        QZ_LayerThreeVsThree* s = QZ_LayerThreeVsThree::create();
        scene()->addChild(s);
        step();
        // Drops what opening the screen asked for, so later counts cover the test's own actions.
        wire().clearSent();
        return s;
    }
    static std::string text(engine::Node* root, const char* name) {
        auto* label = dynamic_cast<engine::LabelTTF*>(member(root, name));
        return label ? label->getString() : "(none)";
    }
    static QZ_TVTNodeItem* unitIn(engine::Node* slot) { return find<QZ_TVTNodeItem>(slot); }
    static engine::Point world(engine::Node* slot, float x, float y) {
        return slot->convertToWorldSpace(engine::Point(x, y));
    }
    // A request can leave a wait prompt on the screen; the tests clear it before the next press or
    // drag.
    void dropPrompts() {
        QZ_Message::sharedQZ_Message()->removeALLMessage();
        step();
    }
    static engine::TouchDispatcher* touches() { return engine::Director::getInstance()->getTouchDispatcher(); }
};

// The squads are laid out by position, but from the first three listed members alone, and a
// position outside 1 to 3 gets no slot.
TEST_F(TVTScreenTest, OpenViewPlacesTheFirstThreeMembersByPosition) {
    openEvent({{"C", 3, 4000000000ull}, {"A", 1, 4000000000ull}, {"Z", 0}, {"D", 2}}, {{"X", 1}, {"Y", 4}, {"W", 2}}, 1);
    QZ_LayerThreeVsThree* s = openScreen();
    EXPECT_TRUE(member(s, "m_pTeamContainer")->isVisible());
    EXPECT_FALSE(member(s, "m_pNodeEnd")->isVisible());
    EXPECT_FALSE(member(s, "m_pContainer")->isVisible());
    // Only the first three listed: C in 3, A in 1; Z (position 0) skipped, D (fourth) not shown.
    ASSERT_NE(unitIn(s->getOwnSlot(0)), nullptr);
    EXPECT_EQ(text(s->getOwnSlot(0), "m_pRoleName"), "A");
    EXPECT_EQ(text(s->getOwnSlot(2), "m_pRoleName"), "C");
    EXPECT_EQ(unitIn(s->getOwnSlot(1)), nullptr);
    EXPECT_EQ(text(s->getEnemySlot(0), "m_pRoleName"), "X");
    EXPECT_EQ(text(s->getEnemySlot(1), "m_pRoleName"), "W");
    EXPECT_EQ(unitIn(s->getEnemySlot(2)), nullptr);
    EXPECT_NE(member(unitIn(s->getEnemySlot(0)), "m_pConsionSize"), nullptr);
    EXPECT_EQ(text(s, "m_pRankFX"), "7");
    EXPECT_EQ(text(s, "m_pIntegralFX"), "100");
    EXPECT_EQ(text(s, "m_pTimeTip"), "活动结束倒计时:");
    // 3725 s is 1 h, 2 min and 5 s.
    EXPECT_EQ(text(s, "m_pOverTime"), "01:02:05");
    // Three times 1000: Y counts although position 4 gives it no slot.
    EXPECT_EQ(text(s, "m_pEnemyPower"), "3000");
    // A free refresh shows the free sign and hides the price; a paid one does the reverse, as the
    // enemy's side shows.
    EXPECT_TRUE(member(s, "m_pRefreshOurfree")->isVisible());
    EXPECT_FALSE(member(s, "m_pRefreshOurNeed")->isVisible());
    EXPECT_FALSE(member(s, "m_pRefreshEnemyfree")->isVisible());
    EXPECT_EQ(text(s, "m_pRefreshEnemyNeed"), "元宝:50");
    // Slots at (W/4, 5H/6), (W/4, H/2), (W/4, H/6); the enemy's at 3W/4.
    engine::Size box = member(s, "m_pTeamContainer")->getContentSize();
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(s->getOwnSlot(i)->getPositionX(), box.width / 4);
        EXPECT_FLOAT_EQ(s->getOwnSlot(i)->getPositionY(), box.height * (5 - 2 * i) / 6);
        EXPECT_FLOAT_EQ(s->getEnemySlot(i)->getPositionX(), box.width * 3 / 4);
    }
    // The count-down ticks each second from the info's end time.
    serverTime(kNow + 3724);
    // The clock now stands one second before the end. The text is worked out from the server time,
    // so 70 steps lead to 00:00:01 and not to a count taken down from 01:02:05.
    step(70);
    EXPECT_EQ(text(s, "m_pOverTime"), "00:00:01");
}

// Opened with no reply at all, the screen shows zeros; the 15822 reply then brings the closed view
// and the player's own score and rank.
TEST_F(TVTScreenTest, ClosedViewShowsTheFirstThreeByRankAndNoRecordShowsZeros) {
    QZ_LayerThreeVsThree* s = openScreen();
    EXPECT_FALSE(member(s, "m_pTeamContainer")->isVisible());
    EXPECT_EQ(text(s, "m_pRankFX"), "0");
    EXPECT_EQ(text(s, "m_pOverTime"), "00:00:00");
    testsupport::WireFrame f = wire().reply(15822);
    f.u8(1).u16(3);
    // Sent out of order and with a gap: the places are filled by ascending rank, so rank 5 takes
    // the third place although no entry has rank 3.
    const uint32_t ranks[] = {2, 1, 5};
    for (uint32_t rank : ranks)
        f.u32(900 + rank).str("R" + std::to_string(rank)).u64(5000000000ull).u32(10 * rank).u8(1).u32(rank).u8(1).u16(30);
    f.u32(40).u32(12).u32(0).push();
    step();
    EXPECT_TRUE(member(s, "m_pNodeEnd")->isVisible());
    EXPECT_EQ(text(member(s, "m_pFirstRole"), "m_pRoleName"), "R1");
    EXPECT_EQ(text(member(s, "m_pSecondRole"), "m_pRoleName"), "R2");
    EXPECT_EQ(text(member(s, "m_pThirdRole"), "m_pRoleName"), "R5");
    EXPECT_EQ(text(member(s, "m_pFirstRole"), "m_pFightPower"), "战斗力:5000000000");
    EXPECT_EQ(text(s, "m_pRankFX"), "12");
    EXPECT_EQ(text(s, "m_pIntegralFX"), "40");
    EXPECT_EQ(text(s, "m_pTimeTip"), "活动开启倒计时:");
    // An opening time already reached: "00:00:00" and no timer.
    EXPECT_EQ(text(s, "m_pOverTime"), "00:00:00");
    EXPECT_EQ(QZ_LayerThreeVsThree::countDownText(0), "00:00:00");
    EXPECT_EQ(QZ_LayerThreeVsThree::countDownText(-5), "00:00:00");
    // 90061 = 25 * 3600 + 61, and the hours run on past 24 instead of starting a new day.
    EXPECT_EQ(QZ_LayerThreeVsThree::countDownText(90061), "25:01:01");
}

// A press sends a request and leaves the view alone; the reply switches it. The view numbers seen
// here are 0 for the event, 1 for the ranking and 3 for the famous reports.
TEST_F(TVTScreenTest, RepliesChangeTheViewAndFailuresLeaveIt) {
    openEvent({{"A", 1}}, {{"X", 1}});
    QZ_LayerThreeVsThree* s = openScreen();
    // The list area as on a 480-high screen (this frame is 640 high), clear of the tabs.
    member(s, "m_pContainer")->setPositionY(90);
    member(s, "m_pContainer")->setContentSize(engine::Size(300, 200));
    // The tab of the current view sends nothing.
    EXPECT_TRUE(press(s, "OnArenaClick"));
    EXPECT_TRUE(wire().sent().empty());
    EXPECT_TRUE(press(s, "OnRankClick"));
    EXPECT_EQ(wire().sentCount(15803), 1u);
    EXPECT_EQ(s->getViewMode(), 0);  // only the reply changes the view
    testsupport::WireFrame f = wire().reply(15804);
    f.u16(2);
    // The player is in the list already, so the manager appends no own entry and the table has two
    // rows.
    for (uint32_t id : {kOwnID + 1, kOwnID}) f.u32(id).str("P").u64(1).u32(1).u8(1).u32(1).u8(1).u16(1);
    f.push();
    step();
    EXPECT_EQ(s->getViewMode(), 1);
    ASSERT_NE(s->getTable(), nullptr);
    EXPECT_EQ(s->numberOfCellsInTableView(s->getTable()), 2u);
    EXPECT_TRUE(member(s, "m_pContainer")->isVisible());
    wire().clearSent();
    EXPECT_TRUE(press(s, "OnRankClick"));
    EXPECT_TRUE(wire().sent().empty());
    // A report reply that is not the own list shows the famous list.
    wire().reply(15806).u8(2).u16(0).u16(1).u64(9).str("O").u8(1).str("S").u32(kNow).push();
    step();
    EXPECT_EQ(s->getViewMode(), 3);
    EXPECT_EQ(s->numberOfCellsInTableView(s->getTable()), 1u);
    // 15820 in a list view only stops the count-down.
    dropPrompts();
    wire().clearSent();
    wire().reply(15820).u8(1).push();
    step();
    EXPECT_TRUE(wire().sent().empty());
    // Asks for the info again, but no 15802 follows, so the view is still 3 at the end.
    EXPECT_TRUE(press(s, "OnArenaClick"));
    EXPECT_EQ(wire().sentCount(15801), 1u);
    // A refresh refused for gold does not refresh; the screen stays clean.
    wire().reply(15810).u8(3).u8(0).push();
    step();
    EXPECT_FALSE(s->isDirty());
    EXPECT_EQ(s->getViewMode(), 3);
}

// In the event view a 15820 answer is followed up: closed asks for the record with 15821, not
// 15801. In a list view the same kind of reply sends nothing.
TEST_F(TVTScreenTest, IsOpenReplyInTheEventViewAsksAgain) {
    openEvent({{"A", 1}}, {{"X", 1}});
    QZ_LayerThreeVsThree* s = openScreen();
    (void)s;
    wire().reply(15820).u8(0).push();
    step();
    EXPECT_EQ(wire().sentCount(15821), 1u);
    EXPECT_EQ(wire().sentCount(15801), 0u);
}

// Box 100 x 130: a touch is claimed within +-65 vertically; a drop lands within +-100.
TEST_F(TVTScreenTest, DraggingAnOwnUnitAsksToSwapPositions) {
    openEvent({{"A", 1}, {"B", 2}}, {{"X", 1}});
    QZ_LayerThreeVsThree* s = openScreen();
    // As on a squads area 600 high: slots 200 apart.
    s->getTouchBox()->setContentSize(engine::Size(100, 130));
    // At 500, 300 and 100 the drop zones of 100 either way just meet and don't overlap, so a drop
    // inside one has a single target.
    for (int i = 0; i < 3; ++i) s->getOwnSlot(i)->setPositionY(500.0f - 200.0f * static_cast<float>(i));
    engine::Node* first = s->getOwnSlot(0);
    // Out of the box, on an enemy slot, and on an empty own slot: not claimed.
    touches()->injectTouchBegan(1, world(first, 0, 70));
    EXPECT_EQ(s->getDragged(), QZ_LayerThreeVsThree::kNotDragged);
    touches()->injectTouchEnded(1, world(first, 0, 70));
    touches()->injectTouchBegan(1, world(s->getEnemySlot(0), 0, 0));
    EXPECT_EQ(s->getDragged(), QZ_LayerThreeVsThree::kNotDragged);
    touches()->injectTouchEnded(1, world(s->getEnemySlot(0), 0, 0));
    touches()->injectTouchBegan(1, world(s->getOwnSlot(2), 0, 0));
    EXPECT_EQ(s->getDragged(), QZ_LayerThreeVsThree::kNotDragged);
    touches()->injectTouchEnded(1, world(s->getOwnSlot(2), 0, 0));
    EXPECT_TRUE(wire().sent().empty());

    // On the third slot, 95 below its centre is inside the limit of 100 and 105 isn't. An empty
    // slot is a valid target, an occupied one too, but the unit's own slot asks for nothing.
    struct Case {
        int target;
        float dy;
        bool sends;
    } cases[] = {{2, -95, true}, {2, -105, false}, {0, 0, false}, {1, 0, true}};
    for (const Case& c : cases) {
        wire().clearSent();
        touches()->injectTouchBegan(1, world(first, 0, 60));
        ASSERT_EQ(s->getDragged(), 0) << c.target;
        // The dragged slot is raised above the others for as long as the drag lasts, and put back
        // on release.
        EXPECT_EQ(first->getZOrder(), 1);
        const engine::Point drop = world(s->getOwnSlot(c.target), 0, c.dy);
        touches()->injectTouchMoved(1, drop);
        touches()->injectTouchEnded(1, drop);
        EXPECT_EQ(s->getDragged(), QZ_LayerThreeVsThree::kNotDragged);
        EXPECT_EQ(first->getZOrder(), 0);
        const testsupport::WireRequest* sent = wire().lastSent(15811);
        ASSERT_EQ(sent != nullptr, c.sends) << c.target << " " << c.dy;
        if (sent) {
            auto fields = sent->fields();
            // Slots count from 0 and the request's positions from 1, so slot 0 to slot 2 is sent
            // as 1, 3.
            EXPECT_EQ(fields.u8(), 1);
            EXPECT_EQ(fields.u8(), c.target + 1);
            // The unit stays where it was dropped until the reply.
            step(10);
            EXPECT_NE(unitIn(first)->getPosition(), engine::Point(0, 0));
        } else {
            // Time for the unit to travel back to the middle of its slot when no swap was asked
            // for.
            step(10);
            EXPECT_EQ(unitIn(first)->getPosition(), engine::Point(0, 0));
        }
        dropPrompts();
    }
    // A refused change keeps the screen; a done one redraws the squads from the reply.
    wire().reply(15812).u8(1).u16(2).u32(1).str("B").u16(1).u64(1).u8(1).u8(1).u8(1)
        .u32(2).str("A").u16(1).u64(1).u8(1).u8(2).u8(1).push();
    step();
    EXPECT_EQ(text(s->getOwnSlot(0), "m_pRoleName"), "B");
    EXPECT_EQ(unitIn(s->getOwnSlot(0))->getPosition(), engine::Point(0, 0));
}

// The compare request 10419 goes out for another role id and is held back for the player's own, in
// the unit and in the head. The last argument of the unit's create turns on the mark of a beaten
// member.
TEST_F(TVTScreenTest, UnitAndHeadCompareOnlyAnotherPlayer) {
    p_team_member m;
    m.roleID = kOwnID;
    m.name = "Me";
    m.level = 33;
    m.fightPower = 12345678;
    QZ_TVTNodeItem* own = QZ_TVTNodeItem::create(m, 0, true);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(text(own, "m_pRoleLevel"), "33");
    EXPECT_TRUE(member(own, "m_pNodeIsDead")->isVisible());
    own->onCompareClick(nullptr);
    EXPECT_EQ(wire().sentCount(10419), 0u);
    m.roleID = kOwnID + 1;
    QZ_TVTNodeItem* other = QZ_TVTNodeItem::create(m, 1, false);
    EXPECT_FALSE(member(other, "m_pNodeIsDead")->isVisible());
    other->onCompareClick(nullptr);
    EXPECT_EQ(wire().sentCount(10419), 1u);
    p_teampvp_rank e;
    e.roleID = kOwnID;
    QZ_NodeTVTRankHead* head = QZ_NodeTVTRankHead::create(e);
    head->onCompareClick(nullptr);
    EXPECT_EQ(wire().sentCount(10419), 1u);
}

TEST_F(TVTScreenTest, OwnReportRowTexts) {
    // Five letters stay whole, six are cut to four and dots, and a fourth name is left out.
    EXPECT_EQ(QZ_MyReportTVTNodeItem::squadLine({"abcde", "abcdef", "张三丰", "D"}), "abcde,abcd...,张三丰...");
    // 2023-11-14 00:10 in the tests' zone; 22:30 the day before is one day ago, 23:50 still today.
    const uint32_t now = 1699891200u + 600u;
    EXPECT_EQ(QZ_MyReportTVTNodeItem::ageText(now, now - 100 * 60), "1 days");
    EXPECT_EQ(QZ_MyReportTVTNodeItem::ageText(now, now - 20 * 60), "today");
    // A time after now must not come out as a huge number of days, which an unsigned difference
    // could give.
    EXPECT_EQ(QZ_MyReportTVTNodeItem::ageText(now, now + 60), "today");
    // A smaller rank number is the better one, so 10 to 4 is a rise and 4 to 10 a fall.
    struct Case {
        uint32_t oldRank, newRank;
        const char* text;
    } cases[] = {{10, 4, "你的排名上升到：4"}, {4, 10, "你的排名降低到：10"}, {4, 4, "你的排名保持为：4"}};
    for (const Case& c : cases) {
        p_personal_replay r;
        r.replayID = 77;
        r.result = 1;
        r.coin = 5;
        r.exp = 6;
        r.score = 7;
        r.oldRank = c.oldRank;
        r.newRank = c.newRank;
        r.time = kNow;
        QZ_MyReportTVTNodeItem* row = QZ_MyReportTVTNodeItem::create(&r);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(text(row, "m_pRankchange"), c.text);
        EXPECT_EQ(text(row, "m_pResult"), "小队战斗胜利");
        EXPECT_EQ(text(row, "m_pReward"), "5银两，6经验, 7分");
        EXPECT_EQ(text(row, "m_pTime"), "today");
    }
}

// Names go into a text that carries markup for the rich box, so angle brackets in a name are
// replaced with full-width ones. Otherwise a name could bring in markup of its own.
TEST_F(TVTScreenTest, FamousReportTextByKindWithNamesEscaped) {
    p_gold_replay r;
    r.ownerName = "O<b>";
    r.starName = "S";
    r.kind = 1;
    EXPECT_EQ(QZ_NBReportTVTNodeItem::reportText(r).find("S <prop ffffffff-11>在一轮激战中"), 18u);
    r.kind = 2;
    std::string carried = QZ_NBReportTVTNodeItem::reportText(r);
    EXPECT_NE(carried.find("O＜b＞ <prop"), std::string::npos);
    EXPECT_EQ(carried.find("<b>"), std::string::npos);
    r.kind = 0;
    std::string swept = QZ_NBReportTVTNodeItem::reportText(r);
    EXPECT_NE(swept.find("的混分小队"), std::string::npos);
    EXPECT_NE(swept.find("ffff4305-12>S "), std::string::npos);
    // A name of 600 bytes must not push the text to 1024 bytes or more, and a row can still be
    // made from it.
    r.ownerName = std::string(600, 'x');
    std::string cut = QZ_NBReportTVTNodeItem::reportText(r);
    EXPECT_LT(cut.size(), 1024u);
    QZ_NBReportTVTNodeItem* row = QZ_NBReportTVTNodeItem::create(&r);
    ASSERT_NE(row, nullptr);
    ASSERT_NE(row->getRichBox(), nullptr);
    EXPECT_EQ(row->getRichBox()->getParent(), member(row, "m_pRichBoxPosition"));
}

}  // namespace
}  // namespace arenatest
