// The ranking table: its tabs and what each sends, the challenge count-down, the first-eight
// reports and their rows, and the first-eight replay.
#include <gtest/gtest.h>

#include "ArenaFixture.h"
#include "Game/Arena/QZ_DataPVPManager.h"
#include "Game/Arena/QZ_LayerPVPRanking.h"
#include "Game/Arena/QZ_LyaerReportTop8.h"
#include "Game/Arena/QZ_NodeReportBox.h"
#include "Game/Arena/QZ_PvpTable.h"
#include "Game/Fight/QZ_SceneGame.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Social/QZ_MailData.h"
#include "Game/Social/QZ_MailList.h"
#include "Game/UI/QZ_Message.h"
#include "Game/UI/RichBox.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Scene.h"
#include "support/FightRecordBuilder.h"
#include "support/Prompts.h"

namespace arenatest {
namespace {

// The tests press the table's tabs, answer its requests with frames, and check which layer its
// container then holds. table() puts a new table on the shared scene, and topEight() and
// secondOfThreeReports() bring it to the first-eight rows. What a frame does depends on the tab
// open when it arrives, so the order of presses and replies is part of each test. Presses and
// frames are followed by a step before their effects on the screen are checked.
class PvpTableTest : public ArenaTest {
protected:
    // The scene holds the table; the returned pointer is good until the table is removed from it.
    QZ_PvpTable* table() {
        QZ_PvpTable* t = QZ_PvpTable::create(false);
        scene()->addChild(t);
        step();
        return t;
    }
    std::string label(engine::Node* root, const char* name) {
        // The cast of a missing member gives null, so a wrong name yields "(none)" and a failed
        // comparison instead of a crash.
        auto* l = dynamic_cast<engine::LabelTTF*>(member(root, name));
        return l ? l->getString() : "(none)";
    }
    // 10807 with n reports, report i named "F<i>" and "S<i>", value A i, replay id 100 + i.
    void topEight(uint16_t n, uint32_t time = kNow - 10) {
        testsupport::WireFrame f = wire().reply(10807);
        f.u16(n);
        for (uint16_t i = 0; i < n; ++i)
            f.str("F" + std::to_string(i)).str("S" + std::to_string(i)).u16(i).u16(0).u64(100 + i).u32(time);
        f.push();
        step();
    }
    // The first-eight tab with three reports; the second row (replay id 101).
    QZ_NodeReportBox* secondOfThreeReports(QZ_PvpTable* t) {
        // The press has to come before the reply, because a first-eight list that arrives on
        // another tab is not shown.
        press(t, "OnClickReportTop8");
        step();
        topEight(3);
        QZ_LyaerReportTop8* top = find<QZ_LyaerReportTop8>(t);
        // Rows are tagged by their index from 0, so tag 1 is the second. The result is null if the
        // list or the row was not built, which callers must check.
        return top ? dynamic_cast<QZ_NodeReportBox*>(top->getContentLayer()->getChildByTag(1)) : nullptr;
    }
};

TEST_F(PvpTableTest, OpensOnTheLadderTabAndBuildsTheLadderFromItsList) {
    QZ_PvpTable* t = table();
    EXPECT_EQ(t->getTab(), QZ_PvpTable::kTabLadder);
    EXPECT_EQ(wire().sentCount(10801), 1u);
    EXPECT_TRUE(testsupport::promptedLine("wait(15)"));
    EXPECT_EQ(QZ_PvpTable::getCurrentInstance(), t);
    // Cleared so that the removeALLMessage found below comes from the list's arrival and not from
    // the opening.
    clearPrompts();
    pushLadderList(20, {{300, 15}});
    EXPECT_NE(find<QZ_LayerPVPRanking>(t->getContainer()), nullptr);
    EXPECT_TRUE(testsupport::promptedLine("removeALLMessage"));
    // 10802 was dropped: another list leaves the ladder screen as it is.
    QZ_LayerPVPRanking* shown = find<QZ_LayerPVPRanking>(t->getContainer());
    pushLadderList(20, {{300, 15}});
    EXPECT_EQ(find<QZ_LayerPVPRanking>(t->getContainer()), shown);
}

TEST_F(PvpTableTest, ScrambleOnTheLadderTabSendsNothingReportResendsOnly) {
    QZ_PvpTable* t = table();
    // Opening the table already sent one 10801; dropping it leaves only what the presses send.
    wire().clearSent();
    // The ladder tab is already open, so its button has nothing to ask for.
    press(t, "OnClickScramble");
    step();
    EXPECT_EQ(wire().sentCount(10801), 0u);
    press(t, "OnClickReport");
    step();
    QZ_MailList* list = find<QZ_MailList>(t->getContainer());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getCurrentTable(), 4);
    // The store fetches a fetched tab again only while it has unread reports.
    press(t, "OnClickReport");
    step();
    EXPECT_EQ(wire().sentCount(11501), 1u);
    // The frame names tab 4 and one unread report. That single report is enough for the next press
    // to fetch again, which brings the count from 1 to 2.
    wire().push(11531).u8(4).u16(1).push();
    step();
    press(t, "OnClickReport");
    step();
    EXPECT_EQ(wire().sentCount(11501), 2u);
    // Pressing the open tab again must keep the same list object and not build a new one.
    EXPECT_EQ(find<QZ_MailList>(t->getContainer()), list);
    EXPECT_EQ(wire().lastSent(11501)->fields().u8(), 4);
}

TEST_F(PvpTableTest, ALateLadderListKeepsTheMailList) {
    QZ_PvpTable* t = table();
    // The opening's 10801 is still unanswered when the tab changes, so the ladder list below
    // arrives for a tab that is no longer open.
    press(t, "OnClickReport");
    step();
    pushLadderList(20, {{300, 15}});
    EXPECT_NE(find<QZ_MailList>(t->getContainer()), nullptr);
    EXPECT_EQ(find<QZ_LayerPVPRanking>(t->getContainer()), nullptr);
}

TEST_F(PvpTableTest, ALateFirstEightListKeepsTheLadder) {
    QZ_PvpTable* t = table();
    press(t, "OnClickReportTop8");
    step();
    QZ_Message::sharedQZ_Message()->removeALLMessage();  // the wait mask ran out
    press(t, "OnClickScramble");
    step();
    pushLadderList(20, {{300, 15}});
    // This answers the tab that was left. It comes last on purpose of the check: if it were
    // accepted, it would replace the ladder just built.
    topEight(2);
    EXPECT_NE(find<QZ_LayerPVPRanking>(t->getContainer()), nullptr);
    EXPECT_EQ(find<QZ_LyaerReportTop8>(t->getContainer()), nullptr);
}

TEST_F(PvpTableTest, FirstEightShowsTenRowsTheFirstOnTop) {
    QZ_PvpTable* t = table();
    press(t, "OnClickReportTop8");
    step();
    EXPECT_EQ(wire().sentCount(10806), 1u);
    // Two more than the list shows: reports 0 to 9 get rows and the last two are left out.
    topEight(12);
    QZ_LyaerReportTop8* top = find<QZ_LyaerReportTop8>(t->getContainer());
    ASSERT_NE(top, nullptr);
    engine::Node* content = top->getContentLayer();
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->getChildrenCount(), 10u);
    auto* first = dynamic_cast<QZ_NodeReportBox*>(content->getChildByTag(0));
    auto* last = dynamic_cast<QZ_NodeReportBox*>(content->getChildByTag(9));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(last, nullptr);
    // y grows upwards, so the first row must have the larger value.
    EXPECT_GT(first->getPositionY(), last->getPositionY());
    EXPECT_EQ(first->getReport().firstName, "F0");
    // Row 9 carries replay id 100 + 9.
    EXPECT_EQ(last->getReportUid(), 109u);
    EXPECT_TRUE(first->isVisible());
    EXPECT_FALSE(first->isVisableBeatBackMenu());
}

