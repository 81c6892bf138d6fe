// Mining fights: the attack popup's button rules, what an attack reply changes and which fight it
// opens, the report cells' day count and escaped names, and the result screen closing once.
#include <gtest/gtest.h>

#include "DungeonFixture.h"
#include "Game/Dungeon/QZ_LayerMineAttack.h"
#include "Game/Dungeon/QZ_LayerMineReport.h"
#include "Game/Dungeon/QZ_LayerResultMining.h"
#include "Game/Dungeon/QZ_MiningDataManager.h"
#include "Game/Dungeon/QZ_NodeMineReport.h"
#include "Game/Fight/QZ_SceneGame.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Common/QZ_DescriptionCommonTable.h"
#include "engine/ControlButton.h"
#include "engine/Director.h"
#include "engine/NotificationCenter.h"
#include "engine/Scene.h"
#include "support/FightRecordBuilder.h"
#include "support/Prompts.h"

namespace dungeontest {
namespace {

constexpr uint32_t kNow = 1704126600;  // 2024-01-02 00:30 in the pinned zone (UTC+8)

// Counts how often a notification arrives; it is a Ref because the centre calls its targets
// through a Ref's selector.
class NoticeCounter : public engine::Ref {
public:
    void heard(engine::Ref*) { ++count; }
    int count = 0;
};

// Keeps one window as host for the popups, a player with uid 77, the name ZhaoYun and three
// attacks, and a mine list filled through wire replies.
class MineAttackTest : public DungeonTest {
protected:
    void SetUp() override {
        DungeonTest::SetUp();
        loadTexts("80000013=A%d\n80000014=B%d\n80000015=W%s|%d\n80000016=L%s\n80000017=D%s\n80000018=R%s\n"
                  "80000020=80000020\n");
        writeTable("xml/mine_data/mine.xml", "<root><mine id=\"1\" star=\"2\"/></root>");
        writeTable("xml/description/gameinfo.xml",
                   "<infos><d id=\"26\" 汉语=\"today\"/><d id=\"27\" 汉语=\"%d days\"/></infos>");
        writeTable("xml/description/config.xml", "<config><file path=\"gameinfo.xml\"/></config>");
        // A description table loaded earlier would hide the two files just written, so it is
        // dropped and read anew at its next use.
        QZ_DescriptionCommonTable::destroyInstance();
        serverTime(kNow);
        role()->setUID(77);
        role()->setName("ZhaoYun");
        mining()->setAttackTimes(3);
        QZ_MiningDataManager::getInstance();
        m_host = QZ_LayerWindow::create();
        scene()->addChild(m_host);
    }
    QZ_MiningDataManager* mining() { return QZ_MiningDataManager::getInstance(); }
    // 13704 with one mine: owner, guard name, attacks left (limit 4 minus used), finishing in an hour.
    void listMine(uint32_t owner, const std::string& guard, uint8_t used) {
        testsupport::WireFrame f = wire().reply(13704);
        // The limit is fixed at 4: used 1 leaves 3 attacks on the mine, used 4 leaves none.
        f.u16(1).u32(owner).str("owner").str(guard).u32(9).u32(500).u32(1).u8(4).u8(used).u32(20).u32(3600).u32(0);
        deliver(f);
    }
    QZ_LayerMineAttack* open(uint32_t owner) {
        // Mines are looked up by owner id, so the list reply must have arrived first.
        QZ_MineDataUnit* mine = mining()->GetMineData(static_cast<int>(owner));
        EXPECT_NE(mine, nullptr);
        QZ_LayerMineAttack* popup = mine ? QZ_LayerMineAttack::create(*mine) : nullptr;
        EXPECT_NE(popup, nullptr);
        if (popup) m_host->pushLayer(popup, false);
        step();
        // Requests sent while opening are forgotten, so a test counts from its own first click.
        wire().clearSent();
        return popup;
    }
    static engine::ControlButton* attackButton(QZ_LayerMineAttack* p) {
        return dynamic_cast<engine::ControlButton*>(member(p, "m_pAttackBtn"));
    }
    QZ_LayerWindow* m_host = nullptr;
};

TEST_F(MineAttackTest, TheAttackButtonIsDisabledByEachRule) {
    struct Case {
        const char* name;
        uint32_t owner;
        std::string guard;
        uint8_t used;
        int playerAttacks;
        bool enabled;
    };
    // Each disabled row breaks a single rule and otherwise matches the first row, so a wrong
    // result points at that rule.
    const Case cases[] = {
        {"another's mine", 11, "", 1, 3, true},
        {"own mine", 77, "", 1, 3, false},
        {"mine has no attacks left", 11, "", 4, 3, false},
        {"player has no attacks left", 11, "", 1, 0, false},
        {"guarded by the player", 11, "ZhaoYun", 1, 3, false},
    };
    for (const Case& c : cases) {
        listMine(c.owner, c.guard, c.used);
        mining()->setAttackTimes(c.playerAttacks);
        QZ_LayerMineAttack* p = open(c.owner);
        ASSERT_NE(p, nullptr) << c.name;
        EXPECT_EQ(attackButton(p)->isEnabled(), c.enabled) << c.name;
        // Never re-enabled by a refresh.
        if (!c.enabled) {
            // Giving the player three attacks again lifts the reason of the fourth row, yet a
            // refresh must still leave the button disabled.
            mining()->setAttackTimes(3);
            p->onResetWnd();
            EXPECT_FALSE(attackButton(p)->isEnabled()) << c.name;
        }
        p->onCloseClick(nullptr);
        step();
    }
}

TEST_F(MineAttackTest, AMineThatLeftTheListDisablesTheButtonAndShowsZero) {
    listMine(11, "", 1);
    QZ_LayerMineAttack* p = open(11);
    // 3600 seconds left read as one hour; the empty guard name makes the guard label fall back to
    // the owner's.
    EXPECT_EQ(textOf(member(p, "m_pLabelDigTime")), "01:00:00");
    EXPECT_EQ(textOf(member(p, "m_pLabelGuardName")), "owner");
    // A list with no mines takes the mine away while its popup stays open; the refresh has to cope
    // with that.
    deliver(wire().reply(13704).u16(0));
    p->onResetWnd();
    EXPECT_FALSE(attackButton(p)->isEnabled());
    EXPECT_EQ(textOf(member(p, "m_pLabelDigTime")), "00:00:00");
}

TEST_F(MineAttackTest, ALostAttackKeepsTheCountersAWonOneTakesOneAndOpensTheFight) {
    listMine(11, "Guard", 1);
    QZ_LayerMineAttack* p = open(11);
    p->onAttackBtnClick(nullptr, 0);
    ASSERT_EQ(wire().sentCount(13706), 1u);
    EXPECT_EQ(wire().lastSent(13706)->fields().u32(), 11u);

    testsupport::FightRecordBuilder fight;
    fight.fighter(1, 1001, 1, 100, 100).fighter(2, 1002, -1, 100, 100);
    // Result 2 is a lost attack and the zero at the end says that no fight record follows, so no
    // fight scene opens, but the mine is asked for again.
    deliver(wire().reply(13707).u8(2).u32(0).u16(0));
    EXPECT_EQ(mining()->getAttackTimes(), 3);
    // getAttackedTimes gives the attacks left on the mine, not those made: limit 4 minus 1 used is
    // 3.
    EXPECT_EQ(mining()->GetMineData(11)->getAttackedTimes(), 3);
    EXPECT_EQ(wire().sentCount(13738), 1u);
    EXPECT_EQ(find<QZ_SceneGame>(engine::Director::getInstance()->getRunningScene()), nullptr);

    // A won attack takes one from the player and one from the mine, 3 to 2 each, before any new
    // list arrives.
    deliver(wire().reply(13707).u8(1).u32(40).u16(1).raw(fight.body()));
    EXPECT_EQ(mining()->getAttackTimes(), 2);
    EXPECT_EQ(mining()->GetMineData(11)->getAttackedTimes(), 2);
    EXPECT_EQ(wire().sentCount(13738), 2u);
    auto* game = find<QZ_SceneGame>(engine::Director::getInstance()->getRunningScene());
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->getFightData()->fightType, 12);
    EXPECT_EQ(game->getAttackName(), "Guard");
    EXPECT_EQ(game->getDefenceName(), "ZhaoYun");
    EXPECT_TRUE(m_log.contains("QZ_TaskManager::addTime type=23 amount=1"));
}

// A cut record, or one without fighters, plays nothing; the counters follow the result byte, the
// mine is asked again and the attack button answers.
TEST_F(MineAttackTest, ACutOrEmptyFightRecordPlaysNothing_TheAttackAnswers) {
    listMine(11, "Guard", 1);
    QZ_LayerMineAttack* p = open(11);
    for (const testsupport::UnplayableRecord& c : testsupport::unplayableRecords(testsupport::smallFight())) {
        SCOPED_TRACE(c.name);
        wire().clearSent();
        // Pressing through the popup in each round shows that the bad record before it did not
        // leave the button blocked.
        ASSERT_TRUE(press(p, "onAttackBtnClick"));
        ASSERT_EQ(wire().sentCount(13706), 1u) << "the popup takes the touch";
        m_log.clear();
        deliver(wire().reply(13707).u8(2).u32(0).u16(1).raw(c.bytes));
        EXPECT_EQ(find<QZ_SceneGame>(engine::Director::getInstance()->getRunningScene()), nullptr);
        EXPECT_TRUE(m_log.contains("QZ_LayerMineAttack::readAttack: " + c.fault));
        EXPECT_EQ(wire().sentCount(13738), 1u);
        EXPECT_EQ(mining()->getAttackTimes(), 3);
    }
}

TEST_F(MineAttackTest, ARefusedAttackShowsItsToastAndStillAsksForTheMine) {
    listMine(11, "", 1);
    open(11);
    testsupport::clearPromptCalls();
    // A refusal carries the result byte alone, so the reply has no coins or record to read.
    deliver(wire().reply(13707).u8(3));
    EXPECT_TRUE(testsupport::promptedLine("toast(80000020)"));
    EXPECT_EQ(wire().sentCount(13738), 1u);
    EXPECT_EQ(mining()->getAttackTimes(), 3);
}

TEST_F(MineAttackTest, ReportDaysFollowLocalMidnightsAndNamesStayText) {
    QZ_MineReportData r;
    r.replayID = 9;
    r.kind = 2;
    r.result = 1;
    // Markup in a player's name must not reach the line as tags; the leading R comes from text
    // 80000018, the one for kind 2 with result 1.
    r.attackerName = "<b>Cao</b>";
    // 25 hours count as 2 days at 00:30, since two midnights lie between; at 12:00 the same 25
    // hours reach back to 11:00 yesterday and count as 1.
    r.time = kNow - 25 * 3600;
    QZ_NodeMineReport* cell = QZ_NodeMineReport::create();
    ASSERT_NE(cell, nullptr);
    cell->refreshData(r);
    EXPECT_EQ(textOf(member(cell, "Time")), "2 days");  // at 00:30
    EXPECT_EQ(cell->getLine().find("<b>"), std::string::npos);
    EXPECT_EQ(cell->getLine().front(), 'R');
    serverTime(kNow + 11 * 3600 + 1800);  // 12:00 the same day
    r.time = kNow + 11 * 3600 + 1800 - 25 * 3600;
    cell->refreshData(r);
    EXPECT_EQ(textOf(member(cell, "Time")), "1 days");
    // The clock stands at 12:00 and this report at 12:30, and a time ahead counts as today, not as
    // a negative number of days.
    r.time = kNow + 12 * 3600;  // from the future: today
    cell->refreshData(r);
    EXPECT_EQ(textOf(member(cell, "Time")), "today");
    EXPECT_FALSE(member(cell, "Agree")->isVisible());
    EXPECT_TRUE(member(cell, "Replay")->isVisible());
    cell->OnClickReplay(nullptr);
    ASSERT_EQ(wire().sentCount(13735), 1u);
    EXPECT_EQ(wire().lastSent(13735)->fields().u64(), 9u);
}

TEST_F(MineAttackTest, ReportTextsByKindAndResult) {
    QZ_MineReportData r;
    r.ownerName = "O";
    r.attackerName = "A";
    r.coins = 7;
    // Kind 1 names the owner and kind 2 the attacker; of these four lines the coins appear in that
    // of kind 1 with result 1 alone.
    const struct {
        uint8_t kind, result;
        const char* line;
    } cases[] = {{1, 1, "WO|7"}, {1, 0, "LO"}, {2, 1, "RA"}, {2, 2, "DA"}};
    for (const auto& c : cases) {
        r.kind = c.kind;
        r.result = c.result;
        EXPECT_EQ(QZ_NodeMineReport::reportLine(r), c.line) << int(c.kind) << int(c.result);
    }
}

TEST_F(MineAttackTest, OpeningTheReportsZeroesTheUnreadCount) {
    // The unread count of 4 is not tied to the two reports delivered; opening the list sets it
    // straight to 0 rather than subtracting 2.
    mining()->setNewHistNum(4);
    testsupport::WireFrame f = wire().reply(13733);
    f.u16(2);
    for (uint64_t id : {5u, 6u}) f.u64(id).u8(1).str("a").str("").str("o").u8(1).u32(3).u32(kNow);
    deliver(f);
    QZ_LayerMineReport* list = QZ_LayerMineReport::create();
    ASSERT_NE(list, nullptr);
    m_host->pushLayer(list, true);
    step();
    EXPECT_EQ(mining()->getNewHistNum(), 0);
    EXPECT_EQ(list->numberOfCellsInTableView(nullptr), 2u);
    EXPECT_FALSE(member(list, "m_pNodeMineBtn")->isVisible());
}

TEST_F(MineAttackTest, TheResultClosesOnceAndTellsTheAttackPopup) {
    NoticeCounter counter;
    engine::NotificationCenter::getInstance()->addObserver(&counter, notification_selector(NoticeCounter::heard),
                                                           "mine_msg_attack");
    QZ_LayerResultMining* result = QZ_LayerResultMining::create(30, true);
    ASSERT_NE(result, nullptr);
    // The first close pops the scene that owns the result; the extra reference keeps it alive for
    // the second call.
    engine::RetainScope hold(result);
    EXPECT_EQ(textOf(member(result, "text_coin")), "+30");
    engine::Scene* fight = engine::Scene::create();
    fight->addChild(result);
    engine::Director::getInstance()->pushScene(fight);
    step();
    size_t scenes = engine::Director::getInstance()->getSceneCount();
    result->onCloseClick(nullptr);
    // A second close must neither pop another scene nor post the notification again.
    result->onCloseClick(nullptr);
    step();
    EXPECT_EQ(engine::Director::getInstance()->getSceneCount(), scenes - 1);
    EXPECT_EQ(counter.count, 1);
    // The counter lives on the stack, and the centre would otherwise keep a pointer to it after
    // the test.
    engine::NotificationCenter::getInstance()->removeAllObservers(&counter);
}

}  // namespace
}  // namespace dungeontest
