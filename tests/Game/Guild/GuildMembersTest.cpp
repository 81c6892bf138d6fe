// The own-guild block: member order, offices, reborn and title, level progress, permissions and
// the join-request orders.
#include "Game/Guild/GuildFixture.h"

#include <algorithm>

namespace guildtest {
namespace {

using namespace GuildMsg;

// Pushes own-guild blocks and single replies to the guild manager and reads back what it stored:
// member order, offices, the packed rebirth and title byte, progress within the level, permission
// flags and join requests. Tests that need the experience or office table write it before the
// manager is first used. The expected values are often not the raw wire values, because the
// manager converts them while storing.
std::vector<std::string> memberNames(QZ_GuildDataManager* g) {
    std::vector<std::string> out;
    for (engine::Ref* o : *g->getGuildMemberArray()) out.push_back(static_cast<QZ_GuildMemberTemplete*>(o)->getMemberName());
    return out;
}

class GuildMembersTest : public GuildFixture {
protected:
    // The office table is the same for every caller, so passing an empty string still gives named
    // offices but no experience rows.
    void writeTables(const std::string& expRows) {
        res.write(QZ_GuildDataManager::kExperienceTable, "<levels>" + expRows + "</levels>");
        res.write(QZ_GuildDataManager::kPositionTable,
                  "<p><position><type>1</type><describe>盟主</describe></position>"
                  "<position><type>2</type><describe>副盟主</describe></position></p>");
    }
};

TEST_F(GuildMembersTest, MembersFollowOfficeThenLevelThenEarlierOrEqualJoin) {
    OwnGuild g;
    // The fields are id, name, office on the wire, level and join time. B leads as owner in spite
    // of level 10, C follows with office 2, and of the two level 30 members D joined earlier, at
    // 50 against 100.
    g.members = {{1, "A", 0, 30, 100}, {2, "B", 1, 10, 300}, {3, "C", 2, 20, 200}, {4, "D", 0, 30, 50}};
    pushOwnGuild(g);
    EXPECT_EQ(memberNames(guild()), (std::vector<std::string>{"B", "C", "D", "A"}));
    // Equal members exchange (the scheme is no sort): A and B equal, C above both.
    g.members = {{1, "A", 0, 10, 100}, {2, "B", 0, 10, 100}, {3, "C", 2, 1, 900}};
    pushOwnGuild(g);
    // Office 2 puts C first although it has the lowest level and the latest join time. Keeping
    // equal members in place would give C, A, B, so this order has to change if the ordering is
    // ever made stable.
    EXPECT_EQ(memberNames(guild()), (std::vector<std::string>{"C", "B", "A"}));
}

TEST_F(GuildMembersTest, OwnerIsStoredAsThreeAndNamedByOfficeOne_TheOwnRowSetsThePlayersOffice) {
    writeTables("");
    // The player's id must be known before the block arrives, because the manager takes the
    // player's own office from the row with that id.
    playerId(2);
    OwnGuild g;
    g.members = {{1, "A", 0}, {2, "B", 1}};
    pushOwnGuild(g);
    QZ_GuildMemberTemplete* b = guild()->getMemberInfoByRoleName("B");
    ASSERT_NE(b, nullptr);
    // Office 1 on the wire is stored as 3, so the owner has the highest stored number. The name
    // lookup reverses this: 3 finds the table row of type 1, 2 finds type 2, and 0, a plain
    // member, has no name.
    EXPECT_EQ(b->getMemberOfficalPosition(), 3);
    EXPECT_EQ(guild()->getGuildOfficalPosition(), 3);
    ASSERT_NE(guild()->getOfficalPositionNameByID(3), nullptr);
    EXPECT_EQ(guild()->getOfficalPositionNameByID(3)->getDescription(), "盟主");
    EXPECT_EQ(guild()->getOfficalPositionNameByID(2)->getDescription(), "副盟主");
    EXPECT_EQ(guild()->getOfficalPositionNameByID(0), nullptr);
}

TEST_F(GuildMembersTest, RebornAndTitleByte_AndLookupsByRoleId) {
    OwnGuild g;
    g.members = {{1, "a"}, {2, "b"}, {3, "c"}};
    g.members[0].rebornTitle = 9;
    g.members[1].rebornTitle = 10;
    g.members[2].rebornTitle = 47;
    // The third member moves from role id 3 to 5, so a lookup that used the position in the list
    // would miss it.
    g.members[2].roleId = 5;
    pushOwnGuild(g);
    struct Case {
        uint64_t id;
        // The byte is rebirths times ten plus title: 9 gives 0 and 9, 10 gives 1 and 0, 47 gives 4
        // and 7.
        int reborn, title;
    } cases[] = {{1, 0, 9}, {2, 1, 0}, {5, 4, 7}};
    for (const Case& c : cases) {
        QZ_GuildMemberTemplete* m = guild()->getMemberInfoByRoleID(c.id);
        ASSERT_NE(m, nullptr) << c.id;
        EXPECT_EQ(m->getMemberRebornNum(), c.reborn) << c.id;
        EXPECT_EQ(m->getMemberTitle(), c.title) << c.id;
    }
    // Cut to 32 bits, this id would be 5 and would wrongly find member "c".
    EXPECT_EQ(guild()->getMemberInfoByRoleID((1ull << 32) + 5), nullptr) << "no cut to 32 bits";
    EXPECT_EQ(guild()->getMemberInfoByRoleName("x"), nullptr);
}

// A guild level and total contribution as sent, with the part that counts within that level.
struct ProgressCase {
    uint16_t level;
    uint32_t contribution;
    uint32_t expected;
};

class GuildProgress : public GuildMembersTest, public ::testing::WithParamInterface<ProgressCase> {};

TEST_P(GuildProgress, ContributionCountsWithinTheLevel) {
    // The experience of the current level is taken off the total: at level 3, 450 - 300 = 150. At
    // level 1 nothing is taken off, so 70 stays 70.
    writeTables("<level><value>2</value><exp>100</exp></level><level><value>3</value><exp>300</exp></level>");
    OwnGuild g;
    g.level = GetParam().level;
    g.contribution = GetParam().contribution;
    pushOwnGuild(g);
    // For level 3 with 100, a plain unsigned 100 - 300 would wrap to 4294967096, so the result is
    // held at 0. Level 6 has no row in the table and gives 0 as well.
    EXPECT_EQ(guild()->getGuildContribution(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Levels, GuildProgress,
                         ::testing::Values(ProgressCase{1, 70, 70}, ProgressCase{0, 70, 70},  // level 0 is 1
                                           ProgressCase{3, 450, 150},
                                           ProgressCase{3, 100, 0},  // below the level's experience: not wrapped
                                           ProgressCase{6, 5000, 0}));  // no row (top level)

TEST_F(GuildMembersTest, ExperienceOfLevelsZeroAndOneIsOneEvenWithoutTables_LevelZeroStoredAsOne) {
    // No table has been written at this point. Levels 0 and 1 still answer 1, while level 2 has no
    // row to read and gives 0.
    EXPECT_EQ(guild()->getGuildExperienceByLevel(0), 1);
    EXPECT_EQ(guild()->getGuildExperienceByLevel(1), 1);
    EXPECT_EQ(guild()->getGuildExperienceByLevel(2), 0);
    EXPECT_EQ(guild()->getGuildMembersByLevel(1), 0);
    OwnGuild g;
    g.level = 0;
    pushOwnGuild(g);
    EXPECT_EQ(guild()->getGuildLevel(), 1);
    // The test sets just the level, so this name and the values after it come from the guild that
    // OwnGuild fills in by default.
    EXPECT_EQ(guild()->getGuildName(), "蜀汉");
    EXPECT_EQ(guild()->getGuildNotice(), "同心");
    EXPECT_EQ(guild()->getGuildWarScore(), 300u);
    EXPECT_EQ(guild()->getGuildWorldRank(), 9u);
}

TEST_F(GuildMembersTest, UpdateExpPush_AsksForTheContributionInfoFirstThenStores) {
    writeTables("<level><value>3</value><exp>300</exp></level>");
    // Called for its effect: the manager has to exist before the push is delivered.
    guild();
    wire().push(kUpdateExp).u32(450).u16(3).push();
    deliver();
    // Both the level and the contribution come with the push, yet the manager also asks the server
    // for the contribution details.
    EXPECT_EQ(sentNumbers(), (std::vector<uint16_t>{kGetContributeInfo}));
    EXPECT_EQ(guild()->getGuildLevel(), 3);
    EXPECT_EQ(guild()->getGuildContribution(), 150u);
    // Level 0 is stored as 1 here too, and at level 1 the contribution of 7 is kept whole.
    wire().push(kUpdateExp).u32(7).u16(0).push();
    deliver();
    EXPECT_EQ(guild()->getGuildLevel(), 1);
    EXPECT_EQ(guild()->getGuildContribution(), 7u);
}

TEST_F(GuildMembersTest, Permissions_ClearEveryFlagButContribution) {
    QZ_GuildDataManager* g = guild();
    // Set by hand, because this flag is not among those a permission reply resets, and it must
    // outlast both replies.
    g->setGuildCanContribution(true);
    testsupport::WireFrame all = wire().reply(kGetMemberPowerReply);
    // A 16-bit count comes first, then one byte per permission id; the ids 1 to 12 together turn
    // on the twelve flags checked below.
    all.u16(12);
    for (uint8_t id = 1; id <= 12; ++id) all.u8(id);
    all.push();
    deliver();
    EXPECT_TRUE(g->getGuildCanAgreeJoin() && g->getGuildCanKickout() && g->getGuildCanTurnOwner() &&
                g->getGuildCanChangePower() && g->getGuildCanWarReport() && g->getGuildCanBreakOut() &&
                g->getGuildCanChangeNotice() && g->getIsUnionBossCanLvUp() && g->getIsUnionBossCanSetTime() &&
                g->getGuildCanReportOwner() && g->getGuildCanChangeScience() && g->getGuildCanGiveStorage());
    // Id 2 is the right to kick, while 99 is unknown and turns on none of the flags. Those set by
    // the first reply must be off again, so a reply replaces the rights and does not add to them.
    wire().reply(kGetMemberPowerReply).u16(2).u8(2).u8(99).push();
    deliver();
    EXPECT_TRUE(g->getGuildCanKickout());
    EXPECT_TRUE(g->getGuildCanContribution());
    EXPECT_FALSE(g->getGuildCanAgreeJoin() || g->getGuildCanTurnOwner() || g->getGuildCanChangePower() ||
                 g->getGuildCanWarReport() || g->getGuildCanBreakOut() || g->getGuildCanChangeNotice() ||
                 g->getIsUnionBossCanLvUp() || g->getIsUnionBossCanSetTime() || g->getGuildCanReportOwner() ||
                 g->getGuildCanChangeScience() || g->getGuildCanGiveStorage());
}

TEST_F(GuildMembersTest, Requests_StableByTimeBothWays_AndTheListReplyAscends) {
    guild();
    testsupport::WireFrame f = wire().reply(kRequestListReply);
    f.u8(0).u16(3);
    // Two requests share the time 200 and are sent before the older one, which makes both the
    // sorting and its stability visible.
    for (auto [id, name, time] : std::vector<std::tuple<uint32_t, std::string, uint32_t>>{
             {1, "2a", 200}, {2, "2b", 200}, {3, "1", 100}})
        f.u32(id).str(name).u16(10).u64(1000).u32(time).u32(id);
    f.push();
    deliver();
    auto names = [this] {
        std::vector<std::string> out;
        for (engine::Ref* o : *guild()->getGuildRequestArray())
            out.push_back(static_cast<QZ_GuildRequestTemplete*>(o)->getGuildRoleName());
        return out;
    };
    EXPECT_EQ(names(), (std::vector<std::string>{"1", "2a", "2b"}));
    guild()->reorderGuildRequestByTimeDown();
    // Turning the ascending list round would give 2b before 2a; a stable descending sort keeps
    // them in the order they had.
    EXPECT_EQ(names(), (std::vector<std::string>{"2a", "2b", "1"}));
    guild()->reorderGuildRequestByTimeUp();
    EXPECT_EQ(names(), (std::vector<std::string>{"1", "2a", "2b"}));
    // The push 13229 drops the first request of a role.
    wire().push(kDelRequest).u32(1).push();
    deliver();
    // The push names a role id, not a request name: id 1 belongs to "2a", so that entry goes and
    // the one called "1", with id 3, stays.
    EXPECT_EQ(names(), (std::vector<std::string>{"1", "2b"}));
}

TEST_F(GuildMembersTest, ShortOwnGuildBlock_StoresZerosForWhatItCut) {
    OwnGuild g;
    g.members = {{1, "A"}};
    // A full block first, and a rank set by hand, so that there are old values which the short
    // block has to overwrite.
    pushOwnGuild(g);
    guild()->setGuildRank(42);
    // The frame ends after the id and the name. What is cut off reads as zero, so the rank drops
    // to 0, the member list is emptied and level 0 becomes 1 as usual.
    wire().push(kUpdateFamilyInfo).u32(88).str("魏").push();
    deliver();
    EXPECT_EQ(guild()->getGuildID(), 88u);
    EXPECT_EQ(guild()->getGuildName(), "魏");
    EXPECT_EQ(guild()->getGuildRank(), 0u);
    EXPECT_EQ(guild()->getGuildLevel(), 1);
    EXPECT_EQ(guild()->getGuildMemberArray()->count(), 0u);
}

}  // namespace
}  // namespace guildtest