TEST_F(PvpTableTest, ARowsTextEscapesTheNames) {
    QZ_NodeReportBox* row = QZ_NodeReportBox::create();
    p_pvp_replay_info report;
    // Put into the rich box as it stands, this name would be read as markup.
    report.firstName = "<b>";
    report.secondName = "Cao";
    report.valueA = 3;
    row->setReportInfo(report);
    std::string text = row->getRichBox()->getRbContent().text;
    // Only the absence of the raw tag is checked, not the form of the escape. The row's own markup
    // must still be there, and the next check wants it at the very start.
    EXPECT_EQ(text.find("<b>"), std::string::npos) << text;
    EXPECT_EQ(text.find("<prop ffffffff-12>"), 0u) << text;
    EXPECT_NE(text.find(" beat Cao; "), std::string::npos) << text;
    EXPECT_NE(text.find(" at 3"), std::string::npos) << text;
}

TEST_F(PvpTableTest, ARowsAgeInDays) {
    QZ_NodeReportBox* row = QZ_NodeReportBox::create();
    struct Case {
        int64_t ago;
        const char* shown;
    };
    // Whole days are counted by dropping the rest: 172801 s gives 2 and exactly 86400 s gives 1.
    // One second less shows the text 30000590, and so does a time 500 s ahead of the server, which
    // must not turn into a huge age.
    const Case cases[] = {{2 * 86400 + 1, "2d"}, {86399, "30000590"}, {86400, "1d"}, {-500, "30000590"}};
    for (const Case& c : cases) {
        row->setTime(static_cast<uint32_t>(kNow - c.ago));
        EXPECT_EQ(label(row, "Time"), c.shown) << c.ago;
    }
}

