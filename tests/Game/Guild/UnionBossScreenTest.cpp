// The guild boss screens: the hub's state x rights x open matrix and timer, the kill notice, the
// battle's attack reply, damage numbers and ranks, the drop list, hatching, feeding and the time.
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "Common/TableView.h"
#include "Game/Dungeon/QZ_NodeHulaoDamage.h"
#include "Game/Guild/QZ_LayerUnionBoss.h"
#include "Game/Guild/QZ_LayerUnionBossBattle.h"
#include "Game/Guild/QZ_LayerUnionBossDrop.h"
#include "Game/Guild/QZ_LayerUnionBossLeaderBoard.h"
#include "Game/Guild/QZ_LayerUnionBossLvUp.h"
#include "Game/Guild/QZ_LayerUnionBossSetTime.h"
#include "Game/Guild/QZ_NodeUnionBossDrop.h"
#include "Game/Guild/QZ_UnionBossData.h"
#include "Game/UI/QZ_Message.h"
#include "Game/UI/QZ_MessageBox2.h"
#include "engine/MenuItem.h"
#include "GuildFeatureHelpers.h"
#include "GuildScreenFixture.h"
#include "engine/Director.h"
#include "support/Prompts.h"

namespace guildtest {
namespace {

// Base for the times in these tests. The clock starts at this value, so a start at kNow + 3725
// leaves 3725 seconds to count.
constexpr uint32_t kNow = 1700000000;
QZ_UnionBossData* bosses() { return QZ_UnionBossData::getInstance(); }

class UnionBossTest : public GuildScreenFixture {
protected:
    // The old instance is dropped before the table is written, so the next getInstance() starts
    // afresh with these two rows. Level 2 has to exist for a level-1 boss to be offered a raise.
    void SetUp() override {
        GuildScreenFixture::SetUp();
        testsupport::seedPlayersGuild();
        QZ_UnionBossData::destoryInstance();
        writeTable(QZ_UnionBossData::kTable, "<bosses><boss id=\"1\" lv=\"1\" cost=\"100\"/>"
                                             "<boss id=\"1\" lv=\"2\" cost=\"200\"/></bosses>");
    }
    // By default the boss has half its hp, starts in 300 seconds and ends in 600. The position is
    // left at the value BossState brings, which the tests take as 1.
    testsupport::BossState boss(uint8_t state, uint32_t endTime = kNow + 600, uint32_t startTime = kNow + 300) {
        testsupport::BossState b;
        b.state = state;
        b.level = 1;
        b.general = 1001;
        b.hp = 500;
        b.maxHp = 1000;
        b.startTime = startTime;
        b.duration = 600;
        b.endTime = endTime;
        return b;
    }
    // States and position are seeded before create(), since the screen picks its boss from them.
    // The wire and the prompts are cleared after opening, so a test sees only what its own steps
    // cause.
    QZ_LayerUnionBoss* hub(const testsupport::BossState& first) {
        testsupport::seedBosses({first});
        bosses()->setCurBossPos(1);
        QZ_LayerUnionBoss* h = QZ_LayerUnionBoss::create();
        open(h);
        wire().clearSent();
        clearPrompts();
        return h;
    }
};

struct MatrixCase {
    uint8_t state;
    bool maySetTime, mayRaise, open;
    std::string buttons;  // the shown button groups, by their last word
    std::string untimed;  // "m_pLabelUnTime" when its group shows
};

class UnionBossMatrixTest : public UnionBossTest, public ::testing::WithParamInterface<MatrixCase> {};

// Walks the button groups in a fixed order and joins the shown ones with blanks, so state 1 with
// both rights and an open boss reads "LvUp Check". Once that boss is closed, the right to set the
// time decides between text 80000088 and 80000089.
TEST_P(UnionBossMatrixTest, TheSelectedBossesButtonsByStateRightsAndOpen) {
    const MatrixCase& c = GetParam();
    guild()->setIsUnionBossCanSetTime(c.maySetTime);
    guild()->setIsUnionBossCanLvUp(c.mayRaise);
    // Open is expressed through the end time alone: 600 seconds ahead counts as open, one second
    // past as closed.
    QZ_LayerUnionBoss* h = hub(boss(c.state, c.open ? kNow + 600 : kNow - 1));
    std::string buttons;
    for (const char* g : {"Battle", "Active", "LvUp", "SetTime", "Check"})
        if (shown(h, std::string("m_pNodeBtn") + g)) buttons += std::string(buttons.empty() ? "" : " ") + g;
    EXPECT_EQ(buttons, c.buttons);
    EXPECT_EQ(shown(h, "m_pNodeUnTimeCnt") ? textOf(h, "m_pLabelUnTime") : "", c.untimed);
}

// Boss 1 has a level-2 template, so a hatched level-1 boss may be fed.
INSTANTIATE_TEST_SUITE_P(
    States, UnionBossMatrixTest,
    ::testing::Values(MatrixCase{0, false, true, true, "Active", "80000090"},
                      MatrixCase{0, true, false, true, "", "80000091"},
                      MatrixCase{1, true, true, true, "LvUp Check", ""},
                      MatrixCase{1, true, false, false, "SetTime", "80000088"},
                      MatrixCase{1, false, false, false, "", "80000089"},
                      MatrixCase{1, false, true, false, "LvUp", "80000089"},
                      MatrixCase{2, true, true, true, "", ""}, MatrixCase{3, false, false, true, "Battle", ""},
                      MatrixCase{4, false, false, true, "Check", ""}, MatrixCase{9, true, true, true, "", ""}));

TEST_F(UnionBossTest, ATimerAtZeroShowsZeroHiddenAndStopsAfterOneRedraw) {
    // Start equals the clock, so nothing is left: the text is written as zero but its label is
    // hidden, and the tick is still scheduled because the start has not yet passed.
    QZ_LayerUnionBoss* h = hub(boss(2, 0, kNow));
    EXPECT_EQ(textOf(h, "m_pLabelTime"), "00:00:00");
    EXPECT_FALSE(shown(h, "m_pLabelTime"));
    EXPECT_EQ(textOf(h, "m_pLabelTimeDes"), "80000094");
    EXPECT_TRUE(h->isScheduled(schedule_selector(QZ_LayerUnionBoss::timerTick)));
    // One second past the start, a run of 1.1 seconds lets the tick fire and unschedule itself.
    // The two further seconds show that the redraw does not leave it running.
    serverTime(kNow + 1);
    frames().runFor(1.1);
    EXPECT_FALSE(h->isScheduled(schedule_selector(QZ_LayerUnionBoss::timerTick)))
        << "past the start the tick stops; the redraw it marks runs it once directly and stops again";
    frames().runFor(2);
    EXPECT_FALSE(h->isScheduled(schedule_selector(QZ_LayerUnionBoss::timerTick)));
}

TEST_F(UnionBossTest, ACountDownShowsHoursMinutesSeconds) {
    // 3725 seconds are 3600 + 120 + 5, hence 01:02:05. The caption is 80000093 while time remains
    // and 80000094 at zero.
    QZ_LayerUnionBoss* h = hub(boss(2, 0, kNow + 3725));
    EXPECT_EQ(textOf(h, "m_pLabelTime"), "01:02:05");
    EXPECT_EQ(textOf(h, "m_pLabelTimeDes"), "80000093");
}

TEST_F(UnionBossTest, KillsCloseTogetherGiveOneBoxForTheFirst) {
    hub(boss(3));
    wire().push(UnionBossMsg::kBossDead).u8(1).u8(1).push();
    deliver();
    frames().runFor(0.1);
    // This kill comes 0.1 seconds after the first and must not add a box. Text 80000062 goes with
    // kind 1, so the box that remains is the first one's.
    wire().push(UnionBossMsg::kBossDead).u8(1).u8(2).push();
    deliver();
    frames().runFor(0.5);
    int boxes = 0;
    for (const std::string& line : QZ_Message::sharedQZ_Message()->calls())
        if (line.rfind("confirm(", 0) == 0) ++boxes;
    EXPECT_EQ(boxes, 1) << prompts();
    EXPECT_TRUE(testsupport::promptedLine("confirm(|80000062|10000014)")) << prompts();
}

TEST_F(UnionBossTest, LockedOrSelectedIconsDoNothing) {
    testsupport::BossState locked = boss(0);
    // Icons count from 0 and positions from 1, so this boss belongs to m_pBtnIcon1.
    locked.pos = 2;
    locked.unlocked = 0;
    testsupport::seedBosses({boss(3), locked});
    bosses()->setCurBossPos(1);
    QZ_LayerUnionBoss* h = QZ_LayerUnionBoss::create();
    open(h);
    auto* icon = dynamic_cast<engine::MenuItem*>(memberNamed(h, "m_pBtnIcon1"));
    ASSERT_NE(icon, nullptr);
    EXPECT_FALSE(icon->isEnabled());
    h->onIconClick(memberNamed(h, "m_pBtnIcon0"));
    EXPECT_EQ(h->getSelected(), 0);
    h->onIconClick(memberNamed(h, "m_pBtnIcon3"));
    EXPECT_EQ(h->getSelected(), 0) << "no boss at position 4";
}

class UnionBossBattleTest : public UnionBossTest {
protected:
    // The boss started 10 seconds ago and has 600 left, so it is in the middle of its fight. What
    // opening the screen sent or showed is cleared before the test goes on.
    QZ_LayerUnionBossBattle* battle(bool lookOnly = false) {
        testsupport::seedBosses({boss(3, kNow + 600, kNow - 10)});
        bosses()->setCurBossPos(1);
        QZ_LayerUnionBossBattle* b = QZ_LayerUnionBossBattle::create(lookOnly);
        open(b);
        wire().clearSent();
        clearPrompts();
        return b;
    }
};

TEST_F(UnionBossBattleTest, AnAttackReplyWithoutAFightStillAsksAgain) {
    battle();
    engine::Scene* before = engine::Director::getInstance()->getRunningScene();
    // 0x8000 is the lowest value of a signed 16-bit number, -32768, so a count read as signed is
    // no more than zero in both rounds. Neither may replace the running scene, and each asks once
    // for the states.
    for (uint16_t n : {0, 0x8000}) {
        wire().clearSent();
        wire().reply(UnionBossMsg::kAttackReply).u8(1).u16(n).push();
        deliver();
        EXPECT_EQ(sentNumbers(), std::vector<uint16_t>{14301}) << n;
        EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), before) << n;
    }
}

