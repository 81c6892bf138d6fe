// The PvP ladder's data: the challenge rule, the list reply and the fight reply.
#include <gtest/gtest.h>

#include <vector>

#include "ArenaFixture.h"
#include "Game/Activity/QZ_AchievementManager.h"
#include "Game/Arena/QZ_DataPVPManager.h"
#include "Game/Fight/QZ_SceneGame.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Director.h"
#include "support/ActivityData.h"
#include "support/Prompts.h"
#include "engine/Scene.h"

namespace arenatest {
namespace {

// Works on the ladder manager through wire replies. The scene is looked at just for the fight that
// a reply opens.
class LadderDataTest : public ArenaTest {
protected:
    QZ_DataPVPManager* ladder() { return QZ_DataPVPManager::getInstance(); }
    // The ranks listed and which may be challenged ("14*" fightable).
    std::string listed() {
        std::string out;
        for (unsigned i = 0; i < ladder()->getListCount(); ++i) {
            QZ_DataPVPRank* e = ladder()->getEntry(i);
            out += (out.empty() ? "" : " ") + std::to_string(e->getRoleRank()) + (e->getCanFight() ? "*" : "");
        }
        return out;
    }
    // Type-106 (best rank) achievements of those values, from the table and the information reply.
    void bestRankAchievements(const std::vector<testsupport::AchievementRecord>& records) {
        // Every row gets type 106, so the records differ in id and value alone. The manager is
        // destroyed first, so that the one made next reads the table written here, and the values
        // are given last.
        std::vector<testsupport::AchievementRow> rows;
        for (const testsupport::AchievementRecord& r : records) rows.push_back({r.id, 106, 1000, ""});
        QZ_AchievementManager::destroyInstance();
        testsupport::writeAchievementTable(rows);
        testsupport::giveAchievements(records);
    }
};

// Above 15 a player may challenge ranks after 10. From 7 to 15 it is the five ranks just ahead, so
// 9 reaches 4 to 8. The cases for 3 and for 0, no rank, allow 1 to 6 without the player's own.
TEST_F(LadderDataTest, ChallengeRuleByRank) {
    struct Case {
        uint16_t mine;
        std::vector<uint16_t> yes, no;
    };
    const Case cases[] = {
        {16, {11, 200}, {10, 1}},
        {9, {4, 5, 6, 7, 8}, {3, 9, 10}},
        {3, {1, 2, 4, 5, 6}, {3, 7}},
        {0, {1, 6}, {0, 7}},
        {7, {2, 6}, {1, 7}},
        {15, {10, 14}, {9, 15}},
    };
    for (const Case& c : cases) {
        for (uint16_t r : c.yes) EXPECT_TRUE(QZ_DataPVPManager::canFight(c.mine, r)) << c.mine << " vs " << r;
        for (uint16_t r : c.no) EXPECT_FALSE(QZ_DataPVPManager::canFight(c.mine, r)) << c.mine << " vs " << r;
    }
}

// The entry of rank 16 in the reply belongs to another id and is marked fightable. The appended
// entry has the same rank but no mark, so the mark cannot come from the rank alone.
TEST_F(LadderDataTest, ListAboveFifteenMarksTheRanksAboveTenAndAppendsTheOwnEntry) {
    std::vector<Entry> entries;
    for (uint16_t r = 1; r <= 10; ++r) entries.push_back({100u + r, r});
    for (uint16_t r = 14; r <= 18; ++r) entries.push_back({100u + r, r});
    // The appended entry is filled from the role data and not from the reply, so the role gets
    // values that can be recognised below.
    role()->setTitle(4);
    role()->setRebornNum(2);
    role()->setLevel(33);
    pushLadderList(16, entries);
    EXPECT_EQ(ladder()->getRoleRank(), 16);
    EXPECT_EQ(listed(), "1 2 3 4 5 6 7 8 9 10 14* 15* 16* 17* 18* 16");
    QZ_DataPVPRank* own = ladder()->getEntry(ladder()->getListCount() - 1);
    EXPECT_EQ(own->getRoleID(), kOwnID);
    EXPECT_EQ(own->name, "ZhaoYun");
    EXPECT_EQ(own->getRoleTitle(), 4);
    EXPECT_EQ(own->getRebornNum(), 2);
    EXPECT_EQ(own->getRoleLevel(), 33);
    EXPECT_FALSE(own->getCanFight());
}

// The listed entry is another player's, so a count of 2 means that the own one was added. Rank 11
// gets it although 10 and 12 do not.
TEST_F(LadderDataTest, TheOwnEntryOnlyAtElevenOrAboveFifteen) {
    for (uint16_t rank : {0, 5, 10, 12, 15}) {
        pushLadderList(rank, {{200, 1}});
        EXPECT_EQ(ladder()->getListCount(), 1u) << rank;
    }
    for (uint16_t rank : {11, 16, 500}) {
        pushLadderList(rank, {{200, 1}});
        EXPECT_EQ(ladder()->getListCount(), 2u) << rank;
    }
}

// The byte is reborn times ten plus title: 37 gives 3 and 7, 10 gives 1 and 0, 9 gives 0 and 9. At
// rank 20 the own entry follows as a fourth, which the loop leaves out.
TEST_F(LadderDataTest, RebornAndTitleShareOneByte) {
    pushLadderList(20, {{1, 30, "a", 9}, {2, 31, "b", 10}, {3, 32, "c", 37}});
    const int expected[3][2] = {{0, 9}, {1, 0}, {3, 7}};
    for (unsigned i = 0; i < 3; ++i) {
        EXPECT_EQ(ladder()->getEntry(i)->getRebornNum(), expected[i][0]);
        EXPECT_EQ(ladder()->getEntry(i)->getRoleTitle(), expected[i][1]);
    }
}

TEST_F(LadderDataTest, AListWithoutItsRankStopsEmptyAndKeepsTheRank) {
    // Gives the manager a list to lose and a rank to keep.
    pushLadderList(16, {{1, 20}});
    // One byte, where the rank needs two, so reading stops there. The old list is already gone by
    // then, but the rank is not overwritten.
    wire().reply(10802).u8(7).push();
    step();
    EXPECT_EQ(ladder()->getListCount(), 0u);
    EXPECT_EQ(ladder()->getRoleRank(), 16);
    EXPECT_TRUE(m_log.contains("sc_pvp_get_list myRank fail."));
}

TEST_F(LadderDataTest, ACountBeyondTheBytesReadsWhatFits) {
    testsupport::WireFrame f = wire().reply(10802);
    // Rank 5 is one that gets no own entry, so the count below is purely what was read from the
    // bytes.
    f.u16(5).u16(1000);
    // The id is the first four bytes with the highest first, so the 42 at index 3 is its lowest
    // byte. The 36 bytes hold one entry but not a second, whatever the count of 1000 says.
    for (int i = 0; i < 36; ++i) f.u8(static_cast<uint8_t>(i == 3 ? 42 : 0));  // 40 bytes of body
    f.push();
    step();
    ASSERT_EQ(ladder()->getListCount(), 1u);
    EXPECT_EQ(ladder()->getEntry(0)->getRoleID(), 42u);
}

// The old rank has to be saved before the new one is stored, because the result carries both: 20
// and 15.
TEST_F(LadderDataTest, AWonFightTakesTheNewRankAndPushesTheLadderFight) {
    pushLadderList(20, {{300, 15, "Cao"}});
    // The target is set before the reply, since the fight scene takes the opponent's name from it
    // and the result points to it.
    ladder()->setTarget(ladder()->getEntry(0));
    // Two different values show which one is used: measured from 30 the progress would be 15, not
    // 3.
    bestRankAchievements({{1, 30}, {2, 18}});
    pushLadderFight(true, 15);
    step();
    EXPECT_EQ(ladder()->getRoleRank(), 15);
    QZ_SceneGame* scene = onRunningScene<QZ_SceneGame>();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getFightData()->fightType, 2);
    EXPECT_EQ(scene->getAttackName(), "Cao");
    p_result_ranking* result = scene->getRankingResult();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->won, 1);
    EXPECT_EQ(result->oldRank, 20);
    EXPECT_EQ(result->newRank, 15);
    EXPECT_EQ(result->target, ladder()->getTarget());
    // The last type-106 value (18) counts: 18 - 15.
    EXPECT_TRUE(m_log.contains("QZ_AchievementManager::addTime 106 3"));
    EXPECT_TRUE(m_log.contains("QZ_AchievementManager::addTime 105 1"));
    EXPECT_TRUE(m_log.contains("QZ_TaskManager::addTime type=3 amount=1"));
}

