// The three-versus-three manager: opening the event, the series and replay replies, the rank and
// refresh replies and the checks before a fight or a refresh.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ArenaFixture.h"
#include "Game/Arena/QZ_TVTManager.h"
#include "Game/Fight/QZ_SceneGame.h"
#include "Game/Main/QZ_SceneMain.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Team/QZ_TeamData.h"
#include "Game/UI/QZ_Message.h"
#include "Game/UI/QZ_MessageListWnd.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Scene.h"
#include "support/Prompts.h"
#include "support/WireFrame.h"

namespace arenatest {
namespace {

// Feeds reply frames to QZ_TVTManager and checks the records it keeps, the requests it sends and
// the scene, toast or notice that follows. pushInfo supplies the info record that a series, a
// refresh or a fight check needs, and pushFight then changes that record, so tests that use both
// call pushInfo first. Each push is followed by a step before the checks. The manager is a
// singleton shared by helpers and test bodies, and Member holds the parts of a squad entry that a
// test may vary.
struct Member {
    std::string name;
    uint8_t position;
    uint32_t roleID = 500;
};

class TVTDataTest : public ArenaTest {
protected:
    void SetUp() override {
        ArenaTest::SetUp();
        loadTexts(arenaTexts() + "70000264=M%d\n10000059=E%d|%d\n70000266=Failed\n70000267=Own\n70000268=Enemy\n");
        // Some tests, such as FightResultCodes, never call tvt() themselves, so the manager must
        // exist before their first reply is pushed.
        QZ_TVTManager::getInstance();
    }
    void TearDown() override {
        // The manager goes before the base fixture is torn down, and the next test starts without
        // its fights, squads and flags.
        QZ_TVTManager::destroyInstance();
        ArenaTest::TearDown();
    }
    QZ_TVTManager* tvt() { return QZ_TVTManager::getInstance(); }

