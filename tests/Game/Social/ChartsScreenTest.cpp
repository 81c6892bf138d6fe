// The charts screen and its rows on their shipped layouts: the chart it opens on, the task panel
// (progress, reward lines, claim state), the own rank, the countdown and its end, the claim and
// its reply, the row's reward tier and the row height with an empty level chart.
#include <string>
#include <vector>

#include "Common/SocketClient.h"
#include "Common/SocketHeartBit.h"
#include "Common/TableView.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Social/QZ_ChartsManager.h"
#include "Game/Social/QZ_LayerCharts.h"
#include "Game/Social/QZ_NodeChartsUnit.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_Message.h"
#include "engine/ControlButton.h"
#include "engine/LabelTTF.h"
#include "engine/Scene.h"
#include "support/GameScreenFixture.h"
#include "support/NodeLookup.h"

namespace {

// The server time that SetUp installs. End times are given relative to it, so the countdown texts
// do not depend on the real clock.
constexpr uint32_t kNow = 1000000;

// The task fields these tests vary. The items come last in the brace list and may be empty, which
// together with 0 coins makes a task without reward lines.
struct Task {
    uint32_t id;
    uint8_t type;
    uint32_t goal;
    uint32_t done;
    uint8_t state;
    uint32_t coin;
    std::vector<uint16_t> items;  // one of each
};

// The field order matches the blocks read from 15103 and 15106. The coins come before the items on
// the wire although the panel lists the items first.
void writeTask(testsupport::WireFrame& f, const Task& t) {
    f.u32(t.id).u8(t.type).u32(1).u32(t.goal).u32(9999).u32(t.done).u8(t.state);  // ext: a dungeon far ahead
    f.u32(t.coin).u32(0).u32(0).u32(0).u32(0).u16(static_cast<uint16_t>(t.items.size()));
    // Each item takes six bytes: a two-byte id, two single bytes and a two-byte amount. The amount
    // 1 is what the panel shows as sword*1.
    for (uint16_t id : t.items) f.u16(id).u8(0).u8(0).u16(1);
    f.u16(0);
}

std::string text(engine::Node* root, const char* member) {
    auto* label = dynamic_cast<engine::LabelTTF*>(testsupport::findMember(root, member));
    return label ? label->getString() : "<none>";
}

// A member that is not found counts as hidden, so a misspelt name would satisfy EXPECT_FALSE. Only
// an EXPECT_TRUE on the same name proves that it exists.
bool shown(engine::Node* root, const char* member) {
    engine::Node* n = testsupport::findMember(root, member);
    return n && n->isVisible();
}

class ChartsScreenTest : public testsupport::GameScreenFixture {
protected:
    void SetUp() override {
        GameScreenFixture::SetUp();
        // The labels are compared with these strings, so a changed text here changes the expected
        // results below. The countdown text takes four numbers in the order days, hours, minutes,
        // seconds.
        loadTexts("80000098=LEVEL\n80000099=POWER\n80000100=CAMP\n80000103=unranked\n"
                  "80000105=%d d %d h %d m %d s\n80000106=over\n30000173=ended\n10000014=OK\n");
        // The reward lines print these names; the items used in the tasks need a row here for
        // sword*1 and shield*1 to appear.
        itemRow(21100, "coin", 1);
        itemRow(3001, "sword", 3);
        itemRow(3002, "shield", 4);
        SocketClient::getInstance()->getHeartBit()->setServerTime(kNow);
        role()->setLevel(1);
        // Created before the first info(), whose reply needs a manager to store it.
        QZ_ChartsManager::getInstance();
    }
    void TearDown() override {
        // Removes the charts and slots of this test while the base fixture is still up.
        QZ_ChartsManager::destroyInstance();
        GameScreenFixture::TearDown();
    }
    // A 15103 of the chart with that many players, the tasks (slots 103, 102, 101), the own rank.
    void info(uint32_t type, unsigned players, const std::vector<Task>& tasks, uint32_t rank,
              uint32_t end = kNow + 1000) {
        testsupport::WireFrame f = wire().reply(15103);
        f.u32(type).u8(1).u16(static_cast<uint16_t>(players));
        // Counting starts at 0 for uid and name but at 1 for the rank: the player at position 2 is
        // P1 with uid 901.
        for (unsigned i = 0; i < players; ++i) f.u32(900 + i).str("P" + std::to_string(i)).u8(1).u32(10 + i).u32(i + 1).u8(1);
        f.u16(static_cast<uint16_t>(tasks.size()));
        for (const Task& t : tasks) writeTask(f, t);
        f.u32(rank).u32(end);
        f.push();
        step(2);
    }
    // A 15108 with three tiers whose coins are 100, 200, 300.
    void tiers(uint32_t type) {
        testsupport::WireFrame f = wire().reply(15108);
        f.u32(type).u16(3);
        // All three tiers carry the same level bounds, 1 and 5. Only the coins differ, so a row's
        // coins tell which tier was picked, and the bounds cannot have decided it.
        for (uint32_t coin : {100u, 200u, 300u}) f.u32(1).u32(5).u32(coin).u32(0).u32(0).u32(0).u32(0).u16(0).u16(0);
        f.push();
        step(2);
    }
    // Call this after info(): the screen picks its chart from the tasks held when it opens. The
    // scene holds the screen, so the pointer must not be used once a test has removed the scene's
    // children.
    QZ_LayerCharts* open() {
        QZ_LayerWindow* base = QZ_LayerWindow::create();
        scene()->addChild(base, 1);
        QZ_LayerCharts* screen = QZ_LayerCharts::create();
        base->pushLayer(screen, true);
        step(2);
        return screen;
    }
    // The usual three tasks: campaign, power, level.
    std::vector<Task> tasks(uint32_t powerDone, uint8_t levelState = 0) {
        // The level task stays at 7 of 30 and the power goal is 5, so powerDone 5 reaches it and 4
        // does not. The campaign task stays at 0 of 999.
        return {{31, 3, 999, 0, 0, 0, {}}, {21, 2, 5, powerDone, 0, 0, {}}, {11, 1, 30, 7, levelState, 50, {3001, 3002}}};
    }
};

TEST_F(ChartsScreenTest, OpensOnTheFirstReachedUnclaimedTask) {
    info(101, 2, tasks(5), 3);
    EXPECT_EQ(open()->getChartType(), 102u) << "level 1 of 30 is not reached; power 5 of 5 is";
    scene()->removeAllChildren();
    // Lets a frame pass after the removal so that the next reply and screen start without the old
    // one.
    step();
    info(101, 2, tasks(4), 3);
    EXPECT_EQ(open()->getChartType(), 101u) << "nothing reached: the level chart";
    scene()->removeAllChildren();
    step();
    role()->setLevel(30);
    // Both tasks have a claim to be chosen here, but the level task has state 1. The power task at
    // 5 of 5 is the one still to be collected.
    info(101, 2, tasks(5, 1), 3);
    EXPECT_EQ(open()->getChartType(), 102u) << "a claimed level task is passed over";
}

TEST_F(ChartsScreenTest, TaskPanelShowsProgressRewardLinesAndClaimState) {
    info(101, 2, {{31, 3, 999, 0, 0, 0, {}}, {21, 2, 50, 0, 0, 0, {}}, {11, 1, 5, 7, 0, 50, {3001, 3002}}}, 3);
    QZ_LayerCharts* screen = open();
    ASSERT_EQ(screen->getChartType(), 101u) << "done 7 of 5: reached";
    // The shown progress is capped at the goal: 7 done of 5 reads 5/5, not 7/5.
    EXPECT_EQ(text(screen, "m_pProgress"), "5/5");
    EXPECT_EQ(text(screen, "m_pReward0"), "sword*1");
    EXPECT_EQ(text(screen, "m_pReward1"), "shield*1");
    EXPECT_EQ(text(screen, "m_pReward2"), "coin*50") << "items first, then the coins";
    EXPECT_TRUE(shown(screen, "m_pReward2"));
    auto* claim = dynamic_cast<engine::ControlButton*>(testsupport::findMember(screen, "m_pGetReward"));
    ASSERT_NE(claim, nullptr);
    // The button needs two things, a goal that is reached and a state of 0. Here both hold; after
    // the switch to the power task the first one fails.
    EXPECT_TRUE(claim->isEnabled());
    EXPECT_TRUE(shown(screen, "m_pLabelReward"));
    EXPECT_FALSE(shown(screen, "m_pLabelRewarded"));
    // The power task: not reached, no reward lines.
    screen->onPowerClick(nullptr);
    step(2);
    EXPECT_EQ(text(screen, "m_pProgress"), "0/50");
    EXPECT_FALSE(claim->isEnabled());
    EXPECT_FALSE(shown(screen, "m_pReward0"));
    // The line is emptied as well as hidden, so the sword of the level task does not linger under
    // the power task.
    EXPECT_EQ(text(screen, "m_pReward0"), "");
}

TEST_F(ChartsScreenTest, ClaimedTaskShowsRewardedWhateverItsProgress) {
    // With 9 of 5 done the level task would be claimable if its state were not 1. The other two
    // stand at 0 of 9, so the screen falls back to the level chart and shows this task.
    info(101, 1, {{31, 3, 9, 0, 0, 0, {}}, {21, 2, 9, 0, 0, 0, {}}, {11, 1, 5, 9, 1, 0, {}}}, 3);
    QZ_LayerCharts* screen = open();
    auto* claim = dynamic_cast<engine::ControlButton*>(testsupport::findMember(screen, "m_pGetReward"));
    ASSERT_NE(claim, nullptr);
    EXPECT_FALSE(claim->isEnabled());
    EXPECT_TRUE(shown(screen, "m_pLabelRewarded"));
    EXPECT_FALSE(shown(screen, "m_pLabelReward"));
}

TEST_F(ChartsScreenTest, OwnRankShownUpToAThousand) {
    struct Case {
        uint32_t rank;
        const char* shown;
    };
    // 1000 and 1001 are the two sides of the limit. A rank of 0 also reads as unranked, although
    // it is below the limit.
    for (const Case& c : {Case{1000, "1000"}, Case{1, "1"}, Case{1001, "unranked"}, Case{0, "unranked"}}) {
        info(101, 1, tasks(0), c.rank);
        QZ_LayerCharts* screen = open();
        EXPECT_EQ(text(screen, "m_pMyRank"), c.shown) << c.rank;
        scene()->removeAllChildren();
        step();
    }
}

TEST_F(ChartsScreenTest, CountdownSplitsDaysToSecondsAndTheEndClosesTheScreen) {
    // 90061 is 86400 + 3600 + 60 + 1, one of each unit, so a wrong divisor or a swapped unit shows
    // at once.
    EXPECT_EQ(QZ_LayerCharts::countdownText(90061), "1 d 1 h 1 m 1 s");
    EXPECT_EQ(QZ_LayerCharts::countdownText(59), "0 d 0 h 0 m 59 s");
    info(101, 1, tasks(0), 3, kNow + 2);
    QZ_LayerCharts* screen = open();
    EXPECT_EQ(text(screen, "m_pTime"), "0 d 0 h 0 m 2 s");
    // Moves the clock exactly to the end time: zero seconds left already counts as over.
    SocketClient::getInstance()->getHeartBit()->setServerTime(kNow + 2);
    step(70);
    EXPECT_EQ(text(screen, "m_pTime"), "ended");
    EXPECT_NE(prompts().find("confirm(|over|OK)"), std::string::npos) << prompts();
    // Empties the record after the first box, so that a box opened by a later tick would be seen.
    clearPrompts();
    step(70);
    EXPECT_EQ(prompts(), "") << "the countdown stopped: one box";
    // The box alone leaves the screen standing; it is gone after the button is pressed.
    pressFirst();
    step(2);
    EXPECT_EQ(testsupport::findNode<QZ_LayerCharts>(scene()), nullptr);
}

TEST_F(ChartsScreenTest, EndTimeIsComparedAsSignedSeconds) {
    // One second past the end is -1 when signed. As an unsigned number it would be 4294967295 and
    // read 49710 d 6 h 28 m 15 s.
    info(101, 1, tasks(0), 3, kNow - 1);
    QZ_LayerCharts* screen = open();
    EXPECT_EQ(text(screen, "m_pTime"), "ended") << "a past end is not a huge unsigned time left";
}

TEST_F(ChartsScreenTest, ClaimSendsTheTaskAndItsReplyShowsTheShownChartsReward) {
    info(101, 1, {{31, 3, 9, 0, 0, 0, {}}, {21, 2, 9, 0, 0, 0, {}}, {11, 1, 5, 9, 0, 0, {}}}, 3);
    QZ_LayerCharts* screen = open();
    ASSERT_EQ(screen->getChartType(), 101u);
    tap(testsupport::findMember(screen, "m_pGetReward"));
    step();
    ASSERT_EQ(wire().sentCount(15105), 1u);
    // The request carries the id of the shown task, 11, and not the chart type 101.
    EXPECT_EQ(wire().lastSent(15105)->fields().u32(), 11u);
    EXPECT_NE(prompts().find("wait(30)"), std::string::npos) << prompts();
    // The manager keeps the claiming screen because the reply arrives there later and has to be
    // shown on this screen.
    EXPECT_EQ(QZ_ChartsManager::getInstance()->getClaimScreen(), screen);
    // The first block is the power task's; the shown one follows.
    testsupport::WireFrame f = wire().reply(15106);
    f.u32(0).u32(0).u16(2);
    // This block comes first but belongs to task 21. The reply has to be matched by task and not
    // by position, or the level chart would be shown the power reward.
    writeTask(f, {21, 2, 9, 0, 0, 70, {}});
    writeTask(f, {11, 1, 5, 9, 1, 80, {}});
    f.push();
    step(3);
    // The second block set state 1 in the slot of task 11, and the panel was refreshed without
    // reopening the screen.
    EXPECT_TRUE(shown(screen, "m_pLabelRewarded"));
    EXPECT_NE(screen->getSubLayer(), nullptr) << "the reward popup is pushed on the screen";
}

TEST_F(ChartsScreenTest, RefusedClaimOnlyLogs) {
    info(101, 1, tasks(0), 3);
    QZ_LayerCharts* screen = open();
    // A refusal may end right after its result, with no task count behind it.
    wire().reply(15106).u32(0).u32(4).push();
    step(3);
    EXPECT_TRUE(m_log.contains("sc_ranking_reward result=4"));
    EXPECT_EQ(screen->getSubLayer(), nullptr);
}

TEST_F(ChartsScreenTest, RowsTakeTheTierOfTheirPosition) {
    // The pairs sit on the borders: positions 1 to 5 take tier 0, 6 to 50 take tier 1, and
    // everything from 51 on takes tier 2.
    const struct {
        int position, tier;
    } cases[] = {{1, 0}, {5, 0}, {6, 1}, {50, 1}, {51, 2}, {400, 2}};
    for (const auto& c : cases) EXPECT_EQ(QZ_NodeChartsUnit::tierOfPosition(c.position), c.tier) << c.position;
    // Sixty players are needed because the row at position 51 must have someone to show.
    info(102, 60, {}, 3);
    tiers(102);
    for (const auto& c : {std::pair<int, const char*>{5, "coin*100"}, {6, "coin*200"}, {51, "coin*300"}}) {
        QZ_NodeChartsUnit* row = QZ_NodeChartsUnit::create(c.first, 102);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(text(row, "m_pLvreward0"), c.second) << c.first;
        EXPECT_TRUE(shown(row, "m_pLvreward0"));
        EXPECT_FALSE(shown(row, "m_pLvreward1"));
        // Positions start at 1 and the list at 0, so position 6 shows P5.
        EXPECT_EQ(text(row, "m_pName"), "P" + std::to_string(c.first - 1));
        EXPECT_EQ(text(row, "m_pType"), "POWER");
    }
    // Neither players nor tiers were sent for chart 101. The row must still be built, only without
    // its reward lines.
    QZ_NodeChartsUnit* unranked = QZ_NodeChartsUnit::create(61, 101);
    ASSERT_NE(unranked, nullptr);
    EXPECT_FALSE(shown(unranked, "m_pLvreward0")) << "no tier: no reward lines";
}

TEST_F(ChartsScreenTest, RowsKeepTheirHeightWithAnEmptyLevelChart) {
    // Only the power chart gets players, so the row height cannot be taken from a level chart row.
    // A height of 0 would leave the three rows invisible.
    info(102, 3, {}, 3);
    QZ_LayerCharts* screen = open();
    screen->onPowerClick(nullptr);
    step(2);
    TableView* table = screen->getTable();
    ASSERT_NE(table, nullptr);
    EXPECT_GT(screen->cellSizeForTable(table).height, 0.0f);
    EXPECT_EQ(screen->numberOfCellsInTableView(table), 3u);
}

TEST_F(ChartsScreenTest, RowDetailAsksForThePlayersLineUp) {
    info(101, 2, {}, 3);
    QZ_NodeChartsUnit* row = QZ_NodeChartsUnit::create(2, 101);
    ASSERT_NE(row, nullptr);
    row->onDeatilCilck(nullptr);
    EXPECT_NE(prompts().find("wait(30)"), std::string::npos) << prompts();
    EXPECT_EQ(wire().sent().empty(), false);
    // Checks for a missing request before reading its fields, so a failure reports 0 against 901
    // instead of dereferencing null.
    EXPECT_EQ(wire().lastSent(10419) ? wire().lastSent(10419)->fields().u32() : 0u, 901u);
    // The chart has two players, so position 3 has nobody behind it and a click must not even open
    // the wait box.
    QZ_NodeChartsUnit* none = QZ_NodeChartsUnit::create(3, 101);
    clearPrompts();
    none->onDeatilCilck(nullptr);
    EXPECT_EQ(prompts(), "");
}

}  // namespace
