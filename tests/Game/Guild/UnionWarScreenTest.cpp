// The guild war's screens: sign-up and results by phase, the report row, the map and its slots,
// the fighter detail, the attack and the fight result.
#include <string>

#include "Game/Guild/QZ_GuildMemberTemplete.h"
#include "Game/Guild/QZ_LayerResultUnionWar.h"
#include "Game/Guild/QZ_LayerUnionFightDetail.h"
#include "Game/Guild/QZ_LayerUnionWar.h"
#include "Game/Guild/QZ_LayerUnionWarHelp.h"
#include "Game/Guild/QZ_LayerUnionWarMain.h"
#include "Game/Guild/QZ_LayerUnionWarReport.h"
#include "Game/Guild/QZ_NodeUnionFightUnite.h"
#include "Game/Guild/QZ_NodeUnionReportUnite.h"
#include "Game/Guild/QZ_UnionFighteRecord.h"
#include "Game/Guild/QZ_UnionWarDataManager.h"
#include "Game/Guild/UnionWarKit.h"
#include "Game/Role/QZ_RoleData.h"
#include "Common/TableView.h"
#include "GuildScreenFixture.h"
#include "engine/Array.h"
#include "engine/LabelTTF.h"
#include "engine/Menu.h"
#include "support/Prompts.h"
#include "GuildFeatureHelpers.h"