    // Writes a squad block: a 16-bit count, then each member's fields. Order and widths must match
    // what the manager reads, or the later fields of the frame shift.
    static void members(testsupport::WireFrame& f, const std::vector<Member>& list) {
        f.u16(static_cast<uint16_t>(list.size()));
        for (const Member& m : list) f.u32(m.roleID).str(m.name).u16(20).u64(999).u8(2).u8(m.position).u8(1);
    }
    // 15802 result 1: end in 600 s, refreshes paid (cost 50), rank 7, score 100, energy 5.
    void pushInfo(const std::vector<Member>& own, const std::vector<Member>& enemy, uint8_t freeFlags = 0) {
        testsupport::WireFrame f = wire().reply(15802);
        f.u8(1).u32(600).u8(freeFlags).u8(freeFlags).u16(50).u32(7).u32(100);
        members(f, own);
        members(f, enemy);
        f.u16(5).push();
        step();
    }
    // 15808 result 1 with fights of those flags, new squads, gains 11, 22, 33, rank 4 and rewards.
    void pushFight(const std::vector<bool>& flags, const std::vector<Member>& own, const std::vector<Member>& enemy,
                   uint16_t rewards = 0) {
        testsupport::WireFrame f = wire().reply(15808);
        f.u8(1).u16(static_cast<uint16_t>(flags.size()));
        for (bool won : flags) f.raw(fightBody(won));
        members(f, own);
        members(f, enemy);
        // Coin, experience and score gains, the new rank, then the reward count, which must match
        // the number of blocks written below.
        f.u16(11).u16(22).u16(33).u32(4).u16(rewards);
        for (uint16_t i = 0; i < rewards; ++i) f.raw(emptyReward());
        f.push();
        step();
    }
    static QZ_SceneGame* fightShown() { return onRunningScene<QZ_SceneGame>(); }
    // The texts of the message list on the running scene ("title|detail"; "" without one), which
    // is then taken away so the next notice is read alone.
    static std::string notice() {
        QZ_MessageListWnd* list = onRunningScene<QZ_MessageListWnd>();
        if (!list) return "";
        std::string out;
        // A std::function is needed because the lambda calls itself. It visits a node before its
        // children, in child order, so a title label ahead of its detail gives "Failed|M3".
        std::function<void(engine::Node*)> collect = [&](engine::Node* n) {
            if (auto* label = dynamic_cast<engine::LabelTTF*>(n)) out += (out.empty() ? "" : "|") + label->getString();
            if (n->getChildren())
                for (engine::Ref* c : *n->getChildren()) collect(static_cast<engine::Node*>(c));
        };
        collect(list);
        list->removeFromParent();
        return out;
    }
};

// The first fight pairs position 1 of both squads, here A and X, whatever the order in the frame.
// The reply overwrites the squads in the info record, so the manager has to copy the fighters out
// before it stores the new ones.
TEST_F(TVTDataTest, SeriesReplyCopiesTheSquadsAndPlaysTheFirstFightByPosition) {
    role()->setEnergy(100);
    // Listed out of order: position 1 is A, not the first listed.
    pushInfo({{"C", 3}, {"A", 1}, {"B", 2}}, {{"X", 1}, {"Y", 2}, {"Z", 3}});
    ASSERT_NE(tvt()->getInfo(), nullptr);
    EXPECT_EQ(tvt()->getInfo()->endTime, kNow + 600);
    pushFight({true, false, true, true}, {{"N1", 1}}, {{"M1", 1}}, 2);
    EXPECT_EQ(tvt()->getFightList().size(), 4u);
    EXPECT_EQ(tvt()->getFightList()[0]->fightType, 15);
    EXPECT_EQ(tvt()->getSeriesIndex(), 1);
    EXPECT_EQ(tvt()->getTeam1Pos(), 1);
    EXPECT_EQ(tvt()->getTeam2Pos(), 1);
    // The fighters are the squads from before the reply; the info holds the new ones.
    ASSERT_EQ(tvt()->getTeam(1).size(), 3u);
    EXPECT_EQ(tvt()->ge_team_member_by_pos(1, 1)->name, "A");
    EXPECT_EQ(tvt()->ge_team_member_by_pos(3, 2)->name, "Z");
    EXPECT_EQ(tvt()->ge_team_member_by_pos(4, 2), nullptr);
    EXPECT_EQ(tvt()->getInfo()->ownSquad.at(0).name, "N1");
    // The score gain is added to the stored score, 100 + 33 = 133, while the rank is replaced, 7
    // by 4.
    EXPECT_EQ(tvt()->getInfo()->score, 133u);
    EXPECT_EQ(tvt()->getInfo()->rank, 4u);
    // pushInfo set both flags to 0 and the series reply carries none, so the manager itself turns
    // them on after a series.
    EXPECT_EQ(tvt()->getInfo()->ownRefreshFree, 1);
    EXPECT_EQ(tvt()->getInfo()->enemyRefreshFree, 1);
    EXPECT_EQ(tvt()->getCoin(), 11);
    EXPECT_EQ(tvt()->getExp(), 22);
    EXPECT_EQ(tvt()->getScore(), 33);
    EXPECT_EQ(tvt()->getRewardArray().size(), 2u);
    QZ_SceneGame* shown = fightShown();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->getFightData(), tvt()->getFightList()[0]);
    EXPECT_EQ(shown->getDefenceName(), "A");
    EXPECT_EQ(shown->getAttackName(), "X");
}

// An empty fight list still counts as a successful reply: the score, squads and rewards are
// stored, and no fight scene opens because there is no first fight.
TEST_F(TVTDataTest, SeriesWithoutFightsUpdatesTheSquadsAndShowsNoScene) {
    pushInfo({{"A", 1}}, {{"X", 1}});
    pushFight({}, {{"N1", 1}}, {{"M1", 1}}, 1);
    EXPECT_TRUE(tvt()->getFightList().empty());
    EXPECT_EQ(tvt()->getInfo()->score, 133u);
    EXPECT_EQ(tvt()->getInfo()->enemySquad.at(0).name, "M1");
    EXPECT_EQ(tvt()->getRewardArray().size(), 1u);
    EXPECT_EQ(fightShown(), nullptr);
}

TEST_F(TVTDataTest, FightResultCodes) {
    struct Case {
        uint8_t result;
        const char* shown;
    };
    const Case cases[] = {{3, "toast(无法战斗，主公等级不足)"}, {9, "toast(无法战斗，服务器异常)"}};
    for (const Case& c : cases) {
        clearPrompts();
        wire().reply(15808).u8(c.result).push();
        step();
        EXPECT_TRUE(testsupport::promptedLine(c.shown)) << prompts();
    }
}

// A replay keeps two sides of its own, filled from the frame, and plays the second side as
// attacker against the first as defender, so S meets P. The live team position stays at 0.
TEST_F(TVTDataTest, ReplayPlaysTheOtherSidesFirstAgainstTheOwnSidesFirst) {
    testsupport::WireFrame f = wire().reply(15818);
    f.u8(1).u64(9).u16(2).raw(fightBody(true)).raw(fightBody(false));
    members(f, {{"P", 1}, {"Q", 2}, {"R", 3}});
    members(f, {{"S", 1}, {"T", 2}, {"U", 3}});
    f.push();
    step(3);
    EXPECT_EQ(tvt()->getFightList().at(1)->fightType, 16);
    EXPECT_EQ(tvt()->getSeriesIndex(), 1);
    EXPECT_EQ(tvt()->getTeam1Pos(), 0);
    QZ_SceneGame* shown = fightShown();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->getAttackName(), "S");
    EXPECT_EQ(shown->getDefenceName(), "P");
    EXPECT_EQ(shown->getReplayID(), 9u);
    EXPECT_EQ(shown->getTable(), 0);
    EXPECT_EQ(shown->getReplayType(), 7);
    // After a lost fight the own side sends its next: ("S", "Q"); past a side's end: "".
    EXPECT_EQ(tvt()->getReplayName(1, 1), "Q");
    EXPECT_EQ(tvt()->getReplayName(2, 0), "S");
    EXPECT_EQ(tvt()->getReplayName(1, 3), "");
}