TEST_F(PvpTableTest, ChallengesAndTheirCountDown) {
    QZ_RoleData* r = role();
    r->setPVPTimes(14);
    // 125 s is 2 min 5 s, shown as "2:5" without leading zeros.
    r->setNextPvpcvTime(kNow + 125);
    QZ_PvpTable* t = table();
    EXPECT_EQ(label(t, "rest_recovery"), "2:5");
    EXPECT_EQ(label(t, "rest_count"), "C14/15");
    // The time has passed while the count is still 14 of 15: the other count text, with R, appears
    // and the count-down stays at zero.
    r->setNextPvpcvTime(kNow - 5);
    step(61);
    EXPECT_EQ(label(t, "rest_count"), "R14/15");
    EXPECT_EQ(label(t, "rest_recovery"), "0:0");
    r->setPVPTimes(15);
    // With all 15 challenges there is nothing to wait for, so the 500 s ahead must not be shown.
    r->setNextPvpcvTime(kNow + 500);
    // The frame has no fields. The labels take their values from the role data, so the setters
    // have to run before it.
    wire().push(10116).push();
    step(61);
    EXPECT_EQ(label(t, "rest_count"), "C15/15");
    EXPECT_EQ(label(t, "rest_recovery"), "0:0");
}

TEST_F(PvpTableTest, UnreadReportsShowAtMostNinetyNine) {
    // The mail data must exist before the frame arrives, since the table that shows the number is
    // only made afterwards.
    QZ_MailData::getInstance();
    // 120 is above the cap and shows as plain "99".
    wire().push(11531).u8(4).u16(120).push();
    step();
    QZ_PvpTable* t = table();
    EXPECT_TRUE(member(t, "m_pNodeMailNum")->isVisible());
    EXPECT_EQ(label(t, "MailNum"), "99");
    wire().push(11531).u8(4).u16(0).push();
    step();
    // Marks the table for a refresh, so that the step after it takes in the zero and hides the
    // badge.
    t->dirty();
    step();
    EXPECT_FALSE(member(t, "m_pNodeMailNum")->isVisible());
}

TEST_F(PvpTableTest, AReplayOfARowPlaysItsNamesAndTheRefusalToasts) {
    QZ_PvpTable* t = table();
    QZ_NodeReportBox* row = secondOfThreeReports(t);
    ASSERT_NE(row, nullptr);
    wire().clearSent();
    press(row, "OnClickReplay");
    step();
    ASSERT_EQ(wire().sentCount(10809), 1u);
    // Row 1 has replay id 100 + 1, and the table remembers its report for the names and for asking
    // again.
    EXPECT_EQ(wire().lastSent(10809)->fields().u64(), 101u);
    EXPECT_EQ(t->getSelectedReport().firstName, "F1");
    // Result 2 comes without a record: a toast, and no fight scene.
    wire().reply(10810).u8(2).push();
    step(2);
    EXPECT_TRUE(testsupport::promptedLine("toast(30000553)"));
    EXPECT_EQ(onRunningScene<QZ_SceneGame>(), nullptr);
    wire().reply(10810).u8(1).raw(fightBody(true)).push();
    step(2);
    QZ_SceneGame* scene = onRunningScene<QZ_SceneGame>();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getFightData()->fightType, 7);
    // The sides are crossed: the report's second name goes to the attacker and its first to the
    // defender, so row 1 plays S1 against F1.
    EXPECT_EQ(scene->getAttackName(), "S1");
    EXPECT_EQ(scene->getDefenceName(), "F1");
    EXPECT_EQ(scene->getReplayID(), 101u);
    EXPECT_EQ(scene->getTable(), 4);
    EXPECT_EQ(scene->getReplayType(), 3);
    wire().clearSent();
    // No row is pressed here; the id comes from the report remembered at the first press.
    t->rePlaySelectTop8Report();
    EXPECT_EQ(wire().lastSent(10809)->fields().u64(), 101u);
}

