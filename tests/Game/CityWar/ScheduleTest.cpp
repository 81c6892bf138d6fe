// The duel schedule and the fight records of a city fight: which duel is next as time passes,
// who has lost, the count-down to the next duel, the schedule push, and the fights each record
// tab lists.
#include <gtest/gtest.h>

#include "CityBattleFixture.h"
#include "Game/CityWar/CB_FightInfomation.h"
#include "Game/CityWar/CB_FighterInfo.h"
#include "Game/CityWar/CB_Replay.h"
#include "Game/CityWar/QZ_LayerCityBattleFightInfomation.h"
#include "Game/CityWar/QZ_LayerCityBattleRecord.h"
#include "Game/CityWar/QZ_NodeCityBattleFightInfomation.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "engine/Array.h"
#include "engine/LabelTTF.h"
#include "engine/ScrollView.h"

namespace citytest {
namespace {

// Feeds hand-made schedules to the fight information and record screens and compares them with the
// server time. Every schedule starts at kStart, so a test sets the clock as an offset from it and
// the expected duel follows from elapsed time divided by the interval. The information screen
// shows the duel after the one whose turn it is, while the record screen lists those whose turn
// has come. The clock must be set before a screen is created, as the checks follow after a single
// step.
constexpr uint32_t kStart = kNow;

class ScheduleTest : public CityBattleTest {
protected:
    void SetUp() override {
        CityBattleTest::SetUp();
        // Three different templates let the label tell which case was taken: the bare one before
        // the start, "next" while duels are to come, and "done" after the last or with an interval
        // of zero.
        loadTexts("30000647=%d:%d:%d\n30000863=next %d:%d:%d\n30000864=done\n");
        holder = QZ_LayerWindow::create();
        scene()->addChild(holder);
    }
    // The power is ten times the role id, so a power label names its fighter: 20 is attacker 2 and
    // 120 is defender 12.
    static CB_FighterInfo* fighter(uint32_t role) {
        CB_FighterInfo* f = CB_FighterInfo::create();
        f->setRoleID(role);
        f->setFightPower(role * 10);
        f->setName("R" + std::to_string(role));
        return f;
    }
    // Attackers 1-3, defenders 11-13; duel i: attacker 1 + i % 3 against defender 11 + i % 3, the
    // attacker winning the odd ones.
    static CB_FightInfomation* info(unsigned duels, uint32_t interval, const std::string& mine = "") {
        CB_FightInfomation* s = CB_FightInfomation::create();
        s->setStartTime(kStart);
        s->setIntervalTime(interval);
        for (uint32_t r = 1; r <= 3; ++r) {
            s->getAttackList()->addObject(fighter(r));
            s->getDefenceList()->addObject(fighter(r + 10));
        }
        for (unsigned i = 0; i < duels; ++i) {
            CB_Replay* d = CB_Replay::create();
            // Duel 4, for example, sets attacker 2 against defender 12, as 4 % 3 is 1, and the
            // attacker loses because 4 is even.
            d->setAttackRoleID(1 + i % 3);
            d->setDefenceRoleID(11 + i % 3);
            // With 50 duels the name passed as mine lands on duel 2 and duels 45 to 49, six in
            // all: one inside the first fifteen and five beyond the 45 that three tabs of fifteen
            // can hold.
            d->setAttackName(i >= 45 || i == 2 ? mine : "A" + std::to_string(i));
            d->setDefenceName("D" + std::to_string(i));
            d->setIsWin(i % 2 == 1);
            s->getReplayList()->addObject(d);
        }
        return s;
    }
    QZ_LayerCityBattleFightInfomation* openInfo(CB_FightInfomation* s) {
        auto* screen = QZ_LayerCityBattleFightInfomation::create(s);
        holder->pushLayer(screen, false);
        step();
        return screen;
    }
    // Rows are taken by child order, so row i must stand for fighter i of the list. The result is
    // null when the column is empty, i is past its end or the child is of another type.
    static QZ_NodeCityBattleFightInfomation* rowOf(engine::ScrollView* column, unsigned i) {
        engine::Array* rows = column->getContainer()->getChildren();
        if (!rows || i >= rows->count()) return nullptr;
        return dynamic_cast<QZ_NodeCityBattleFightInfomation*>(static_cast<engine::Node*>(rows->objectAtIndex(i)));
    }
    QZ_LayerWindow* holder = nullptr;
};

// At 0 s elapsed, 0 / 60 is 0 and the next duel is 1: duel 0 counts as begun at the start itself.
// Duel 1 pairs attacker 2 with defender 12, hence the powers 20 and 120.
TEST_F(ScheduleTest, AtTheStartTheSecondDuelIsNext) {
    auto* screen = openInfo(info(5, 60));
    EXPECT_EQ(screen->getCurrentFighter(), 1u);
    EXPECT_EQ(screen->getAttackNameLabel()->getString(), "A1");
    EXPECT_EQ(screen->getAttackFightLabel()->getString(), "战斗力: 20");
    EXPECT_EQ(screen->getDefFightLabel()->getString(), "战斗力: 120");
}

// 130 / 60 is 2, so duel 2 is under way and duel 3 is next. It begins at 3 * 60 = 180 s, which
// leaves 50 s.
TEST_F(ScheduleTest, HundredThirtySecondsInTheFourthIsNextFiftySecondsAway) {
    serverTime(kStart + 130);
    auto* screen = openInfo(info(5, 60));
    EXPECT_EQ(screen->getCurrentFighter(), 3u);
    EXPECT_EQ(screen->getFightTimeLabel()->getString(), "next 0:0:50");
    // Duels 0-2 fought: 0 the attacker lost, 1 the defender lost, 2 the attacker lost.
    EXPECT_TRUE(rowOf(screen->getAttackColumn(), 0)->getFailedMark()->isVisible());
    EXPECT_TRUE(rowOf(screen->getDefenceColumn(), 1)->getFailedMark()->isVisible());
    // Attacker 2 won duel 1. He loses duel 4, but that begins at 240 s and must not mark him yet.
    EXPECT_FALSE(rowOf(screen->getAttackColumn(), 1)->getFailedMark()->isVisible());
}

TEST_F(ScheduleTest, BeforeTheStartEveryLoserIsMarkedAndTheCountDownStopsAtZeros) {
    serverTime(kStart - 10);
    // Six duels are needed for everyone to lose once: attackers 1, 3 and 2 in duels 0, 2 and 4,
    // defenders 12, 11 and 13 in duels 1, 3 and 5. With five, defender 13 would stay unmarked.
    auto* screen = openInfo(info(6, 60));
    // 1000 stands for no next duel; it lies beyond any index of these lists and also comes back
    // for an interval of zero.
    EXPECT_EQ(screen->getCurrentFighter(), 1000u);
    EXPECT_EQ(screen->getFightTimeLabel()->getString(), "0:0:0");
    for (unsigned i = 0; i < 3; ++i) {
        EXPECT_TRUE(rowOf(screen->getAttackColumn(), i)->getFailedMark()->isVisible()) << i;
        EXPECT_TRUE(rowOf(screen->getDefenceColumn(), i)->getFailedMark()->isVisible()) << i;
    }
}

// At 600 s the division gives 10, past the last index 4. The second screen keeps that clock and
// changes the interval alone.
TEST_F(ScheduleTest, AfterTheLastDuelAndWithAnIntervalOfZeroAllAreDone) {
    serverTime(kStart + 600);
    EXPECT_EQ(openInfo(info(5, 60))->getFightTimeLabel()->getString(), "done");
    auto* zero = openInfo(info(5, 0));
    EXPECT_EQ(zero->getCurrentFighter(), 1000u) << "no division by a zero interval";
    EXPECT_EQ(zero->getFightTimeLabel()->getString(), "done");
}

TEST_F(ScheduleTest, ALaterStartPushedMovesTheNextDuelBack) {
    serverTime(kStart + 130);
    auto* screen = openInfo(info(5, 60));
    ASSERT_EQ(screen->getCurrentFighter(), 3u);
    // The new start leaves 30 s elapsed, and 30 / 60 is 0, so the next duel falls back from 3 to
    // 1. The open screen must work this out again from the push, without being reopened.
    wire().reply(15239).u32(kStart + 100).u32(60).push();
    step();
    step();
    EXPECT_EQ(screen->getCurrentFighter(), 1u);
    EXPECT_EQ(screen->getInfo()->getStartTime(), kStart + 100);
}

// Duels 0, 1 and 2 begin at 0, 60 and 120 s, so at 130 s three of the fifty are listed.
TEST_F(ScheduleTest, RecordsListOnlyTheFightsWhoseTurnHasCome) {
    serverTime(kStart + 130);
    auto* records = QZ_LayerCityBattleRecord::create(info(50, 60));
    holder->pushLayer(records, false);
    step();
    EXPECT_EQ(records->numberOfCellsInTableView(records->getTable()), 3u);
}

TEST_F(ScheduleTest, BeforeTheStartTheTabsHoldFifteenEachAndTheRestOnlyTheOwnTab) {
    // The own name must be known before the records screen is created, since the own tab is filled
    // by comparing names.
    role()->setName("Me");
    serverTime(kStart - 1);
    auto* records = QZ_LayerCityBattleRecord::create(info(50, 60, "Me"));
    holder->pushLayer(records, false);
    step();
    // The tabs take duels 0-14, 15-29 and 30-44. Duel 2 stands in the first tab and in the own tab
    // as well, so being listed as own does not take it out of its fifteen.
    for (int tab = 0; tab < 3; ++tab) EXPECT_EQ(records->getGroup(tab)->count(), 15u) << tab;
    engine::Array* own = records->getGroup(3);
    ASSERT_EQ(own->count(), 6u) << "duel 2 and duels 45-49";
    // The second own entry is D45, right after duel 2, which shows that the own tab keeps the
    // order of the duels.
    EXPECT_EQ(static_cast<CB_Replay*>(own->objectAtIndex(1))->getDefenceName(), "D45");
    records->onSelfClicked(nullptr, 0);
    step();
    EXPECT_EQ(records->numberOfCellsInTableView(records->getTable()), 6u);
}

// Only 5 s have passed, yet all 20 duels are listed, 15 in the first tab and 5 in the second: a
// zero interval holds nothing back.
TEST_F(ScheduleTest, RecordsWithAnIntervalOfZeroListEveryFight) {
    serverTime(kStart + 5);
    auto* records = QZ_LayerCityBattleRecord::create(info(20, 0));
    holder->pushLayer(records, false);
    step();
    EXPECT_EQ(records->getGroup(0)->count(), 15u);
    EXPECT_EQ(records->getGroup(1)->count(), 5u);
}

}  // namespace
}  // namespace citytest