// Walks the whole chain: 15819 asks whether the event is open, 15820 answers yes, 15801 asks for
// the info, and 15802 opens the screen. The goto flag carries the wish to open across the replies
// and is cleared once the info has arrived.
TEST_F(TVTDataTest, GotoViewAsksInfoWhenOpenAndOpensTheScreenOnResultOne) {
    runMain();
    tvt()->gotoTvtView();
    EXPECT_EQ(wire().sentCount(15819), 1u);
    EXPECT_TRUE(testsupport::promptedLine("wait(20)")) << prompts();
    wire().reply(15820).u8(1).push();
    step();
    EXPECT_TRUE(tvt()->getIsOpen());
    EXPECT_EQ(wire().sentCount(15801), 1u);
    EXPECT_TRUE(tvt()->getGotoView());
    pushInfo({{"A", 1}}, {{"X", 1}});
    EXPECT_FALSE(tvt()->getGotoView());
    EXPECT_TRUE(m_log.contains("QZ_SceneMain::enterLayer 3 33 0"));
}

// An answer of 0 leads to 15821 in place of 15801. Whichever of the two record replies fails,
// 15822 or 15802, the player gets a toast and the screen stays unopened.
TEST_F(TVTDataTest, GotoViewClosedAsksTheCloseReplyAndAFailureOpensNothing) {
    runMain();
    tvt()->gotoTvtView();
    wire().reply(15820).u8(0).push();
    step();
    EXPECT_EQ(wire().sentCount(15821), 1u);
    clearPrompts();
    wire().reply(15822).u8(2).push();
    step();
    EXPECT_TRUE(testsupport::promptedLine("toast(服务器异常)")) << prompts();
    EXPECT_FALSE(tvt()->getGotoView());
    EXPECT_FALSE(m_log.contains("enterLayer 3 33"));
    // An info failure with goto view: its toast, nothing opened.
    tvt()->gotoTvtView();
    wire().reply(15820).u8(1).push();
    step();
    wire().reply(15802).u8(2).push();
    step();
    EXPECT_TRUE(testsupport::promptedLine("toast(活动尚未开启)")) << prompts();
    EXPECT_FALSE(m_log.contains("enterLayer 3 33"));
}