namespace guildtest {
namespace {

QZ_UnionWarDataManager* war() { return QZ_UnionWarDataManager::getInstance(); }


class UnionWarTest : public GuildScreenFixture {
protected:
    // The base fixture is set up first. The guild seeded after it supplies the members that the
    // office and member count tests depend on.
    void SetUp() override {
        GuildScreenFixture::SetUp();
        testsupport::seedPlayersGuild();
    }
    // Phase times 1000 (sign-up) to 5000 (results over), the server at now.
    QZ_LayerUnionWar* signUp(uint32_t now, bool signedUp = false, uint16_t need = 3) {
        // Times and clock are set before the screen is created, because the phase decides what it
        // shows. Requests and prompts are cleared after opening, so a test sees just what its own
        // steps cause.
        testsupport::seedWarTimes(0, signedUp, need);
        serverTime(now);
        QZ_LayerUnionWar* w = QZ_LayerUnionWar::create();
        open(w);
        wire().clearSent();
        clearPrompts();
        return w;
    }
    // Takes the player's office away in the seeded member list. The player must be in that list,
    // since the lookup is used without a check, and a screen must be opened afterwards to show the
    // change.
    void plainMember() {
        guild()->getMemberInfoByRoleID(static_cast<uint32_t>(role()->getUID()))->setMemberOfficalPosition(0);
    }
};

TEST_F(UnionWarTest, SignUpByPhaseAndOffice) {
    // 1500 lies inside the sign-up phase and 2500 after it. With an office the button stays on the
    // screen but is disabled once the phase is over; without one it is hidden even at 1500.
    QZ_LayerUnionWar* w = signUp(1500);
    EXPECT_TRUE(shown(w, "m_pNodePreSign"));
    EXPECT_TRUE(named<engine::Menu>(w, "m_pNodeSign")->isEnabled());
    w = signUp(2500);
    EXPECT_FALSE(shown(w, "m_pNodePreSign"));
    EXPECT_FALSE(named<engine::Menu>(w, "m_pNodeSign")->isEnabled());
    plainMember();
    w = signUp(1500);
    EXPECT_FALSE(shown(w, "m_pNodeSign"));
    EXPECT_FALSE(w->getCanSign());
}

TEST_F(UnionWarTest, TheFightingPhaseClosesTheScreenOnceAndAsksForTheFighters) {
    signUp(1500);
    serverTime(3001);
    // No message arrives here: the screen's own tick has to notice that the clock passed 3000.
    // Just over two seconds is enough for it to close and send the request.
    frames().runFor(2.1);
    EXPECT_EQ(find<QZ_LayerUnionWar>(), nullptr);
    EXPECT_EQ(sentNumbers(), std::vector<uint16_t>{13508});
    frames().runFor(5);
    EXPECT_EQ(sentNumbers(), std::vector<uint16_t>{13508}) << "the tick stopped with the screen";
}

TEST_F(UnionWarTest, OpenedWhileFightingItLeavesAtOnce) {
    testsupport::seedWarTimes(0, true);
    serverTime(3000);
    // signUp() is not used because it clears the sent list after opening, which could drop the
    // very request this test waits for. The clock stands at exactly 3000, so the fighting phase
    // includes its first second.
    wire().clearSent();
    open(QZ_LayerUnionWar::create());
    frames().runFor(3);
    EXPECT_EQ(find<QZ_LayerUnionWar>(), nullptr);
    EXPECT_EQ(sentNumbers(), std::vector<uint16_t>{13508});
}

TEST_F(UnionWarTest, TheReportButtonOnlyStrictlyBetweenBattleAndResultTime) {
    // Both ends are left out: 4000 and 5000 hide the button, 4001 shows it.
    for (auto [now, report] : {std::pair<uint32_t, bool>{4000, false}, {4001, true}, {5000, false}}) {
        QZ_LayerUnionWar* w = signUp(now, true);
        EXPECT_EQ(shown(w, "m_pReport"), report) << now;
    }
}

// The line starts with an eight-digit text key, followed by the two ranks as they should be filled
// in.
struct RankCase {
    uint32_t oldRank, newRank;
    std::string line;
};

TEST_F(UnionWarTest, TheRankLineByOldAndNewRank) {
    // An old rank of 0 does not count as a better one: 0 to 5 takes the same text as 7 to 5, not
    // that of 3 to 5. Equal ranks have their own text, and 0 to 0 belongs there too.
    const RankCase cases[] = {{0, 5, "50000007 0 5"}, {3, 5, "50000005 3 5"}, {5, 5, "50000006 5 5"},
                              {7, 5, "50000007 7 5"}, {0, 0, "50000006 0 0"}};
    loadTexts("50000005=up %d %d\n50000006=same %d %d\n50000007=change %d %d\n");
    for (const RankCase& c : cases) {
        war()->setOldRank(c.oldRank);
        war()->setNow_Rank(c.newRank);
        QZ_LayerUnionWar* w = signUp(4500, true);
        // Swaps the key for the word loaded above and keeps the rest from position 8, so "50000007
        // 0 5" becomes "change 0 5". This also checks that the old rank is filled in before the
        // new one.
        std::string expected = c.line.substr(0, 8) == "50000005"   ? "up" + c.line.substr(8)
                               : c.line.substr(0, 8) == "50000006" ? "same" + c.line.substr(8)
                                                                   : "change" + c.line.substr(8);
        EXPECT_EQ(textOf(w, "m_pLabelRank"), expected) << c.oldRank << " " << c.newRank;
    }
}

TEST_F(UnionWarTest, SignUpRepliesShowTheirComputedTexts) {
    const std::pair<uint8_t, const char*> cases[] = {{0, "toast(50000025)"}, {1, "toast(50000026)"},
                                                     {4, "toast(50000106)"}, {5, "toast(50000029)"}};
    for (const auto& [result, line] : cases) {
        signUp(1500);
        wire().reply(UnionWarMsg::kSignReply).u8(result).push();
        deliver();
        EXPECT_TRUE(testsupport::promptedLine(line)) << int(result) << "\n" << prompts();
        // Result 4 shows a text of its own and still leaves the guild marked as signed up.
        if (result == 4) {
            EXPECT_TRUE(war()->getIsSign());
        }
        // A reply may already have closed the screen, so it is looked up again instead of keeping
        // a pointer. Removing it gives the next result a fresh screen.
        if (auto* w = find<QZ_LayerUnionWar>()) w->popLayer(false);
        step();
    }
}

TEST_F(UnionWarTest, ARefusedSignUpAfterThePairingClosesSilently) {
    signUp(1500);
    // The clock moves on but no frames are run, so it is the reply, not the tick, that finds the
    // sign-up phase gone. The screen closes and the refusal text is left out.
    serverTime(3001);
    wire().reply(UnionWarMsg::kSignReply).u8(2).push();
    deliver();
    EXPECT_EQ(find<QZ_LayerUnionWar>(), nullptr);
    EXPECT_FALSE(testsupport::promptedLine("toast(50000027)"));
}

TEST_F(UnionWarTest, TooFewMembersToSignUpSendsNothing) {
    // The seeded guild is too small for a need of 5 but large enough for 3. The first click is
    // stopped with a text before any request goes out.
    QZ_LayerUnionWar* w = signUp(1500, false, 5);
    w->onSignClick(nullptr);
    EXPECT_TRUE(sentNumbers().empty());
    EXPECT_TRUE(testsupport::promptedLine("toast(50000024)")) << prompts();
    w = signUp(1500, false, 3);
    w->onSignClick(nullptr);
    EXPECT_EQ(sentNumbers(), std::vector<uint16_t>{13503}) << "the member list's size counts";
}

TEST_F(UnionWarTest, TheReportListOpensOverTheScreenAndARowKeepsTheLayoutsStarsAboveThree) {
    QZ_LayerUnionWar* w = signUp(4500, true);
    testsupport::WireFrame f = wire().reply(UnionWarMsg::kRecordListReply);
    f.u8(1).u16(2);
    // The entries have the layout that QZ_UnionFighteRecord reads: stars, result, three names, the
    // 64-bit record id and the two role ids. The star counts 2 and 5 lie on either side of the
    // three stars a row can show.
    for (uint8_t stars : {2, 5}) f.u8(stars).u8(2).str("A").str("B").str("R").u64(7).u32(1).u32(2);
    f.push();
    deliver();
    auto* report = find<QZ_LayerUnionWarReport>();
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->getRecords()->count(), 2u);
    EXPECT_EQ(w->getParent(), nullptr) << "the report list takes the screen's place";
    // The rows are created by hand and filled from the list's records, so the check does not
    // depend on which cells the table has built.
    QZ_NodeUnionReportUnite* row = QZ_NodeUnionReportUnite::create();
    row->setData(static_cast<QZ_UnionFighteRecord*>(report->getRecords()->objectAtIndex(0)));
    EXPECT_TRUE(shown(row, "m_pStar2"));
    EXPECT_FALSE(shown(row, "m_pStar3"));
    row = QZ_NodeUnionReportUnite::create();
    row->setData(static_cast<QZ_UnionFighteRecord*>(report->getRecords()->objectAtIndex(1)));
    EXPECT_TRUE(shown(row, "m_pStar3")) << "five stars keep the layout's";
    // The click has to store both names as well as send the request, because the replay scene
    // takes its names from the manager.
    row->onCheckClick(nullptr);
    EXPECT_EQ(war()->replayAttackerName, "A");
    EXPECT_EQ(war()->replayDefenderName, "B");
    EXPECT_EQ(sentNumbers(), std::vector<uint16_t>{13519});
}

TEST(UnionWarKitTest, OrdinalsInNumerals) {
    // No texts are loaded, so the keys stand for themselves. One to ten map to 50000091 to
    // 50000100: 21 is two, ten, one, and 11 is ten, one without a leading one. 100 falls back to
    // plain digits.
    const std::pair<int, const char*> cases[] = {
        {1, "50000091"}, {10, "50000100"}, {11, "5000010050000091"}, {20, "5000009250000100"},
        {21, "500000925000010050000091"}, {100, "100"}};
    for (const auto& [n, numeral] : cases)
        EXPECT_EQ(UnionWarKit::ordinal(n), std::string("50000089") + numeral + "50000090") << n;
}

class UnionWarMapTest : public UnionWarTest {
protected:
    // 3500 lies between the start of the fighting at 3000 and its end at 4000. Times, clock and
    // fighters must be in place before the map is created, as its slots are built from them.
    QZ_LayerUnionWarMain* map(unsigned own = 3, unsigned enemy = 3) {
        testsupport::seedWarTimes(0, true);
        serverTime(3500);
        testsupport::seedWarFighters(own, enemy);
        QZ_LayerUnionWarMain* m = QZ_LayerUnionWarMain::create();
        open(m);
        wire().clearSent();
        clearPrompts();
        return m;
    }
    // Needs map() first, since the enemy is taken from the seeded list by index. The side and the
    // inspected fighter are set before the detail is created. The records are blank because just
    // their number matters.
    QZ_LayerUnionFightDetail* detail(int enemyIndex, unsigned records) {
        QZ_UnionFighter* f =
            static_cast<QZ_UnionFighter*>(war()->getUinionRight()->getFighters()->objectAtIndex(enemyIndex));
        war()->setCheckIsOur(false);
        war()->setNowCheckFighter(f);
        engine::Array* list = engine::Array::create();
        for (unsigned k = 0; k < records; ++k) list->addObject(engine::autoreleased(new QZ_UnionFighteRecord()));
        QZ_LayerUnionFightDetail* d = QZ_LayerUnionFightDetail::create(list, f->getRoleName());
        open(d);
        wire().clearSent();
        return d;
    }
};

TEST_F(UnionWarMapTest, FifteenSlotsASideInListOrder) {
    // Twenty own fighters are more than the map has slots, so the surplus is left out. Two enemies
    // fill slots 0 and 1 and leave slot 2 null.
    QZ_LayerUnionWarMain* m = map(20, 2);
    for (int i = 0; i < QZ_LayerUnionWarMain::kSlots; ++i) EXPECT_NE(m->getSlot(true, i), nullptr) << i;
    EXPECT_EQ(m->getSlot(true, 0)->getRoleId(), static_cast<uint32_t>(role()->getUID())) << "the leader first";
    EXPECT_NE(m->getSlot(false, 1), nullptr);
    EXPECT_EQ(m->getSlot(false, 2), nullptr);
}

TEST_F(UnionWarMapTest, AttacksLeftShowAsTheFirstFightMarks) {
    QZ_LayerUnionWarMain* m = map();
    QZ_NodeUnionFightUnite* own = m->getSlot(true, 1);  // two attacks left
    EXPECT_TRUE(shown(own, "m_pFight1"));
    EXPECT_TRUE(shown(own, "m_pFight2"));
    EXPECT_FALSE(shown(own, "m_pFight3"));
}

TEST_F(UnionWarMapTest, PastTheBattleTimeTheMapClosesAndAsksOnce) {
    QZ_LayerUnionWarMain* m = map();
    serverTime(4001);
    m->onResetWnd();
    // The second call comes before the next frame, when the map has already asked to close. It
    // must not send the request again.
    m->onResetWnd();
    step();
    EXPECT_EQ(find<QZ_LayerUnionWarMain>(), nullptr);
    EXPECT_EQ(sentNumbers(), std::vector<uint16_t>{13501});
}

TEST_F(UnionWarMapTest, NoHistoryShowsThreeEmptyRows) {
    map();
    QZ_LayerUnionFightDetail* d = detail(0, 0);
    // An empty history is padded to three rows, while five records give five rows. The row count
    // is therefore not always the record count.
    EXPECT_EQ(d->numberOfCellsInTableView(d->getTable()), 3u);
    QZ_LayerUnionFightDetail* longer = detail(0, 5);
    EXPECT_EQ(longer->numberOfCellsInTableView(longer->getTable()), 5u);
    EXPECT_FLOAT_EQ(longer->getTable()->getContentOffset().y, 0.0f);
}

TEST_F(UnionWarMapTest, TwoTapsSendOneAttack) {
    map();
    QZ_LayerUnionFightDetail* d = detail(0, 1);
    d->onBattleClick(nullptr);
    // No reply is delivered between the taps, so the detail itself has to remember that its attack
    // is on the way.
    d->onBattleClick(nullptr);
    EXPECT_EQ(sentNumbers(), std::vector<uint16_t>{13510});
}

TEST_F(UnionWarMapTest, AFighterWithoutDefenceAsksFirst) {
    map();
    QZ_LayerUnionFightDetail* d = detail(1, 1);  // Enemy2 has no defence left
    d->onBattleClick(nullptr);
    // The first tap just asks; the attack goes out after the first button of the question is
    // pressed.
    EXPECT_TRUE(sentNumbers().empty());
    EXPECT_TRUE(testsupport::promptedLine("confirm(|50000046|10000014|10000003)")) << prompts();
    pressFirst();
    EXPECT_EQ(sentNumbers(), std::vector<uint16_t>{13510});
}

TEST_F(UnionWarMapTest, AWonAttackLowersTheAttacksLeftNeverBelowZero) {
    map();
    detail(0, 1);
    // With 0 attacks left a won attack must leave 0; the second round, from 2 to 1, shows that the
    // lowering works at all.
    war()->getIFighter()->setAttackTimes(0);
    wire().reply(UnionWarMsg::kAttackReply).u8(1).push();
    deliver();
    EXPECT_EQ(war()->getIFighter()->getAttackTimes(), 0);
    war()->getIFighter()->setAttackTimes(2);
    wire().reply(UnionWarMsg::kAttackReply).u8(1).push();
    deliver();
    EXPECT_EQ(war()->getIFighter()->getAttackTimes(), 1);
}

TEST_F(UnionWarMapTest, ANewFighterListLeavesNothingDangling) {
    QZ_LayerUnionWarMain* m = map();
    QZ_LayerUnionFightDetail* d = detail(0, 1);
    // The map and the detail were built from the old fighters, which this new list replaces. The
    // calls below go through these open screens and must find nobody to act on, so that no request
    // is sent.
    testsupport::seedWarFighters(2, 0);  // the inspected enemy is gone
    EXPECT_EQ(war()->getNowCheckFighter(), nullptr);
    d->onBattleClick(nullptr);
    m->onResetWnd();
    m->getSlot(false, 0)->onFighterClick(nullptr);
    QZ_LayerResultUnionWar* result = QZ_LayerResultUnionWar::create(true, 2);
    // The same click sends a request in the result test, where a fighter is being inspected. Here
    // there is none, so it must do nothing.
    result->onCompareClicked(nullptr, 0);
    EXPECT_TRUE(sentNumbers().empty());
}

TEST_F(UnionWarMapTest, AStarUpdateForTheInspectedFighterJoinsItsHistory) {
    map();
    QZ_LayerUnionFightDetail* d = detail(0, 1);
    testsupport::WireFrame f = wire().push(UnionWarMsg::kUpdateStar);
    // The head of the update names attacker 10001 and defender 40001, the inspected Enemy1; the
    // fight record follows the stars. One seeded record plus this one makes two.
    f.u32(10001).u32(40001).u8(0).u16(2).u8(2).u8(2).str("ZhaoYun").str("Enemy1").str("R").u64(9).u32(10001).u32(40001);
    f.push();
    deliver();
    EXPECT_EQ(d->getRecords()->count(), 2u);
    testsupport::WireFrame other = wire().push(UnionWarMsg::kUpdateStar);
    other.u32(10001).u32(40003).u8(0).u16(1).u8(1).u8(2).str("x").str("y").str("z").u64(1).u32(1).u32(2);
    other.push();
    deliver();
    EXPECT_EQ(d->getRecords()->count(), 2u) << "another defender leaves the detail as it was";
}

TEST_F(UnionWarMapTest, TheResultScreenComparesAndLeavesOnce) {
    map();
    detail(0, 1);
    QZ_LayerResultUnionWar* won = QZ_LayerResultUnionWar::create(true, 3);
    EXPECT_FALSE(shown(won, "fail"));
    EXPECT_EQ(textOf(won, "m_pScore"), "3");
    // The result screen is created without being opened. Its compare button works on the fighter
    // that detail() left as the inspected one, so that call has to come first.
    won->onCompareClicked(nullptr, 0);
    EXPECT_EQ(sentNumbers(), std::vector<uint16_t>{10419});
    QZ_LayerResultUnionWar* lost = QZ_LayerResultUnionWar::create(false, 0);
    EXPECT_TRUE(shown(lost, "fail"));
}

TEST_F(UnionWarTest, TheHelpIsTheTablesText) {
    // The braces are markup inside the attribute and must reach the caller unchanged. The table
    // has to be written before loadDetail() reads it.
    writeTable(QZ_LayerUnionWarHelp::kTable, "<help des=\"rules {b}here{/b}\"/>");
    QZ_LayerUnionWarHelp* help = QZ_LayerUnionWarHelp::create();
    std::string text;
    help->loadDetail(text);
    EXPECT_EQ(text, "rules {b}here{/b}");
}

}  // namespace
}  // namespace guildtest