// A replay whose record is cut (anywhere, or missing after the result) or has no fighters plays
// nothing, asked from a row or again from the fight scene: the wait mask and prompts go, the cut
// record is logged, and the table under the finger answers the next touch.
TEST_F(PvpTableTest, ACutOrEmptyReplayPlaysNothingAndTheTableAnswersTouches) {
    QZ_PvpTable* t = table();
    QZ_NodeReportBox* row = secondOfThreeReports(t);
    ASSERT_NE(row, nullptr);
    const std::vector<uint8_t> whole = fightBody(true);
    // Clearing first makes each call prove that one press sends exactly one request. It is used
    // before a broken reply to ask for the replay, and after it to show that no mask still holds
    // the touches back.
    auto answers = [&] {
        wire().clearSent();
        press(row, "OnClickReplay");
        step();
        EXPECT_EQ(wire().sentCount(10809), 1u) << "the row takes the touch";
    };
    for (const testsupport::UnplayableRecord& c : testsupport::unplayableRecords(testsupport::smallFight())) {
        SCOPED_TRACE(c.name);
        answers();
        // Prompts and log are cleared after the press, so what is found below was caused by the
        // broken record.
        clearPrompts();
        m_log.clear();
        wire().reply(10810).u8(1).raw(c.bytes).push();
        step(2);
        EXPECT_EQ(onRunningScene<QZ_SceneGame>(), nullptr);
        EXPECT_TRUE(testsupport::promptedLine("removeALLMessage"));
        // The log line has to name the handler and the fault that belongs to this case.
        EXPECT_TRUE(m_log.contains("QZ_PvpTable::sc_pvp_eight_replay: " + c.fault));
        // Besides proving the touch, this press leaves a request open, which after the last case
        // is answered by the whole record below.
        answers();
    }
    // Asked again from a played replay: the scene goes, the cut answer plays nothing, and the
    // table's tabs work.
    wire().reply(10810).u8(1).raw(whole).push();
    step(2);
    QZ_SceneGame* scene = onRunningScene<QZ_SceneGame>();
    ASSERT_NE(scene, nullptr);
    wire().clearSent();
    // The fight scene asks through the same 10809 request as a row does.
    scene->rePlay();
    step(2);
    EXPECT_EQ(wire().sentCount(10809), 1u);
    wire().reply(10810).u8(0).raw(testsupport::cutBytes(whole, 20)).push();
    step(2);
    EXPECT_EQ(onRunningScene<QZ_SceneGame>(), nullptr);
    EXPECT_EQ(onRunningScene<QZ_PvpTable>(), t);
    // The first-eight tab was open, so unlike a press on the open ladder tab this one changes tabs
    // and sends 10801.
    press(t, "OnClickScramble");
    step();
    EXPECT_EQ(wire().sentCount(10801), 1u);
}

TEST_F(PvpTableTest, TheCurrentTableIsTheLastMadeAndClearedOnlyByItself) {
    QZ_PvpTable* first = table();
    QZ_PvpTable* second = table();
    EXPECT_EQ(QZ_PvpTable::getCurrentInstance(), second);
    // The older table leaves while the newer one is current. If it cleared the pointer regardless,
    // the newer one could no longer be found.
    first->removeFromParentAndCleanup(true);
    step();
    EXPECT_EQ(QZ_PvpTable::getCurrentInstance(), second);
    second->removeFromParentAndCleanup(true);
    step();
    EXPECT_EQ(QZ_PvpTable::getCurrentInstance(), nullptr);
}

}  // namespace
}  // namespace arenatest