TEST_F(TVTDataTest, CloseReplyStoresTheFirstThreeAndTheOpeningTime) {
    testsupport::WireFrame f = wire().reply(15822);
    // One ranking entry: id, name, fight power, score, a byte, rank, a byte and level. The closing
    // three numbers are the player's own score and rank and the seconds until the opening, stored
    // as kNow + 3600.
    f.u8(1).u16(1).u32(77).str("Top").u64(5).u32(900).u8(3).u32(1).u8(1).u16(60);
    f.u32(40).u32(12).u32(3600).push();
    step();
    ASSERT_NE(tvt()->getFirstThree(), nullptr);
    EXPECT_EQ(tvt()->getFirstThree()->topThree.at(0).name, "Top");
    EXPECT_EQ(tvt()->getFirstThree()->topThree.at(0).level, 60);
    EXPECT_EQ(tvt()->getFirstThree()->rank, 12u);
    EXPECT_EQ(tvt()->getFirstThree()->openTime, kNow + 3600);
}

// The own entry: only in a non-empty list without the player, with a record to take it from.
TEST_F(TVTDataTest, RankListAppendsTheOwnEntryOnlyWhenMissing) {
    auto pushRanks = [&](const std::vector<uint32_t>& ids) {
        testsupport::WireFrame f = wire().reply(15804);
        f.u16(static_cast<uint16_t>(ids.size()));
        for (uint32_t id : ids) f.u32(id).str("R").u64(1).u32(2).u8(3).u32(4).u8(1).u16(5);
        f.push();
        step();
    };
    pushRanks({1, 2});  // neither record yet: none
    EXPECT_EQ(tvt()->getRankList().size(), 2u);
    // With the event open, the own entry is filled from the info record, hence score 100 and rank
    // 7 at the end.
    tvt()->setIsOpen(true);
    pushInfo({{"A", 1}}, {{"X", 1}});
    pushRanks({});
    EXPECT_TRUE(tvt()->getRankList().empty());
    pushRanks({1, kOwnID});
    EXPECT_EQ(tvt()->getRankList().size(), 2u);
    pushRanks({1, 2});
    ASSERT_EQ(tvt()->getRankList().size(), 3u);
    const p_teampvp_rank& own = tvt()->getRankList().back();
    EXPECT_EQ(own.roleID, kOwnID);
    EXPECT_EQ(own.name, "ZhaoYun");
    EXPECT_EQ(own.score, 100u);
    EXPECT_EQ(own.rank, 7u);
    EXPECT_EQ(own.fightPower, QZ_TeamData::getInstance()->getFightPower());
}

// The trailing count follows the result directly on a failure, but a success puts the new squad in
// between. Reading it in both cases is what lets a failed refresh still report its number, as in
// "Failed|M3".
TEST_F(TVTDataTest, RefreshReadsItsTrailingCountAfterEveryResult) {
    pushInfo({{"A", 1}}, {{"X", 1}}, 1);
    struct Case {
        uint8_t result;
        const char* title;
        const char* toast;  // "" none
    };
    // The notice's title is "70000266" (Failed) for every result but 1 and 2.
    const Case cases[] = {{6, "Failed", ""}, {4, "Failed", "toast(刷新失败,主公等级不足)"}, {9, "Failed", "toast(刷新失败,服务器异常)"}};
    for (const Case& c : cases) {
        clearPrompts();
        m_log.clear();
        wire().reply(15810).u8(c.result).u8(3).push();
        step();
        if (*c.toast) EXPECT_TRUE(testsupport::promptedLine(c.toast)) << prompts();
        else EXPECT_EQ(prompts().find("toast"), std::string::npos) << prompts();
        // The cast makes the result print as a number; a uint8_t would be streamed as a character.
        EXPECT_EQ(notice(), std::string(c.title) + "|M3") << int(c.result);
    }
    testsupport::WireFrame f = wire().reply(15810);
    f.u8(2);
    members(f, {{"E2", 1}});
    f.u8(1).push();
    step();
    EXPECT_EQ(notice(), "Enemy|M1");
    EXPECT_EQ(tvt()->getInfo()->enemySquad.at(0).name, "E2");
    // Both flags began as 1, and refreshing the enemy uses up the enemy's alone.
    EXPECT_EQ(tvt()->getInfo()->enemyRefreshFree, 0);
    EXPECT_EQ(tvt()->getInfo()->ownRefreshFree, 1);
}

