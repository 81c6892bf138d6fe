// The world-boss panels: HP texts, countdowns, the fight and auto fight, buffs, damage numbers, the
// round's end, the report's place and the leave request.
#include <gtest/gtest.h>

#include "Common/SocketClient.h"
#include "DungeonFixture.h"
#include "Game/Activity/QZ_TaskManager.h"
#include "Game/Dungeon/QZ_EventData.h"
#include "Game/Dungeon/QZ_EventManager.h"
#include "Game/Dungeon/QZ_NodeHuLao.h"
#include "Game/Dungeon/QZ_NodeHuLaoPreReport.h"
#include "Game/Dungeon/QZ_NodeHulaoDamage.h"
#include "Game/Dungeon/QZ_NodeNanMan.h"
#include "Game/Fight/QZ_FightRandom.h"
#include "Game/Fight/QZ_SceneGame.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "engine/Director.h"
#include "engine/ProgressTimer.h"
#include "engine/Scene.h"
#include "engine/SettingsStore.h"
#include "support/ActivityData.h"
#include "support/FightRecordBuilder.h"

namespace dungeontest {
namespace {

// Shows a world-boss panel on a window, feeds it replies and reads its labels and nodes back by
// member name. The panel draws on a boss record that the event manager holds: record 0 with
// messages 112xx for QZ_NodeHuLao, record 2 with 124xx for QZ_NodeNanMan. Countdowns compare that
// record with the server time, so a test moves the clock first and then lets frames run. Sent
// requests and prompts pile up, which is why they are cleared just before the action under test.
class BossPanelTest : public DungeonTest {
protected:
    // The panel pushed on a plain window of the running scene, as the hub shows it.
    template <class Panel>
    Panel* open() {
        m_host = QZ_LayerWindow::create();
        scene()->addChild(m_host);
        Panel* panel = Panel::create();
        // EXPECT and not ASSERT, because gtest's fatal macros return without a value and would not
        // compile in a function that returns a pointer.
        EXPECT_NE(panel, nullptr);
        m_host->pushLayer(panel, false);
        step();
        return panel;
    }
    std::string member(QZ_NodeWorldBoss* panel, const char* name) { return textOf(panel->getMember(name)); }
    // A missing member counts as not shown, so a false result alone does not prove that the node
    // exists.
    bool shown(QZ_NodeWorldBoss* panel, const char* name) {
        engine::Node* n = panel->getMember(name);
        return n && n->isVisible();
    }
    // Both a missing zone and a zone without a child array give 0.
    size_t damageNumbers(QZ_NodeWorldBoss* panel) {
        engine::Node* zone = panel->getMember("damagezone");
        return zone && zone->getChildren() ? zone->getChildren()->count() : 0;
    }
    QZ_LayerWindow* m_host = nullptr;
};

// The maximum alone picks the unit for both numbers: plain below 1000000, 万 (ten thousand) from
// there, 亿 (a hundred million) from 10000000000. So 5000000000 reads 50亿 beside a maximum of 100亿.
// Units are cut, not rounded: 9999999999 / 10000 gives 999999. A maximum of 0 must give 0.00% and
// not a division by zero.
TEST_F(BossPanelTest, HpTextsByTheMaximumsRange) {
    struct Case {
        uint64_t current, maximum;
        const char* text;
    };
    const Case cases[] = {
        {500000, 999999, "500000/999999(50.00%)"},
        {1000000, 1000000, "100万/100万(100.00%)"},
        {9999999999ULL, 9999999999ULL, "999999万/999999万(100.00%)"},
        {5000000000ULL, 10000000000ULL, "50亿/100亿(50.00%)"},
        {0, 0, "0/0(0.00%)"},
    };
    for (const Case& c : cases) EXPECT_EQ(QZ_NodeWorldBoss::hpText(c.current, c.maximum), c.text) << c.maximum;
}

TEST_F(BossPanelTest, BeforeTheRoundTheMaximumTwiceAndTheCountdownToTheStart) {
    events();
    // The start lies 3725 s after the clock's 1000, which is 1 h, 2 min and 5 s. The leading 0
    // says the round is not open; the maximum, level 9 and buff 10 follow, and no current HP is
    // sent, so the panel shows the maximum on both sides.
    deliver(wire().reply(11202).u8(0).u64(1000000).u16(9).u8(0).u16(10).u8(0).u32(1000 + 3725));
    QZ_NodeHuLao* panel = open<QZ_NodeHuLao>();
    EXPECT_EQ(member(panel, "m_pBossBlood"), "100万/100万(100.00%)");
    EXPECT_FLOAT_EQ(panel->getBloodBar()->getPercentage(), 100.0f);
    EXPECT_EQ(member(panel, "m_pTimeStart"), "01:02:05");
    EXPECT_EQ(member(panel, "m_pBossLevel"), "9");
    EXPECT_EQ(member(panel, "m_pBuffNum"), "+10%");
    EXPECT_TRUE(shown(panel, "m_pNotAcive"));
    EXPECT_FALSE(shown(panel, "m_pNodeActive"));
    // The clock is now 10 s past the start; an unclamped difference would be -10.
    serverTime(1000 + 3725 + 10);
    runFor(1.1f);
    EXPECT_EQ(member(panel, "m_pTimeStart"), "00:00:00") << "never below 0";
}

// At 0 the start countdown asks once; answers that still carry a past start wait 5 s of server
// time before it asks again (never on every answer).
TEST_F(BossPanelTest, TheStartCountdownAsksOnceAt0AndAgainOnlyAfterFiveSeconds) {
    events();
    deliver(wire().reply(11202).u8(0).u64(10).u16(1).u8(0).u16(0).u8(0).u32(1002));
    open<QZ_NodeHuLao>();
    // Whatever opening the panel sent is dropped, so the counts below begin at the countdown's own
    // request.
    wire().clearSent();
    serverTime(1002);
    runFor(1.1f);
    EXPECT_EQ(wire().sentCount(11201), 1u);
    // These answers repeat the past start 1002. The frames that follow last 2.1 s, but the server
    // clock stands still at 1002, so no second request may go out.
    for (int i = 0; i < 3; ++i) deliver(wire().reply(11202).u8(0).u64(10).u16(1).u8(0).u16(0).u8(0).u32(1002));
    runFor(2.1f);
    EXPECT_EQ(wire().sentCount(11201), 1u);
    // 1007 is exactly 5 s after the first request at 1002, so the wait ends at five seconds and
    // not after them.
    serverTime(1007);
    runFor(1.1f);
    EXPECT_EQ(wire().sentCount(11201), 2u);
}

TEST_F(BossPanelTest, APanelReadsTheStateTheManagerUpdated) {
    QZ_NodeNanMan* panel = open<QZ_NodeNanMan>();
    EXPECT_EQ(wire().sentCount(12401), 1u) << "a start already past asks at once";
    // The panel is already open when the round starts, so it must follow changes to the record and
    // not just read it once on creation.
    runningRound(2, 999999, 500000);
    EXPECT_TRUE(shown(panel, "m_pNodeActive"));
    EXPECT_EQ(member(panel, "m_pBossBlood"), "500000/999999(50.00%)");
    // This reply carries other HP and the panel ignores it, as it has not asked for the state by a
    // round opening of its own; the next test goes through that request.
    deliver(wire().reply(12403).u64(400000).u64(2000000).u32(70000).u32(0));
    EXPECT_EQ(member(panel, "m_pBossBlood"), "500000/999999(50.00%)") << "12403 is heard only after an own open";
    boss(2)->setCurHp(1);
    deliver(wire().reply(12427).u16(3));
    EXPECT_EQ(member(panel, "m_pNowRank"), "N3");
    // 12420 carries the boss's HP alone and is shown at once, without the opening request that
    // 12403 needs.
    deliver(wire().reply(12420).u64(999999));
    EXPECT_EQ(member(panel, "m_pBossBlood"), "999999/999999(100.00%)");
}

TEST_F(BossPanelTest, RankAndDamageOfTheOwnOpenRequest) {
    events();
    runningRound(0, 1000000, 1000000);
    QZ_NodeHuLao* panel = open<QZ_NodeHuLao>();
    // Entered once more by hand on a panel already pushed: a single 11225 must still bring one
    // 11201, not two.
    panel->onEnter();
    wire().clearSent();
    serverTime(2000);
    // This notice makes the panel ask for the state itself, and that makes it take the 11203 that
    // follows. The order 11225, 11201, 11202, 11203 is therefore part of the test.
    deliver(wire().reply(11225).u8(0));
    ASSERT_EQ(wire().sentCount(11201), 1u);
    deliver(wire().reply(11202).u8(1).u64(1000000).u16(7).u8(0).u16(10).u8(0).u32(0));
    // 70000 does not fit in 16 bits and would come out as 4464 if cut. The damage 300000 is 30.00%
    // of the maximum 1000000, and the HP 250000 reads 25万 because the maximum is in that unit.
    deliver(wire().reply(11203).u64(250000).u64(300000).u32(70000).u32(0));
    EXPECT_EQ(member(panel, "m_pNowRank"), "R70000") << "all 32 bits of the rank";
    EXPECT_EQ(member(panel, "m_pNowTotalDamage"), "300000|30.00%");
    EXPECT_EQ(member(panel, "m_pBossBlood"), "25万/100万(25.00%)");
}

TEST_F(BossPanelTest, AutoOnWhileDeadWaitsForTheReviveThenFightsOnce) {
    events();
    // The last argument is the revive time: 1003 against a clock of 1000 means dead for 3 more
    // seconds.
    runningRound(0, 100, 100, 1003);
    QZ_NodeHuLao* panel = open<QZ_NodeHuLao>();
    EXPECT_TRUE(shown(panel, "m_pNodeDie"));
    EXPECT_EQ(member(panel, "m_pAutoRellifeTime"), "00:00:03");
    wire().clearSent();
    clearPrompts();
    // Switching auto fight on saves the setting at once but sends no fight request while the
    // revive time lies ahead.
    panel->onAutoBattleClick(nullptr);
    EXPECT_TRUE(engine::SettingsStore::getInstance()->getBoolForKey("autohulao"));
    EXPECT_EQ(wire().sentCount(11231), 0u);
    // At 1003 the countdown ends: the record's revive time goes back to 0, the living node is
    // shown and the waiting auto fight sends its request.
    serverTime(1003);
    runFor(1.1f);
    EXPECT_EQ(wire().sentCount(11231), 1u);
    EXPECT_TRUE(shown(panel, "m_pNodeLife"));
    EXPECT_EQ(boss(0)->getRebornTime(), 0);
    EXPECT_EQ(prompts(), "removeALLMessage\nwait(15)");
    // No reply has come, so in three more seconds the auto fight must not send again; a repeat on
    // every tick would show up here.
    runFor(3.0f);
    EXPECT_EQ(wire().sentCount(11231), 1u);
}

TEST_F(BossPanelTest, ABuffBoughtBeforeTheRoundShowsTheOldPercentPlusItsKind) {
    events();
    deliver(wire().reply(11202).u8(0).u64(10).u16(1).u8(0).u16(10).u8(0).u32(5000));
    QZ_NodeHuLao* panel = open<QZ_NodeHuLao>();
    panel->onAddBuffClick(nullptr);
    // The popup has to be open before its second button is pressed; the successful reply then
    // closes it.
    ASSERT_NE(panel->getBuffPopup(), nullptr);
    panel->onBufferTowClick(nullptr);
    EXPECT_EQ(testsupport::toHex(wire().lastSent(11205)->body), "02");
    // The reply holds no percentage. The 10 of the earlier 11202 plus 5 for this buff gives the 15
    // shown, so the panel must keep the old value to add to.
    deliver(wire().reply(11206).u8(2).u8(1));
    EXPECT_EQ(member(panel, "m_pBuffNum"), "+15%");
    EXPECT_EQ(panel->getBuffPopup(), nullptr);
    EXPECT_TRUE(shown(panel, "m_pDone"));
    EXPECT_FALSE(shown(panel, "m_pWillDo"));
    clearPrompts();
    // With the buff bought, the same button gives a prompt in place of the popup.
    panel->onAddBuffClick(nullptr);
    EXPECT_EQ(prompts(), "removeALLMessage\nconfirm(|10000790|10000014)");
}

TEST_F(BossPanelTest, DamageNumbersOnlyWhileOnScreen) {
    events();
    runningRound(0, 100, 100);
    QZ_NodeHuLao* panel = open<QZ_NodeHuLao>();
    // A fixed seed makes the random places the same on each run.
    QZ_FightRandom::seed(7);
    deliver(wire().reply(11221).u16(2).str("cao").u64(120000).str("liu").u64(5));
    ASSERT_EQ(damageNumbers(panel), 2u);
    engine::Size zone = panel->getMember("damagezone")->getContentSize();
    for (engine::Ref* o : *panel->getMember("damagezone")->getChildren()) {
        engine::Point p = static_cast<engine::Node*>(o)->getPosition();
        // The upper bounds are exclusive: a number placed exactly at the zone's width or height
        // lies outside.
        EXPECT_TRUE(p.x >= 0 && p.x < zone.width && p.y >= 0 && p.y < zone.height);
    }
    // A playable record with result 1 puts the fight scene over the panel, which takes it off
    // screen.
    testsupport::FightRecordBuilder fight;
    fight.fighter(1, 1001, 1, 100, 100).fighter(2, 1002, -1, 100, 100).result(1);
    deliver(wire().reply(11232).u8(1).u16(0).raw(fight.body()).u32(1500).u32(30).u32(40));
    runFor(2.0f);
    // Counted anew after the fight scene has run, so damage numbers that are gone by then do not
    // disturb the comparison.
    size_t before = damageNumbers(panel);
    deliver(wire().reply(11221).u16(1).str("sun").u64(9));
    EXPECT_EQ(damageNumbers(panel), before) << "none while the fight scene plays";
}

// Result 1: the achievement for each fresh task of the boss's kind, the task, the fight scene of
// type 4 with the boss mask all set, the revive time and a fresh open request.
TEST_F(BossPanelTest, AFightReplyPushesTheBossFightAndAsksForTheStateAgain) {
    events();
    runningRound(0, 100, 100);
    // Tasks 1 and 2 count the boss's kind (9), 2 has progress already; 3 counts another kind.
    QZ_TaskManager::destroyInstance();
    testsupport::writeMissionTable({{1, 9, 5}, {2, 9, 5}, {3, 8, 5}});
    testsupport::giveTasks({{1, 0}, {2, 1}, {3, 0}});
    QZ_NodeHuLao* panel = open<QZ_NodeHuLao>();
    wire().clearSent();
    testsupport::FightRecordBuilder fight;
    fight.fighter(1, 1001, 1, 100, 100).fighter(2, 1002, -1, 100, 100).result(0);
    // The reply is the result 1, a u16, the fight record, then the revive time 1500 and the two
    // reward values 30 and 40, which are read back from the scene below.
    deliver(wire().reply(11232).u8(1).u16(0).raw(fight.body()).u32(1500).u32(30).u32(40));
    EXPECT_TRUE(m_log.contains("QZ_AchievementManager::addTime 110 1"));
    EXPECT_TRUE(m_log.contains("QZ_TaskManager::addTime type=9 amount=1"));
    EXPECT_EQ(boss(0)->getRebornTime(), 1500);
    EXPECT_FALSE(panel->isOnScreen());
    // The request goes out although the panel is already covered by the fight scene.
    EXPECT_EQ(wire().sentCount(11201), 1u);
    engine::Scene* fightScene = engine::Director::getInstance()->getRunningScene();
    auto* game = find<QZ_SceneGame>(fightScene);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->getFightData()->fightType, 4);
    // Six bytes are copied by length, so the check does not need a terminator behind the flags.
    EXPECT_EQ(std::string(game->getFightData()->bossFlags, 6), "111111");
    EXPECT_EQ(game->getRewardValue1(), 30);
    EXPECT_EQ(game->getRewardValue2(), 40);
    clearPrompts();
    // Any other result ends the reply after its first byte. The panel hears it while off screen
    // and answers with a prompt.
    deliver(wire().reply(11232).u8(4));
    EXPECT_EQ(prompts(), "removeALLMessage\nconfirm(30000509|10000788|30000670)");
}

// A cut record, or one without fighters, plays nothing: the panel stays on screen, asks for the
// boss again (a whole reply's revive time is kept) and its fight button answers.
TEST_F(BossPanelTest, ACutOrEmptyFightRecordPlaysNothing_ThePanelFightsAgain) {
    events();
    runningRound(0, 100, 100);
    QZ_NodeHuLao* panel = open<QZ_NodeHuLao>();
    for (const testsupport::UnplayableRecord& c : testsupport::unplayableRecords(testsupport::smallFight())) {
        SCOPED_TRACE(c.name);
        // A whole reply in an earlier pass leaves 1500 in the record; without this reset the next
        // pass would start with the fighter dead and a cut one could not be seen to keep 0.
        boss(0)->setRebornTime(0);
        wire().clearSent();
        // One panel goes through all the records, so from the second pass on this press also
        // proves that the record before did not leave the button blocked.
        ASSERT_TRUE(press(panel, "onBattleClick"));
        ASSERT_EQ(wire().sentCount(11231), 1u) << "the panel takes the touch";
        m_log.clear();
        // The rest: revive time 1500, coins 30, reputation 40.
        deliver(wire().reply(11232).u8(1).u16(0).raw(c.thenRest({0, 0, 5, 220, 0, 0, 0, 30, 0, 0, 0, 40})));
        EXPECT_EQ(find<QZ_SceneGame>(engine::Director::getInstance()->getRunningScene()), nullptr);
        EXPECT_TRUE(m_log.contains("QZ_NodeWorldBoss::onFightReply: " + c.fault));
        EXPECT_TRUE(panel->isOnScreen());
        EXPECT_EQ(wire().sentCount(11201), 1u);
        // A cut record ends the reading before the revive time, which stays 0. One that is whole
        // but has no fighters is read to its end, so the 1500 behind it is stored.
        EXPECT_EQ(boss(0)->getRebornTime(), c.cut ? 0 : 1500);
    }
}

TEST_F(BossPanelTest, TheRoundsEndStopsTheReviveAndTellsTheResultOnTheNextFrame) {
    events();
    runningRound(0, 100, 100, 1500);
    QZ_NodeHuLao* panel = open<QZ_NodeHuLao>();
    wire().clearSent();
    clearPrompts();
    deliver(wire().reply(11225).u8(1).u64(2000000).u32(3).u32(8));
    EXPECT_EQ(wire().sentCount(11201), 1u);
    // Three frames pass without a prompt: the result is held back until the 11202 that the panel
    // just asked for arrives.
    step(3);
    EXPECT_EQ(prompts(), "") << "told once the state it asked for came";
    // Pushed and stepped by hand so that the state between two frames can be checked. Handling
    // this answer clears the prompts; a result told in the same frame could be wiped by it, so it
    // comes one frame later.
    wire().reply(11202).u8(0).u64(100).u16(7).u8(0).u16(10).u8(0).u32(9000).push();
    step();
    EXPECT_EQ(prompts(), "removeALLMessage") << "the answer's own clearing comes first";
    step();
    // The prompt turns the reply's last two values round: 3 and 8 arrive, 8 and 3 are shown. The
    // 2000000 is written as 200万.
    EXPECT_EQ(prompts(), "removeALLMessage\nremoveALLMessage\nconfirm(10000785|K200万|8|3|30000010)");
    std::string before = member(panel, "m_pAutoRellifeTime");
    // 1400 is still before the revive time 1500, so a running countdown would change to 00:01:40.
    serverTime(1400);
    runFor(2.0f);
    EXPECT_EQ(member(panel, "m_pAutoRellifeTime"), before) << "the revive countdown no longer runs";
}

TEST_F(BossPanelTest, AReportReplyPutsTheReportInThePanelsPlace) {
    events();
    QZ_NodeHuLao* panel = open<QZ_NodeHuLao>();
    // A weak reference does not keep the panel alive and turns null on its destruction, so it
    // shows that the panel was destroyed and not just hidden.
    engine::WeakRef<QZ_NodeHuLao> gone(panel);
    deliver(wire().reply(11214).u16(1).u32(2).u32(0));
    EXPECT_EQ(gone.get(), nullptr);
    EXPECT_NE(dynamic_cast<QZ_NodeHuLaoPreReport*>(m_host->getSubLayer()), nullptr);
    EXPECT_EQ(wire().sentCount(11204), 1u) << "the panel's destructor left the boss";
}

TEST_F(BossPanelTest, APanelDestroyedAfterTheLogoutSendsNothing) {
    events();
    QZ_NodeHuLao* panel = open<QZ_NodeHuLao>();
    // The extra reference keeps the panel alive after its removal, so its destructor runs at
    // release(), after the manager and the connection are gone. The destructor must ask whether
    // they exist before it uses them: fetching either instance could make it anew, which the last
    // two checks would catch.
    panel->retain();
    panel->removeFromParentAndCleanup(true);
    wire().clearSent();
    QZ_EventManager::destroyInstance();
    SocketClient::destroyInstance();
    ASSERT_FALSE(SocketClient::isAlive());
    panel->release();
    EXPECT_EQ(wire().sentCount(11204), 0u);
    EXPECT_FALSE(SocketClient::isAlive()) << "nothing made the connection again";
    EXPECT_FALSE(QZ_EventManager::exists());
}

}  // namespace
}  // namespace dungeontest
