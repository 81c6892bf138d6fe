// The guild manager's membership messages through the wire: founding, joining, leaving and
// removal, the browse list, notice, impeachment, the chained requests and the requests' fields.
#include "Game/Guild/GuildFixture.h"

#include "Common/SocketManager.h"

#include "Game/Guild/QZ_UnionStorageData.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Social/QZ_ChatDataManager.h"
#include "engine/String.h"

namespace guildtest {
namespace {

using namespace GuildMsg;

// guild() is called before any frame goes out. The manager registers its reply numbers when it is
// created, so a frame delivered earlier would find nobody to handle it.
class GuildRepliesTest : public GuildFixture {
protected:
    // A reply carrying the own guild after the given leading bytes.
    void replyWithGuild(uint16_t number, const std::vector<uint8_t>& lead, const OwnGuild& g) {
        // Creates the manager first. The result is dropped because only the registration matters
        // here.
        guild();
        testsupport::WireFrame f = wire().reply(number);
        // The leading bytes differ by reply: joining, leaving and removal put two bytes before the
        // guild, the guild info reply only one.
        f.raw(lead);
        writeOwnGuild(f, g);
        f.push();
        deliver();
    }
    // Takes the body as raw bytes, so multi-byte fields are spelled out high byte first: a guild
    // id of 6 is 0, 0, 0, 6.
    void reply(uint16_t number, const std::vector<uint8_t>& body) {
        guild();
        wire().reply(number).raw(body).push();
        deliver();
    }
    QZ_RoleData* role() { return QZ_RoleData::getInstance(); }
};

// --- founding

const std::vector<uint16_t> kAfterFounding = {10101, 13257, kGetLogList, kRequestList, kGetMemberPower,
                                              kRoleSendEnergyList, kSendRoleEnergyList, kGetContributeInfo, kWallet};

// The request list is compared as a whole vector, so a missing, extra, repeated or reordered
// request fails the test.
TEST_F(GuildRepliesTest, CreateResultZero_StoresSendsInOrderAndMakesThePlayerAMember) {
    OwnGuild g;
    // The comma operator runs guild() first and then yields the frame. The frame is built by hand
    // because a time follows the guild, and replyWithGuild() can put nothing after it.
    testsupport::WireFrame f = (guild(), wire().reply(kCreateReply));
    f.u8(0);
    writeOwnGuild(f, g);
    // This trailing value is what getGuildProtectTime() must return below.
    f.u32(1700003600).push();
    deliver();
    EXPECT_EQ(sentNumbers(), kAfterFounding);
    EXPECT_EQ(guild()->getGuildID(), 77u);
    EXPECT_EQ(guild()->getGuildProtectTime(), 1700003600u);
    EXPECT_EQ(role()->getClan(), 1) << "the hub opened on this reply must not close";
    EXPECT_EQ(prompts(), "");
    EXPECT_EQ(removals(), 1);
}

// Result 9 stores the guild and sends the same follow-up requests as result 0, yet the clan flag
// stays 0. The box shows the time left in whole minutes: 1700000150 - 1700000000 = 150 seconds,
// and 150 / 60 gives M2.
TEST_F(GuildRepliesTest, CreateResultNine_ShowsTheMinutesAndStoresWithoutMembership) {
    // Pins the clock before the reply arrives, since the minutes are counted from the server time.
    serverTime(1700000000);
    OwnGuild g;
    testsupport::WireFrame f = (guild(), wire().reply(kCreateReply));
    f.u8(9);
    writeOwnGuild(f, g);
    f.u32(1700000150).push();
    deliver();
    EXPECT_EQ(sentNumbers(), kAfterFounding);
    EXPECT_EQ(prompts(), "confirm(|M2|T30000048)");
    EXPECT_EQ(role()->getClan(), 0);
}

// One refused founding: the result byte and the exact prompt text it must lead to.
struct CreateFailure {
    uint8_t result;
    const char* prompt;
};

// Joins the fixture with a test parameter, so every row runs as a test of its own with a fresh
// set-up and no prompts left from the row before.
class GuildCreateFailures : public GuildRepliesTest, public ::testing::WithParamInterface<CreateFailure> {};

TEST_P(GuildCreateFailures, ShowTheirBoxAndSendNothing) {
    // The body is the result byte alone. A failure must be handled without reading a guild or a
    // time behind it.
    reply(kCreateReply, {GetParam().result});
    EXPECT_EQ(prompts(), GetParam().prompt);
    EXPECT_EQ(removals(), 1);
    EXPECT_TRUE(sentNumbers().empty());
    // The id is still 0, so the failure stored no guild.
    EXPECT_EQ(guild()->getGuildID(), 0u);
}

// Results 0 and 9 are left out because they store a guild and have their own tests above. Results
// 5 and 6 carry one more text than the other boxes; the test below presses both buttons of the box
// for 5.
INSTANTIATE_TEST_SUITE_P(
    Results, GuildCreateFailures,
    ::testing::Values(CreateFailure{1, "confirm(|T30000058|T30000048)"}, CreateFailure{2, "confirm(|T30000059|T30000048)"},
                      CreateFailure{3, "confirm(|T30000060|T30000048)"}, CreateFailure{4, "confirm(|T30000061|T30000048)"},
                      CreateFailure{5, "confirm(|T30000062|T30000048|T30000067)"},
                      CreateFailure{6, "confirm(|T30000063|T30000048|T30000067)"},
                      CreateFailure{7, "confirm(|T30000064|T30000048)"}, CreateFailure{8, "confirm(|T30000065|T30000048)"},
                      CreateFailure{10, "confirm(|T30000066|T30000048)"}, CreateFailure{11, ""}));

// Only the first button may send the guild request. The second closes the matter without a word to
// the server.
TEST_F(GuildRepliesTest, CreateResultFive_FirstButtonAsksForTheGuild) {
    runSceneWithBoxes();
    reply(kCreateReply, {5});
    // Forgets what was sent up to here, so that the check below sees only what the button press
    // caused.
    wire().clearSent();
    pressBoxButton(true);
    EXPECT_EQ(sentNumbers(), (std::vector<uint16_t>{kGetInfo}));
    // The same failure is delivered again to get a new box for the other button.
    reply(kCreateReply, {5});
    wire().clearSent();
    pressBoxButton(false);
    EXPECT_TRUE(sentNumbers().empty());
}

// --- joining

TEST_F(GuildRepliesTest, AgreeJoin_StoresSendsSetsClanAndLeavesTheBoxes) {
    // The follow-up requests are a different set in a different order from the founding ones, and
    // no removal may be counted here, where founding counts one.
    OwnGuild g;
    g.members = {{1, "A"}};
    replyWithGuild(kAgreeJoinReply, {0, 0}, g);
    EXPECT_EQ(sentNumbers(), (std::vector<uint16_t>{kRequestList, kGetLogList, kGetMemberPower, kRoleSendEnergyList,
                                                    kGetContributeInfo, kWallet, 13257}));
    EXPECT_EQ(role()->getClan(), 1);
    EXPECT_EQ(removals(), 0);
    EXPECT_EQ(guild()->getGuildMemberArray()->count(), 1u);
}

// The toast key is 30000074 plus the result: 2 gives T30000076, 9 gives T30000083 and 1 gives
// T30000075. Of these three results only 2 also asks for the guild again.
TEST_F(GuildRepliesTest, AgreeJoinFailures_ToastAndTwoFiveSevenAskForTheGuild) {
    for (uint8_t result : {2, 9, 1}) {
        // Both records grow with every reply, so they are emptied on each pass; otherwise the
        // second result would be compared with the first one's prompt as well.
        wire().clearSent();
        clearPrompts();
        reply(kAgreeJoinReply, {result, 0});
        EXPECT_EQ(prompts(), "toast(T" + std::to_string(30000074 + result) + ")");
        EXPECT_EQ(sentNumbers(), result == 2 ? std::vector<uint16_t>{kGetInfo} : std::vector<uint16_t>{}) << int(result);
    }
    EXPECT_EQ(role()->getClan(), 0);
}

// The end of the wait in seconds from the server time, negative when it has already passed, and
// the minutes text expected for it.
struct MinutesCase {
    int32_t ahead;
    const char* shown;
};

class GuildJoinWait : public GuildRepliesTest, public ::testing::WithParamInterface<MinutesCase> {};

// Minutes are cut, not rounded, and never fall below one: 150 seconds give 2, 90 give 1, and both
// 30 and -30 are raised to 1.
TEST_P(GuildJoinWait, WholeMinutesZeroAndPastShowOne) {
    serverTime(1700000000);
    guild();
    // The end time travels unsigned: for -30 it is 1699999970, below the server time. A
    // subtraction without sign would wrap to a huge count, which the -30 row would catch.
    wire().reply(kRequestJoinReply).u8(8).u8(0).u32(static_cast<uint32_t>(1700000000 + GetParam().ahead)).push();
    deliver();
    EXPECT_EQ(prompts(), std::string("confirm(|") + GetParam().shown + "|T30000048)");
}

INSTANTIATE_TEST_SUITE_P(Seconds, GuildJoinWait,
                         ::testing::Values(MinutesCase{30, "M1"}, MinutesCase{90, "M1"}, MinutesCase{150, "M2"},
                                           MinutesCase{-30, "M1"}));

TEST_F(GuildRepliesTest, RequestJoinAndCancel_MarkTheListedGuild_AndChainLogThenRequests) {
    guild();
    testsupport::WireFrame f = wire().reply(kGetListReply);
    // Result 0, then the number of entries that follow.
    f.u8(0).u16(2);
    for (uint32_t id : {5u, 6u}) f.u32(id).str("g").str("o").u16(3).u16(0).u32(1).str("").u8(0).u32(1).u32(2).u64(99);
    f.push();
    deliver();
    ASSERT_EQ(guild()->getGuildListArray()->count(), 2u);
    // The pointer is kept over the replies below, so they must mark the listed object itself and
    // not put a new one in its place.
    auto* second = static_cast<QZ_GuildTemplete*>(guild()->getGuildListArray()->objectAtIndex(1));
    EXPECT_EQ(second->getGuildLevel(), 1) << "level 0 stored as 1";
    wire().clearSent();
    // Two leading bytes, the first being the result, then four bytes of time and the guild id 6 in
    // the last four.
    reply(kRequestJoinReply, {0, 0, 0, 0, 0, 0, 0, 0, 0, 6});
    EXPECT_EQ(second->getGuildIsRequest(), 1);
    EXPECT_EQ(sentNumbers(), (std::vector<uint16_t>{kGetLogList, kRequestList}));
    reply(kRequestJoinReply, {3, 0});
    // Looks for the toast inside the text because the prompts of the earlier replies are still in
    // the record.
    EXPECT_TRUE(prompts().find("toast(T30000070)") != std::string::npos);
    wire().clearSent();
    // The cancel reply has no time field: the id follows the two leading bytes directly. Success
    // takes the mark off again.
    reply(kCancelJoinReply, {0, 0, 0, 0, 0, 6});
    EXPECT_EQ(second->getGuildIsRequest(), 0);
    EXPECT_EQ(sentNumbers(), (std::vector<uint16_t>{kGetLogList, kRequestList}));
}

// Here 1 means success, while joining and leaving use 0. The expected text holds exactly two
// toasts, for 0 and 3, so the successful search must show nothing.
TEST_F(GuildRepliesTest, Search_SuccessIsOne) {
    reply(kSearchByNameReply, {1, 0, 0});
    reply(kSearchByNameReply, {0});
    reply(kSearchByNameReply, {3});
    EXPECT_EQ(prompts(), "toast(T30000103)\ntoast(T30000105)");
}

// --- leaving and removal

TEST_F(GuildRepliesTest, Leave_AnotherMemberPrunesTheGivers_ThePlayerLeavesTheGuild) {
    // Whether the player left is told from the member list in the reply: id 1 still listed means
    // someone else went, id 1 missing means it was the player.
    playerId(1);
    role()->setClan(1);
    guild();
    // Two gifts are stored, from A and B, so that pruning has one to keep and one to drop.
    wire().reply(kSendRoleEnergyListReply).u16(2).str("A").str("B").push();
    deliver();
    OwnGuild g;
    g.members = {{1, "A"}};
    replyWithGuild(kLeaveReply, {0, 0}, g);
    EXPECT_EQ(guild()->getGuildGetEnergyArray()->count(), 1u) << "B left: its gift goes";
    EXPECT_EQ(role()->getClan(), 1);
    // Puts a line in the guild chat first, so that finding it empty afterwards proves it was
    // cleared.
    QZ_ChatDataManager::getInstance()->getGuildArray()->addObject(engine::String::create("hi"));
    wire().clearSent();
    // The list now lacks id 1, which turns the same reply into the player's own departure.
    g.members = {{2, "B"}};
    replyWithGuild(kLeaveReply, {0, 0}, g);
    EXPECT_EQ(role()->getClan(), 0);
    EXPECT_EQ(QZ_ChatDataManager::getInstance()->getGuildArray()->count(), 0u);
    EXPECT_EQ(sentNumbers(), (std::vector<uint16_t>{11001}));
    EXPECT_TRUE(logs.contains("out_guild: no main scene"));
}

// Five results give five removals but only four boxes: 6 adds no line. None of them touches the
// clan flag. Result 1 clears it and, unlike a normal departure, sends nothing.
TEST_F(GuildRepliesTest, LeaveFailures_BoxesAndResultOneOnlyForgets) {
    role()->setClan(1);
    for (uint8_t result : {2, 3, 4, 5, 6}) reply(kLeaveReply, {result});
    EXPECT_EQ(prompts(),
              "confirm(|T30000090|T30000091)\nconfirm(|T30000092|T30000044)\nconfirm(|T30000093|T30000044)\n"
              "confirm(|T30000094|T30000044)");
    EXPECT_EQ(removals(), 5);
    EXPECT_EQ(role()->getClan(), 1);
    reply(kLeaveReply, {1});
    EXPECT_EQ(role()->getClan(), 0);
    EXPECT_TRUE(sentNumbers().empty());
}

// One reply number serves three readers. The kicker has its flag set and gets it cleared, a member
// who is still listed changes nothing else, and a player missing from the list loses the clan.
TEST_F(GuildRepliesTest, Kick_TheKickerClearsItsFlag_AMemberStays_TheKickedForgets) {
    playerId(1);
    role()->setClan(1);
    guild();
    wire().reply(kSendRoleEnergyListReply).u16(2).str("A").str("C").push();
    deliver();
    OwnGuild g;
    g.members = {{1, "A"}};
    role()->setRoleIsKickGuild(true);
    replyWithGuild(kKickReply, {0, 0}, g);
    EXPECT_FALSE(role()->getRoleIsKickGuild());
    // C is not among the members any more, so its gift is pruned as it is on leaving.
    EXPECT_EQ(guild()->getGuildGetEnergyArray()->count(), 1u);
    wire().clearSent();
    replyWithGuild(kKickReply, {0, 0}, g);  // someone else was kicked
    EXPECT_EQ(role()->getClan(), 1);
    EXPECT_TRUE(sentNumbers().empty());
    g.members = {{2, "B"}};
    replyWithGuild(kKickReply, {0, 0}, g);  // the player was
    EXPECT_EQ(role()->getClan(), 0);
    EXPECT_EQ(sentNumbers(), (std::vector<uint16_t>{11001}));
    // Being removed must not take the out_guild path that the player's own leaving does.
    EXPECT_FALSE(logs.contains("out_guild"));
    clearPrompts();
    reply(kKickReply, {6, 0});
    reply(kKickReply, {2, 0});
    EXPECT_EQ(prompts(), "confirm(|T30000089|T30000044)\ntoast(T30000085)");
}

// --- the rest

TEST_F(GuildRepliesTest, ImpeachOne_AsksForPermissions_OtherResultsShowTheirKey) {
    reply(kOwnerImpeachReply, {1});
    EXPECT_EQ(sentNumbers(), (std::vector<uint16_t>{kGetMemberPower}));
    clearPrompts();
    reply(kOwnerImpeachReply, {3});
    EXPECT_EQ(prompts(), "toast(T50000123)");
}

// Three replies are queued and handled by one deliver(), each changing its own values only.
TEST_F(GuildRepliesTest, NoticeConsumeWalletAndRefuse) {
    guild();
    wire().reply(kChangeNoticeReply).u8(0).u8(0).str("新公告").push();
    wire().reply(kCreateConsumeReply).u32(500).u32(20).push();
    // 1 << 40 needs more than 32 bits. Cut down to 32 it would read 0, so the check below proves
    // the full width is kept.
    wire().reply(kWalletReply).u64(1ull << 40).push();
    deliver();
    EXPECT_EQ(guild()->getGuildNotice(), "新公告");
    EXPECT_EQ(guild()->getGuildCreateCoin(), 500u);
    EXPECT_EQ(guild()->getGuildCreateGold(), 20u);
    EXPECT_EQ(guild()->getRice(), 1ull << 40);
    EXPECT_EQ(sentNumbers(), (std::vector<uint16_t>{kGetLogList})) << "13226 chains the log";
    reply(kChangeNoticeReply, {2, 0});
    EXPECT_TRUE(prompts().find("toast(T30000096)") != std::string::npos);
    wire().clearSent();
    reply(kRefuseJoinReply, {0, 0});
    EXPECT_EQ(sentNumbers(), (std::vector<uint16_t>{kGetLogList, kRequestList}));
}

// The wallet request depends on success, the log request does not: result 0 sends both in this
// order, result 1 sends the log request alone.
TEST_F(GuildRepliesTest, GetInfo_StoresThenAsksForTheWallet_ThenTheDispatcherForTheLog) {
    OwnGuild g;
    replyWithGuild(kGetInfoReply, {0}, g);
    EXPECT_EQ(sentNumbers(), (std::vector<uint16_t>{kWallet, kGetLogList}));
    wire().clearSent();
    reply(kGetInfoReply, {1});
    EXPECT_EQ(sentNumbers(), (std::vector<uint16_t>{kGetLogList})) << "chained whatever the result";
}

// One sent number for two replies: result 8 shows its toast and asks for nothing.
TEST_F(GuildRepliesTest, ChangeMemberPower_OneAsksForPermissions) {
    reply(kChangeMemberPowerReply, {1});
    reply(kChangeMemberPowerReply, {8});
    EXPECT_EQ(sentNumbers(), (std::vector<uint16_t>{kGetMemberPower}));
    EXPECT_EQ(prompts(), "toast(T30000112)");
}

// --- requests

TEST_F(GuildRepliesTest, Requests_FieldsWaitsAndKeptValues) {
    QZ_GuildDataManager* g = guild();
    // All requests are made first and read back by number afterwards, so the order of the checks
    // need not follow the order of sending.
    g->cs_family_get_list(20, 10);
    g->cs_family_create("蜀", 1);
    g->cs_family_kick(9);
    g->cs_family_change_member_power(9, 2);
    g->cs_family_send_role_energy(12);
    auto list = wire().lastSent(kGetList)->fields();
    EXPECT_EQ(list.u16(), 20);
    EXPECT_EQ(list.u16(), 10);
    EXPECT_EQ(g->getGuildListStartPos(), 20u);
    auto create = wire().lastSent(kCreate)->fields();
    EXPECT_EQ(create.str(), "蜀");
    EXPECT_EQ(create.u8(), 1);
    // Nothing may follow the kind byte.
    EXPECT_EQ(create.remaining(), 0u);
    EXPECT_EQ(wire().lastSent(kKick)->fields().u32(), 9u);
    EXPECT_EQ(g->getBeKickMember(), 9u);
    auto power = wire().lastSent(kChangeMemberPower)->fields();
    EXPECT_EQ(power.u32(), 9u);
    EXPECT_EQ(power.u16(), 2);
    EXPECT_EQ(g->getSendRoleID(), 12u);
    // Five requests but four waits, so one of them shows none.
    EXPECT_EQ(prompts(), "wait(60)\nwait(5)\nwait(45)\nwait(15)");
}

TEST_F(GuildRepliesTest, TextTooLongForOneFrame_IsNotSentAndShowsNoWait) {
    // 65535 - 7 - 2 = 65526 letters is the longest notice that still goes out. One letter more is
    // refused, and so is a founding request with 65526, because its kind byte comes on top.
    std::string longest(65535 - 7 - 2, 'a');
    guild()->cs_family_change_notice(longest);
    EXPECT_EQ(wire().sentCount(kChangeNotice), 1u);
    EXPECT_EQ(wire().lastSent(kChangeNotice)->fields().str().size(), longest.size());
    // Drops what the accepted notice showed, so that the empty record below speaks for the two
    // refused requests.
    clearPrompts();
    guild()->cs_family_change_notice(longest + "a");
    guild()->cs_family_create(longest, 0);  // the kind byte does not fit either
    EXPECT_EQ(wire().sentCount(kChangeNotice), 1u);
    EXPECT_EQ(wire().sentCount(kCreate), 0u);
    EXPECT_EQ(prompts(), "");
    EXPECT_EQ(logs.count("do not fit one frame; not sent"), 2);
}

TEST_F(GuildRepliesTest, ManagerRegistersItsNumbersAndForgetsThemWhenDestroyed) {
    // Must be read before the first guild() call, which creates the manager and adds its 32
    // registrations.
    size_t before = SocketManager::getInstance()->registrationCount();
    EXPECT_EQ(guild()->getReplyNumbers().size(), 32u);
    EXPECT_EQ(SocketManager::getInstance()->registrationCount(), before + 32);
    QZ_GuildDataManager::destroyInstance();
    // The count is read only after flush(), so the test does not claim that the numbers are gone
    // the moment the manager is.
    SocketManager::getInstance()->flush();
    EXPECT_EQ(SocketManager::getInstance()->registrationCount(), before);
}

}  // namespace
}  // namespace guildtest