// The manager refuses without sending when the info is missing or the player can't pay. Both
// limits are tried one short and then exactly: energy 4 and 5 against a cost of 5, and 30 + 19 =
// 49 and 30 + 20 = 50 gold against a price of 50.
TEST_F(TVTDataTest, FightAndRefreshChecksBeforeSending) {
    tvt()->cs_teampvp_fight();  // no info yet: nothing
    tvt()->cs_teampvp_refresh(1);
    EXPECT_EQ(wire().sentCount(15807) + wire().sentCount(15809), 0u);
    pushInfo({{"A", 1}}, {{"X", 1}});  // energy 5, refresh cost 50, not free
    role()->setEnergy(4);
    clearPrompts();
    tvt()->cs_teampvp_fight();
    EXPECT_EQ(wire().sentCount(15807), 0u);
    EXPECT_NE(prompts().find("confirm(挑战失败"), std::string::npos) << prompts();
    role()->setEnergy(5);
    tvt()->cs_teampvp_fight();
    EXPECT_EQ(wire().sentCount(15807), 1u);
    role()->setGold(30);
    role()->setGoldBoune(19);
    clearPrompts();
    tvt()->cs_teampvp_refresh(2);
    EXPECT_EQ(wire().sentCount(15809), 0u);
    EXPECT_NE(prompts().find("confirm(刷新敌方失败|"), std::string::npos) << prompts();
    tvt()->cs_teampvp_refresh(3);
    EXPECT_EQ(wire().sentCount(15809), 0u);
    role()->setGoldBoune(20);
    clearPrompts();
    tvt()->cs_teampvp_refresh(2);
    ASSERT_EQ(wire().sentCount(15809), 1u);
    EXPECT_EQ(wire().lastSent(15809)->fields().u8(), 2);
    tvt()->cs_teampvp_changepos(1, 3);
    EXPECT_TRUE(testsupport::promptedLine("wait(30)")) << prompts();
}

// The reply brings the whole squad in its new arrangement and replaces the stored one as listed,
// so B comes first.
TEST_F(TVTDataTest, ChangePositionReplacesTheOwnSquad) {
    pushInfo({{"A", 1}, {"B", 2}}, {{"X", 1}});
    testsupport::WireFrame f = wire().reply(15812);
    f.u8(1);
    members(f, {{"B", 1}, {"A", 2}});
    f.push();
    step();
    EXPECT_EQ(tvt()->getInfo()->ownSquad.at(0).name, "B");
    wire().reply(15812).u8(2).push();
    step();
    EXPECT_TRUE(testsupport::promptedLine("toast(修改站位失败)")) << prompts();
}

TEST_F(TVTDataTest, ReportsSkipEmptyNamesAndFamousReportsSkipTheirFirstValue) {
    wire().reply(15806).u8(1).u16(1).u64(31).u16(2).str("A").str("").u16(1).str("X").u16(1).u16(2).u16(3).u8(1)
        .u32(5).u32(9).u32(8).push();
    step();
    ASSERT_EQ(tvt()->getMyReplays().size(), 1u);
    EXPECT_EQ(tvt()->getMyReplays()[0].ownNames, std::vector<std::string>{"A"});
    EXPECT_EQ(tvt()->getMyReplays()[0].newRank, 8u);
    // 77 is the value to skip. Taken for the count, it would announce 77 reports where the frame
    // has one.
    wire().reply(15806).u8(2).u16(77).u16(1).u64(41).str("Owner").u8(2).str("Star").u32(6).push();
    step();
    ASSERT_EQ(tvt()->getGoldReplays().size(), 1u);
    EXPECT_EQ(tvt()->getGoldReplays()[0].starName, "Star");
    EXPECT_EQ(tvt()->getGoldReplays()[0].replayID, 41u);
}

}  // namespace
}  // namespace arenatest