// The rank 15 is passed here as well, but a lost fight must not take it over; the result then
// holds 0 as the new rank.
TEST_F(LadderDataTest, ALostFightKeepsTheRank) {
    pushLadderList(20, {{300, 15}});
    pushLadderFight(false, 15);
    step();
    EXPECT_EQ(ladder()->getRoleRank(), 20);
    QZ_SceneGame* scene = onRunningScene<QZ_SceneGame>();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getRankingResult()->newRank, 0);
    EXPECT_EQ(scene->getRankingResult()->oldRank, 20);
    EXPECT_FALSE(m_log.contains("addTime 106"));
}

TEST_F(LadderDataTest, AWonFightWhoseRankWasCutKeepsTheRank) {
    pushLadderList(20, {{300, 15}});
    // The reply ends with the fight body, where the new rank would follow. The win still opens the
    // fight, but a rank that could not be read must not replace the 20.
    wire().reply(10805).u8(1).u16(1).raw(fightBody(true)).push();
    step(2);
    EXPECT_EQ(ladder()->getRoleRank(), 20);
    ASSERT_NE(onRunningScene<QZ_SceneGame>(), nullptr);
    EXPECT_EQ(onRunningScene<QZ_SceneGame>()->getRankingResult()->newRank, 0);
}

TEST_F(LadderDataTest, NoFightsOpensNothing) {
    // A wait message is put up first and its prompt cleared, so the log then holds nothing but its
    // removal. The win code with zero fights must still take that message away.
    QZ_Message::sharedQZ_Message()->showMessage("", 15.0f);
    clearPrompts();
    wire().reply(10805).u8(1).u16(0).push();
    step(2);
    EXPECT_EQ(onRunningScene<QZ_SceneGame>(), nullptr);
    EXPECT_EQ(prompts(), "removeALLMessage");
    EXPECT_FALSE(m_log.contains("addTime 105"));
}