// A fight record cut short or without fighters is not played; the boss is asked for again and the
// attack button takes a touch.
TEST_F(UnionBossBattleTest, AnAttackWhoseRecordCannotBePlayedPlaysNothing) {
    QZ_LayerUnionBossBattle* b = battle();
    engine::Scene* before = engine::Director::getInstance()->getRunningScene();
    for (const UnplayableRecord& c : unplayableRecords()) {
        SCOPED_TRACE(c.name);
        wire().clearSent();
        wire().reply(UnionBossMsg::kAttackReply).u8(1).u16(1).raw(c.body).push();
        deliver();
        EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), before);
        EXPECT_TRUE(m_log.contains(c.line));
        EXPECT_EQ(sentNumbers(), std::vector<uint16_t>{14301});
        wire().clearSent();
        // A record that failed must not leave the attack locked; otherwise the press would send
        // nothing.
        press(named(b, "m_pBtnBattle"));
        EXPECT_EQ(sentNumbers(), std::vector<uint16_t>{UnionBossMsg::kAttack}) << "the attack takes a touch";
    }
}

TEST_F(UnionBossBattleTest, AKillShowsTheScreensOwnBoxReplacingTheOneBefore) {
    QZ_LayerUnionBossBattle* b = battle();
    auto boxes = [b] {
        std::vector<QZ_MessageBox2*> out;
        for (engine::Ref* c : *b->getChildren())
            if (auto* box = dynamic_cast<QZ_MessageBox2*>(c)) out.push_back(box);
        return out;
    };
    wire().push(UnionBossMsg::kBossDead).u8(1).u8(1).push();
    deliver();
    wire().push(UnionBossMsg::kBossDead).u8(1).u8(2).push();
    deliver();
    // Kind 3 comes last: if it opened or closed a box, the count or the text 80000063 of kind 2
    // would change.
    wire().push(UnionBossMsg::kBossDead).u8(1).u8(3).push();
    deliver();
    step();
    std::vector<QZ_MessageBox2*> shownBoxes = boxes();
    ASSERT_EQ(shownBoxes.size(), 1u) << "the second kill replaced the first, kind 3 shows nothing";
    EXPECT_EQ(shownBoxes[0]->getTag(), QZ_Message::kTagBox);
    EXPECT_EQ(shownBoxes[0]->getZOrder(), QZ_Message::kZOrder);
    EXPECT_EQ(shownBoxes[0]->getText(), "80000063");
    EXPECT_EQ(shownBoxes[0]->getButton1(), "10000014");
    EXPECT_FALSE(shownBoxes[0]->hasTwoButtons());
}

