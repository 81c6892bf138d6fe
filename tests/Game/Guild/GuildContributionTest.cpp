// Contribution, energy gifts and the logs of the guild manager through the wire.
#include "Game/Guild/GuildFixture.h"

#include <cstdlib>
#include <ctime>

namespace guildtest {
namespace {

using namespace GuildMsg;

// 10 March 2025, 10:00 and 07:00 in Asia/Shanghai (the tests' zone).
constexpr uint32_t kMorning10 = 1741572000;
// This is 23:00 UTC on 9 March, so seconds divided by 86400 give 20156 while the local date is
// already day 20157. The hour lies in the gap where a day number taken from UTC and one taken from
// local time differ.
constexpr uint32_t kMorning7 = 1741561200;
constexpr uint32_t kToday = 20157;  // days since 1970-01-01 of 10 March 2025

// Each test feeds replies or pushes to the guild manager over the wire, runs frames until they are
// handled, then reads the manager's state, the requests sent, the prompts and the log.
class GuildContributionTest : public GuildFixture {
protected:
    // 13233 result 0 with the day, one contribution type (optionally with a military supply
    // reward) and the given log names.
    void contributeInfo(uint32_t day, std::vector<std::string> logNames = {}, uint16_t supply = 0) {
        // Fetching the manager first makes sure the singleton exists before the reply reaches it.
        guild();
        testsupport::WireFrame f = wire().reply(kGetContributeInfoReply);
        f.u8(0).u32(day).u16(1);
        f.u16(1).u8(2).u32(1000).u32(30).u32(50);                 // type 1: coin 1000, rice 30, exp 50
        f.u32(10).u32(0).u32(0).u32(0).u32(0);                     // coin 10
        // The item count must match the entries that follow. With supply 50 it is 2 and the entry
        // 21153 carries the amount 50; with supply 0 it is 1 and that entry is left out.
        f.u16(supply ? 2 : 1).u16(30001).u8(0).u8(0).u16(1);       // an item, then the supply
        if (supply) f.u16(21153).u8(0).u8(0).u16(supply);
        f.u16(0);
        f.u16(static_cast<uint16_t>(logNames.size()));
        for (const std::string& n : logNames) f.str(n).u16(1);
        f.push();
        deliver();
    }
    std::vector<std::string> contributionLog() {
        std::vector<std::string> out;
        // The array holds plain references and the cast is unchecked, so this relies on the log
        // array containing nothing but contribution log entries.
        for (engine::Ref* o : *guild()->getGuildContributionLogArray())
            out.push_back(static_cast<QZ_GuildContributionLogTemplete*>(o)->getRoleName());
        return out;
    }
};

// The reply carries the day of the last contribution and the manager compares it with the server
// clock's local date. Day 20157 at 10:00 on that day closes contributing, while 20156 opens it
// again.
TEST_F(GuildContributionTest, LastDayIsTodaysLocalDate_OtherwiseThePlayerMayContribute) {
    serverTime(kMorning10);
    contributeInfo(kToday);
    EXPECT_FALSE(guild()->getGuildCanContribution());
    EXPECT_EQ(guild()->getGuildLastContributionTime(), kToday);
    contributeInfo(kToday - 1);
    EXPECT_TRUE(guild()->getGuildCanContribution());
}

// At 07:00 the UTC day is still 20156, so storing 20157 shows that result 6 takes the local date.
TEST_F(GuildContributionTest, ContributedTodayAlready_StoresTodaysDayNumber_SoTheCheckStaysFalse) {
    serverTime(kMorning7);
    // Set to true beforehand, so that the false below can only come from the reply.
    guild()->setGuildCanContribution(true);
    wire().reply(kDoContributeReply).u8(6).push();
    deliver();
    EXPECT_EQ(guild()->getGuildLastContributionTime(), kToday) << "a day number, not a time";
    EXPECT_FALSE(guild()->getGuildCanContribution());
    // Feeding the stored number back as the server's day shows that both replies use the same
    // unit: it reads as today and contributing stays closed.
    contributeInfo(guild()->getGuildLastContributionTime());
    EXPECT_FALSE(guild()->getGuildCanContribution());
    EXPECT_EQ(prompts(), "toast(T30000119)");
}

// West of UTC a day number's midnight is the previous local evening: kept as written, so there
// the local day number stored by result 6 reads as yesterday and contributing opens again.
TEST_F(GuildContributionTest, WestOfUtc_ADayNumberReadsAsThePreviousLocalDate) {
    // Copied into a string because the pointer from getenv may no longer be valid after setenv
    // changes the variable.
    std::string saved = getenv("TZ") ? getenv("TZ") : "";
    setenv("TZ", "America/New_York", 1);
    // The C library takes up the changed TZ here; the second call further down does the same for
    // the restored zone.
    tzset();
    serverTime(kMorning10);  // 9 March, 22:00 in New York
    contributeInfo(kToday);  // 10 March 00:00 UTC: 9 March locally
    bool utcToday = guild()->getGuildCanContribution();
    wire().reply(kDoContributeReply).u8(6).push();
    deliver();
    // The local date is 9 March, so 20156 is stored. Its UTC midnight falls on the evening of 8
    // March in New York, which is why the next reply opens contributing.
    uint32_t stored = guild()->getGuildLastContributionTime();
    contributeInfo(stored);
    bool localToday = guild()->getGuildCanContribution();
    // The zone goes back before the expectations run, which is why the two flags and the stored
    // day are kept in locals.
    setenv("TZ", saved.c_str(), 1);
    tzset();
    EXPECT_FALSE(utcToday);
    EXPECT_EQ(stored, kToday - 1);
    EXPECT_TRUE(localToday);
}

TEST_F(GuildContributionTest, TypesKeepTheirFirstRow_MilitarySupplyFromTheReward_LogsInWireOrder) {
    contributeInfo(1, {"张飞", "关羽", "赵云"}, 50);
    QZ_GuildContributionTemplete* t = guild()->getContrbutionTempleteByType(1);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->getNeedType(), 2);
    EXPECT_EQ(t->getNeedValue(), 1000u);
    EXPECT_EQ(t->getRiceGet(), 30u);
    EXPECT_EQ(t->getContributionGet(), 50u);
    // The 50 comes from the amount of item 21153 in the reward, not from the contribution value
    // checked above, which happens to be 50 as well.
    EXPECT_EQ(t->getMilityGet(), 50u);
    EXPECT_EQ(t->getRewardInfo()->getCoinValeu(), 10u);
    // Items 30001 and 21153 make two, so reading the supply out of the reward does not take its
    // entry off the list.
    EXPECT_EQ(t->getRewardInfo()->getItemList()->count(), 2u);
    EXPECT_EQ(contributionLog(), (std::vector<std::string>{"张飞", "关羽", "赵云"}));
    contributeInfo(1);
    // Looked up again instead of through t, because t was fetched before the second reply, whose
    // reward has no supply entry.
    EXPECT_EQ(guild()->getContrbutionTempleteByType(1)->getMilityGet(), 0u);
    // A type that the reply did not contain gives null, and the look-up leaves a log line with its
    // number.
    EXPECT_EQ(guild()->getContrbutionTempleteByType(2), nullptr);
    EXPECT_TRUE(logs.contains("ID:2 item not exist."));
    // The push replaces the log and asks for the guild log.
    wire().clearSent();
    // The expected list is b, a without the earlier names, so the push replaces entries rather
    // than appending, and does not sort them.
    wire().push(kUpdateContributeLog).u16(2).str("b").u16(1).str("a").u16(2).push();
    deliver();
    EXPECT_EQ(contributionLog(), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(sentNumbers(), (std::vector<uint16_t>{kGetLogList}));
}

// Results 0 and 4 both ask for the guild info and then the contribution info, and both count for
// the task, but only 0 counts for the achievement.
TEST_F(GuildContributionTest, ContributeResults_ZeroAndFourInTheirOwnOrders) {
    guild();
    wire().reply(kDoContributeReply).u8(0).push();
    deliver();
    EXPECT_EQ(sentNumbers(), (std::vector<uint16_t>{kGetInfo, kGetContributeInfo}));
    EXPECT_TRUE(logs.contains("QZ_TaskManager::addTime type=21 amount=1"));
    EXPECT_TRUE(logs.contains("QZ_AchievementManager::addTime 132 1"));
    // Without this the achievement line logged for result 0 would still be there and the check for
    // its absence after result 4 would fail.
    logs.clear();
    wire().clearSent();
    wire().reply(kDoContributeReply).u8(4).push();
    deliver();
    EXPECT_EQ(sentNumbers(), (std::vector<uint16_t>{kGetInfo, kGetContributeInfo}));
    EXPECT_TRUE(logs.contains("QZ_TaskManager::addTime type=21 amount=1"));
    EXPECT_FALSE(logs.contains("QZ_AchievementManager::addTime"));
    for (uint8_t r : {1, 2, 3, 5, 7, 8}) wire().reply(kDoContributeReply).u8(r).push();
    deliver();
    // Prompts were not cleared, so the toasts of results 0 and 4 come first. Each key is 30000113
    // plus the result, so 4 gives 30000117 and 7 gives 30000120. Result 8 adds no line: eight
    // replies, seven toasts.
    EXPECT_EQ(prompts(),
              "toast(T30000113)\ntoast(T30000117)\ntoast(T30000114)\ntoast(T30000115)\ntoast(T30000116)\n"
              "toast(T30000118)\ntoast(T30000120)");
}

TEST_F(GuildContributionTest, EnergyGifts_SentListGiversAndTheirChains) {
    guild()->cs_family_send_role_energy(42);
    EXPECT_EQ(wire().lastSent(kSendRoleEnergy)->fields().u32(), 42u);
    // The reply holds just a result, so the manager has to remember role 42 from the request to
    // mark it as sent.
    wire().reply(kSendRoleEnergyReply).u8(1).push();
    deliver();
    EXPECT_TRUE(guild()->isMemberSendedEnergy(42));
    EXPECT_TRUE(logs.contains("QZ_TaskManager::addTime type=20 amount=1"));
    // The list reply replaces the sent list and chains the givers, then the log.
    wire().clearSent();
    wire().reply(kRoleSendEnergyListReply).u16(2).u32(7).u32(8).push();
    deliver();
    EXPECT_FALSE(guild()->isMemberSendedEnergy(42));
    EXPECT_TRUE(guild()->isMemberSendedEnergy(8));
    EXPECT_EQ(sentNumbers(), (std::vector<uint16_t>{kSendRoleEnergyList, kGetLogList}));
    // Givers: an empty name adds none; collecting drops the first of the name.
    wire().reply(kSendRoleEnergyListReply).u16(4).str("甲").str("").str("乙").str("甲").push();
    deliver();
    // Four names arrive and one is empty, leaving 甲, 乙, 甲; duplicates are kept as separate gifts.
    EXPECT_EQ(guild()->getGuildGetEnergyArray()->count(), 3u);
    guild()->cs_family_get_role_energy("甲");
    EXPECT_EQ(wire().lastSent(kGetRoleEnergy)->fields().str(), "甲");
    wire().clearSent();
    wire().reply(kGetRoleEnergyReply).u8(1).push();
    deliver();
    ASSERT_EQ(guild()->getGuildGetEnergyArray()->count(), 2u);
    // Dropping the first 甲 leaves 乙, 甲. Had the last one been dropped, 甲 would still be at index
    // 0.
    EXPECT_EQ(static_cast<QZ_GetActivityTemplete*>(guild()->getGuildGetEnergyArray()->objectAtIndex(0))->getRoleName(), "乙");
    EXPECT_EQ(sentNumbers(), (std::vector<uint16_t>{kGetLogList}));
    clearPrompts();
    for (uint8_t r : {2, 3, 4}) wire().reply(kSendRoleEnergyReply).u8(r).push();
    for (uint8_t r : {2, 3}) wire().reply(kGetRoleEnergyReply).u8(r).push();
    deliver();
    // The toasts follow the order of the replies: sending results 2 to 4 give 98 to 100, then
    // collecting results 2 and 3 give 101 and 102.
    EXPECT_EQ(prompts(), "toast(T30000098)\ntoast(T30000099)\ntoast(T30000100)\ntoast(T30000101)\ntoast(T30000102)");
}

TEST_F(GuildContributionTest, GuildLog_KeepsTheServersOrder_AndACutReplyKeepsTheList) {
    guild();
    wire().reply(kGetLogListReply).u8(0).u16(2).u32(20).str("后").u32(10).str("先").push();
    deliver();
    ASSERT_EQ(guild()->getGuildLogArray()->count(), 2u);
    EXPECT_EQ(static_cast<QZ_GuildLogTemplete*>(guild()->getGuildLogArray()->objectAtIndex(0))->getLogText(), "后");
    // Neither a reply that ends before its count nor one with result 1 touches the list, although
    // the latter carries a count of zero.
    wire().reply(kGetLogListReply).u8(0).push();  // no count
    wire().reply(kGetLogListReply).u8(1).u16(0).push();
    deliver();
    EXPECT_EQ(guild()->getGuildLogArray()->count(), 2u);
    // Once the count has been read the old list is gone: of the three announced entries only the
    // first is complete, so one remains instead of the earlier two.
    wire().reply(kGetLogListReply).u8(0).u16(3).u32(1).str("一").u32(2).push();  // the second entry is cut
    deliver();
    EXPECT_EQ(guild()->getGuildLogArray()->count(), 1u);
}

}  // namespace
}  // namespace guildtest