TEST_F(LadderDataTest, RefusalsPromptOrLog) {
    wire().reply(10805).u8(2).push();
    step();
    EXPECT_TRUE(testsupport::promptedLine("confirm(|10000069|10000014)")) << prompts();
    clearPrompts();
    // An unknown code prompts nothing. The wait message is removed and the code goes to the log.
    wire().reply(10805).u8(9).push();
    step();
    EXPECT_EQ(prompts(), "removeALLMessage");
    EXPECT_TRUE(m_log.contains("sc_pvp_fight fail. errcode:9"));
}

// The three cases are: a further purchase is possible, the limit for this VIP level is used up but
// a higher level exists, and level 20, where the table ends and just a toast is left.
TEST_F(LadderDataTest, NoChallengesLeftOffersTheNextPurchaseOrTheRecharge) {
    writeTable("xml/role_buyenergy.xml", "<root><rolebuyPVPtime><PVP times=\"2\" gold=\"40\"/></rolebuyPVPtime></root>");
    std::string vip = "<root pvprecovery=\"5\">";
    for (int level = 0; level <= 20; ++level) vip += "<vip level=\"" + std::to_string(level) + "\" pvpbuymax=\"5\"/>";
    writeTable("xml/role_vip_config.xml", vip + "</root>");
    // Forces new role data that is built with the tables written above; the role has to be set up
    // again after this.
    QZ_RoleData::destroyInstance();
    struct Case {
        int bought, vip;
        const char* shown;
    };
    const Case cases[] = {
        {2, 3, "confirm(10000072|40|5|3|5|10000014|10000003)"},
        {5, 3, "confirm(10000117|10000073|10000062|10000003)"},
        {5, 20, "toast(10000074)"},
    };
    for (const Case& c : cases) {
        role()->setPvpBuyTimes(static_cast<uint16_t>(c.bought));
        role()->setVipLevel(static_cast<uint8_t>(c.vip));
        // Each case starts with an empty log, so a line from the case before cannot satisfy it.
        clearPrompts();
        wire().reply(10805).u8(3).push();
        step();
        EXPECT_TRUE(testsupport::promptedLine(c.shown)) << prompts();
    }
}

// The target is a separate object that receives part of the entry. Reborn count, fight mark and
// guild name keep their defaults although the source has them set.
TEST_F(LadderDataTest, FightRequestAndTarget) {
    QZ_DataPVPRank* e = QZ_DataPVPRank::create();
    e->setRoleID(77);
    e->setRoleRank(12);
    e->setRoleLevel(50);
    e->setIsMale(1);
    e->setRoleTitle(3);
    e->setRoleFightPower(999);
    e->setRebornNum(4);
    e->setCanFight(true);
    e->name = "Lu";
    e->guildName = "G";
    ladder()->setTarget(e);
    QZ_DataPVPRank* t = ladder()->getTarget();
    EXPECT_EQ(t->getRoleID(), 77u);
    EXPECT_EQ(t->getRoleRank(), 12);
    EXPECT_EQ(t->getRoleLevel(), 50);
    EXPECT_EQ(t->getRoleTitle(), 3);
    EXPECT_EQ(t->getRoleFightPower(), 999u);
    EXPECT_EQ(t->name, "Lu");
    EXPECT_EQ(t->getRebornNum(), 0);
    EXPECT_FALSE(t->getCanFight());
    EXPECT_EQ(t->guildName, "");
    // The largest 16-bit rank shows that the field is sent in full width.
    ladder()->cs_pvp_fight(77, 65535);
    ASSERT_EQ(wire().sentCount(10804), 1u);
    testsupport::WireFields f = wire().lastSent(10804)->fields();
    EXPECT_EQ(f.u32(), 77u);
    EXPECT_EQ(f.u16(), 65535);
    // The whole log is compared, which fixes the order: the old message goes before the new wait
    // of 15 seconds appears.
    EXPECT_EQ(prompts(), "removeALLMessage\nwait(15)");
}

}  // namespace
}  // namespace arenatest