TEST_F(UnionBossBattleTest, LookOnlyHidesTheAttack) {
    QZ_LayerUnionBossBattle* b = battle(true);
    EXPECT_FALSE(shown(b, "m_pBtnBattle"));
    EXPECT_FALSE(shown(b, "m_pLabelBattleNum"));
    EXPECT_EQ(textOf(b, "m_pLabelBossBlood"), "500/1000");
}

TEST_F(UnionBossBattleTest, ADamageNumberInAZoneOfNoSizeSitsAtItsOrigin) {
    QZ_LayerUnionBossBattle* b = battle();
    // A zone without width or height offers no range to place a number in, so the position has to
    // fall back to 0, 0.
    b->getDamageZone()->setContentSize(engine::Size(0, 0));
    wire().push(UnionBossMsg::kMemberAttack).str("GuanYu").u64(1234).u8(1).push();
    deliver();
    ASSERT_EQ(b->getDamageZone()->getChildrenCount(), 1u);
    auto* number = dynamic_cast<QZ_NodeHulaoDamage*>(b->getDamageZone()->getChildren()->objectAtIndex(0));
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->getPosition(), engine::Point(0, 0));
    EXPECT_EQ(textOf(number, "m_pAttackName"), "GuanYu");
    wire().push(UnionBossMsg::kMemberAttack).str("GuanYu").u64(1).u8(2).push();
    deliver();
    EXPECT_EQ(b->getDamageZone()->getChildrenCount(), 1u) << "another boss's attack adds nothing";
}

TEST_F(UnionBossBattleTest, WithoutAttacksLeftNothingIsSent) {
    testsupport::BossState used = boss(3, kNow + 600, kNow - 10);
    // Three used attacks leave none. The handler is called directly, so it is the handler itself
    // that has to refuse, whatever the button's look.
    used.attacksUsed = 3;
    testsupport::seedBosses({used});
    QZ_LayerUnionBossBattle* b = QZ_LayerUnionBossBattle::create(false);
    open(b);
    wire().clearSent();
    b->onBtnBattle(nullptr, 0);
    EXPECT_TRUE(sentNumbers().empty());
}

TEST_F(UnionBossBattleTest, OnlyRanksOneToTenShow) {
    battle();
    testsupport::WireFrame f = wire().reply(UnionBossMsg::kGetRankReply);
    f.u8(1).u8(0).u16(3);
    // Rank r belongs in row r - 1: rank 3 fills row 2, while 0 and 11 would give rows -1 and 10,
    // outside the ten rows.
    for (uint8_t rank : {0, 3, 11}) f.u32(rank).u8(rank).u64(100).str("m" + std::to_string(rank));
    f.push();
    deliver();
    QZ_LayerUnionBossLeaderBoard* board = QZ_LayerUnionBossLeaderBoard::create();
    for (int i = 0; i < 10; ++i) EXPECT_EQ(shown(board, "m_pNodeUser" + std::to_string(i)), i == 2) << i;
    EXPECT_EQ(textOf(board, "m_pUserName2"), "m3");
}

class UnionBossPopupTest : public UnionBossTest {};

TEST_F(UnionBossPopupTest, TheDropListOpensAtTheBossLevelAndARowShowsEightRewards) {
    // SetUp's table is replaced here, so an instance that has read it must go first.
    QZ_UnionBossData::destoryInstance();
    std::string xml = "<bosses>";
    for (int lv = 1; lv <= 10; ++lv) {
        xml += "<boss id=\"1\" lv=\"" + std::to_string(lv) + "\" cost=\"10\">";
        // Level 1 gets ten items, two more than the eight slots a row has; the other levels get
        // one.
        for (int k = 0; k < (lv == 1 ? 10 : 1); ++k) xml += "<item type=\"1\" typeid=\"30001\" num=\"1\"/>";
        xml += "</boss>";
    }
    writeTable(QZ_UnionBossData::kTable, xml + "</bosses>");
    testsupport::BossState b = boss(1);
    b.level = 7;
    testsupport::seedBosses({b});
    QZ_LayerUnionBossDrop* start = nullptr;
    {
        // Only position 2 is known at this moment, so the list for boss 1 finds no level to go to
        // and stays at the top. Its offset is the baseline for the check below.
        testsupport::BossState none = boss(1);
        none.pos = 2;
        testsupport::seedBosses({none});
        start = QZ_LayerUnionBossDrop::create(1);
    }
    testsupport::seedBosses({b});
    QZ_LayerUnionBossDrop* drop = QZ_LayerUnionBossDrop::create(1);
    TableView* table = drop->getTable();
    ASSERT_NE(table, nullptr);
    float row = drop->cellSizeForTable(table).height;
    EXPECT_EQ(drop->numberOfCellsInTableView(table), 10u);
    // Level 7 lies six rows below level 1, so the offset is the baseline plus six row heights,
    // held within the table's limits. The strict comparison after it proves that clamping did not
    // swallow the whole move.
    EXPECT_FLOAT_EQ(table->getContentOffset().y, table->clampedOffset(engine::Point(0, start->getTable()->getContentOffset().y + 6 * row)).y);
    EXPECT_GT(table->getContentOffset().y, start->getTable()->getContentOffset().y);
    int descriptions = 0;
    QZ_NodeUnionBossDrop* first = QZ_NodeUnionBossDrop::create();
    first->setID(1);
    first->setLV(1);
    first->UpdateInfo();
    for (int k = 0; k < 8; ++k) descriptions += shown(first, "itemDesc" + std::to_string(k)) ? 1 : 0;
    EXPECT_EQ(descriptions, 8);
}

TEST_F(UnionBossPopupTest, HatchAndFeedRepliesCloseWhateverTheResult) {
    testsupport::seedBosses({boss(0)});
    for (bool hatch : {true, false}) {
        clearPrompts();
        QZ_LayerUnionBossLvUp* popup = QZ_LayerUnionBossLvUp::create(hatch);
        open(popup);
        popup->onBtnConfirm(nullptr, 0);
        // Even with result 9 the popup closes. Feeding then shows 80000078, hatching does not,
        // which is why the expectation is !hatch.
        wire().reply(hatch ? UnionBossMsg::kHatchEggReply : UnionBossMsg::kFeedBossReply).u8(9).push();
        deliver();
        EXPECT_EQ(find<QZ_LayerUnionBossLvUp>(), nullptr) << hatch;
        EXPECT_EQ(testsupport::promptedLine("toast(80000078)"), !hatch) << prompts();
    }
}

TEST_F(UnionBossPopupTest, TheTimeStartsAtTheNextHourAndWrapsToTomorrow) {
    // The next full hour is 2400 seconds away: 1735784400 + 2400 = 1735786800, which is 11:00
    // today.
    serverTime(1735784400);  // 10:20 in the pinned zone
    testsupport::seedBosses({boss(1)});
    QZ_LayerUnionBossSetTime* t = QZ_LayerUnionBossSetTime::create();
    open(t);
    wire().clearSent();
    EXPECT_EQ(t->getShownHour(), 11);
    EXPECT_EQ(textOf(t, "m_pLabelTime"), "80000066");
    EXPECT_EQ(t->chosenTime(), 1735786800);
    // 11 + 13 is 24, so the hour wraps to 0 and the time moves 13 * 3600 seconds to midnight; the
    // text changes from 80000066 to 80000065 with the day.
    for (int k = 0; k < 13; ++k) t->onBtnPlus(nullptr, 0);
    EXPECT_EQ(t->getShownHour(), 0);
    EXPECT_EQ(textOf(t, "m_pLabelTime"), "80000065");
    EXPECT_EQ(t->chosenTime(), 1735833600);
    for (int k = 0; k < 11; ++k) t->onBtnPlus(nullptr, 0);
    EXPECT_EQ(t->getShownHour(), 11) << "24 pluses come back";
    // Going one below the first hour wraps to offset 23: 1735786800 + 23 * 3600 = 1735869600,
    // tomorrow at 10:00, not today's 10:00, which has passed.
    t->onBtnMinus(nullptr, 0);
    EXPECT_EQ(t->getShownHour(), 10);
    EXPECT_EQ(t->chosenTime(), 1735869600);
    t->onBtnConfirm(nullptr, 0);
    EXPECT_EQ(sentNumbers(), std::vector<uint16_t>{14310});
}

// The process's zone for a while; the entry pins Asia/Shanghai again after.
struct ZoneFor {
    // Copies the old value into a string before setenv, since the pointer from getenv may not
    // outlive the change. tzset makes the C library take the new zone over.
    explicit ZoneFor(const char* tz) : saved(getenv("TZ") ? getenv("TZ") : "") {
        setenv("TZ", tz, 1);
        tzset();
    }
    // Runs at the end of each loop round and also when an ASSERT leaves the test early, so the
    // zone does not leak into later tests.
    ~ZoneFor() {
        setenv("TZ", saved.c_str(), 1);
        tzset();
    }
    std::string saved;
};

// In a zone off a whole hour the time sent is still the start of the local hour shown, for every
// hour the officer can pick (10:20 in Shanghai is 07:50 in Kolkata and 08:05 in Kathmandu).
TEST_F(UnionBossPopupTest, TheTimeSentStartsTheLocalHourShownInZonesOffAWholeHour) {
    struct Zone {
        const char* tz;
        long offset;     // seconds east of UTC
        int baseHour;
        int64_t baseTime;
    };
    // At 07:50 in Kolkata the next hour is 10 minutes off, 600 seconds; at 08:05 in Kathmandu it
    // is 55 minutes off, 3300 seconds. Added to 1735784400 they give the base times listed.
    const Zone zones[] = {{"Asia/Shanghai", 8 * 3600, 11, 1735786800},
                          {"Asia/Kolkata", 5 * 3600 + 1800, 8, 1735785000},
                          {"Asia/Kathmandu", 5 * 3600 + 2700, 9, 1735787700}};
    for (const Zone& z : zones) {
        ZoneFor zone(z.tz);
        // A zone name the system does not know can quietly act as UTC, so the offset is checked
        // before anything is judged by it.
        const time_t probe = 1735784400;
        struct tm at {};
        localtime_r(&probe, &at);
        ASSERT_EQ(at.tm_gmtoff, z.offset) << z.tz << " is not installed";
        serverTime(1735784400);
        testsupport::seedBosses({boss(1)});
        QZ_LayerUnionBossSetTime* t = QZ_LayerUnionBossSetTime::create();
        open(t);
        EXPECT_EQ(t->getShownHour(), z.baseHour) << z.tz;
        EXPECT_EQ(t->chosenTime(), z.baseTime) << z.tz;
        // Covers the whole day including the wrap to tomorrow. The time is turned back into local
        // time, where it must give the shown hour with zero minutes and seconds.
        for (int offset = 0; offset < 24; ++offset) {
            const time_t chosen = static_cast<time_t>(t->chosenTime());
            localtime_r(&chosen, &at);
            EXPECT_EQ(at.tm_hour, t->getShownHour()) << z.tz << " +" << offset;
            EXPECT_EQ(at.tm_min * 60 + at.tm_sec, 0) << z.tz << " +" << offset;
            EXPECT_GT(t->chosenTime(), 1735784400);
            t->onBtnPlus(nullptr, 0);
        }
        t->onBtnCancel(nullptr, 0);
        step();
    }
}

TEST_F(UnionBossPopupTest, APastTimeIsRefusedAndTheBaseMovesOn) {
    serverTime(1735784400);
    testsupport::seedBosses({boss(1)});
    QZ_LayerUnionBossSetTime* t = QZ_LayerUnionBossSetTime::create();
    open(t);
    wire().clearSent();
    // The clock moves to exactly 11:00, the hour on offer, and a time equal to now already counts
    // as past. Nothing is sent; pressing the box's button sets the base to 12 with offset 0.
    serverTime(1735786800);
    t->onBtnConfirm(nullptr, 0);
    EXPECT_TRUE(sentNumbers().empty());
    EXPECT_TRUE(testsupport::promptedLine("confirm(|80000067|10000014)")) << prompts();
    pressFirst();
    EXPECT_EQ(t->getShownHour(), 12);
    EXPECT_EQ(t->getOffset(), 0);
}

}  // namespace
}  // namespace guildtest
