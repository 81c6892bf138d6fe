// The pushes and small replies that keep the role current.
#include <gtest/gtest.h>

#include <sstream>

#include "Game/Activity/QZ_GiftMoneyManager.h"
#include "RoleFixture.h"

namespace roletest {
namespace {

// Every accessor field as "name=value;", to see that a message changed nothing.
std::string snapshot(QZ_RoleData* r) {
    std::ostringstream out;
// The field list expands to one output per field, so a field added to the list is compared without
// a change here. The cast prints 8-bit fields as numbers; streamed directly they would come out as
// characters.
#define QZ_SNAPSHOT(type, name, init) out << #name "=" << +static_cast<long long>(r->get##name()) << ";";
    QZ_ROLE_DATA_FIELDS(QZ_SNAPSHOT)
#undef QZ_SNAPSHOT
    out << r->getName() << ";" << r->getSettinglength();
    return out.str();
}

// The requests sent, heartbeats left out.
std::vector<uint16_t> sentNumbers(const testsupport::WireHarness& wire) {
    // The order of sending is kept, because the tests compare the whole list and not just its
    // contents.
    std::vector<uint16_t> out;
    for (const testsupport::WireRequest& r : wire.sent())
        if (r.number != 10013) out.push_back(r.number);
    return out;
}

using RolePushTest = RoleTest;

TEST_F(RolePushTest, EmptyBodies_ChangeNoField) {
    QZ_RoleData* r = role();
    // The values are set away from zero so that a handler which stores zeros for missing fields
    // would show up in the snapshot.
    r->setCoin(5), r->setLevel(9), r->setEnergy(3), r->setVipLevel(4), r->setChallengeGodTimes(6);
    r->setRoleAvalibleDays(2), r->setRoleIsMonthCard(true), r->setRebornNum(1), r->setCardTimes(50);
    std::string before = snapshot(r);
    // The numbers come from the role's own registration list, so a newly registered message is
    // held to the same rule: an empty body leaves the role as it was.
    for (uint16_t number : QZ_RoleData::registeredNumbers()) wire().reply(number).push();
    dispatch();
    EXPECT_EQ(snapshot(r), before);
}

TEST_F(RolePushTest, CoinsUp_CountTheDifference_CoinsDown_CountNothing) {
    QZ_RoleData* r = role();
    r->setCoin(1000);
    wire().reply(10109).u32(1500).push();
    dispatch();
    EXPECT_EQ(r->getCoin(), 1500);
    // What counts is the gain and not the new balance: 1500 - 1000 = 500, reported once.
    EXPECT_EQ(m_log.count("QZ_AchievementManager::addTime 127 500"), 1);
    // The log is emptied so that the entry for the gain above cannot be taken for one caused by
    // the loss below.
    m_log.clear();
    wire().reply(10109).u32(200).push();
    dispatch();
    EXPECT_EQ(r->getCoin(), 200);
    EXPECT_FALSE(m_log.contains("QZ_AchievementManager::addTime"));
}

TEST_F(RolePushTest, GoldReputationAndBonusGold_CountOnTheirTypes) {
    QZ_RoleData* r = role();
    wire().reply(10110).u32(10).push();
    wire().reply(10111).u32(20).push();
    wire().reply(10112).u32(30).push();
    dispatch();
    EXPECT_EQ(r->getReputation(), 10);
    EXPECT_EQ(r->getGold(), 20);
    EXPECT_EQ(r->getGoldBoune(), 30);
    EXPECT_TRUE(m_log.contains("QZ_AchievementManager::addTime 129 10"));
    // Gold and bonus gold share type 128 but are reported separately. The role starts from zero
    // here, so each gain equals the value pushed.
    EXPECT_TRUE(m_log.contains("QZ_AchievementManager::addTime 128 20"));
    EXPECT_TRUE(m_log.contains("QZ_AchievementManager::addTime 128 30"));
}

class RoleLevelPushTest : public RoleTest {
protected:
    void SetUp() override {
        RoleTest::SetUp();
        writeTable("xml/role_level_limit.xml",
                   "<root><mission level=\"12\"/><mining level=\"12\"/><rolelongboard level=\"20\"/>"
                   "<worldwar level=\"30\"/><ranking level=\"40\"/><roleexplore level=\"50\"/></root>");
        // Level 10 lies below the lowest limit in the table, 12, so each test decides for itself
        // which limit it reaches.
        role()->setLevel(10);
        // Requests sent during the set-up are dropped, which lets the tests compare the complete
        // list of what a level push causes.
        wire().clearSent();
    }
    // The second value is the maximum level that getGerAndItemMaxLv returns, 60 in these tests.
    void pushLevel(uint16_t level) {
        wire().reply(10107).u16(level).u16(60).push();
        dispatch();
    }
};

TEST_F(RoleLevelPushTest, ReachingTwoLimits_SendsBothFirstDataRequestsInOrder) {
    pushLevel(12);
    EXPECT_EQ(role()->getLevel(), 12);
    EXPECT_EQ(role()->getGerAndItemMaxLv(), 60);
    // The coin value request 10128 goes first. Two features share the limit 12, so one push asks
    // for both, in a fixed order. The gain reported is 12 - 10 = 2.
    EXPECT_EQ(sentNumbers(wire()), (std::vector<uint16_t>{10128, 13601, 13701}));
    EXPECT_TRUE(m_log.contains("QZ_AchievementManager::addTime 115 2"));
}

TEST_F(RoleLevelPushTest, OneAboveALimit_SendsOnlyTheCoinValue) {
    // A limit triggers only when the new level equals it. Going from 10 to 13 passes 12 without
    // landing on it, so no feature data is requested.
    pushLevel(13);
    EXPECT_EQ(sentNumbers(wire()), (std::vector<uint16_t>{10128}));
}

TEST_F(RoleLevelPushTest, EachLimit_AsksItsFeature) {
    // Each push lands exactly on one limit. It sends 10128 again and then the requests of that
    // feature alone; at level 30 there are two of them.
    pushLevel(20);
    pushLevel(30);
    pushLevel(40);
    pushLevel(50);
    EXPECT_EQ(sentNumbers(wire()),
              (std::vector<uint16_t>{10128, 13403, 10128, 14601, 14613, 10128, 15110, 10128, 15501}));
    EXPECT_EQ(wire().lastSent(15110)->expected, 15111);
}

TEST_F(RoleLevelPushTest, LevelDown_CountsANegativeGain_AndMissingLevelDoesNothing) {
    pushLevel(8);
    // Unlike coins, a loss of levels is reported too: 8 - 10 = -2.
    EXPECT_TRUE(m_log.contains("QZ_AchievementManager::addTime 115 -2"));
    wire().clearSent();
    // One byte cannot fill the 16-bit level, so the level stays 8 and even the coin value request
    // is left out.
    wire().reply(10107).u8(1).push();
    dispatch();
    EXPECT_EQ(role()->getLevel(), 8);
    EXPECT_TRUE(sentNumbers(wire()).empty());
}

TEST_F(RolePushTest, ChallengeGod_StoresTotalFreePaidPositionAndPrice) {
    QZ_RoleData* r = role();
    // The message carries free and paid counts but no total; the role adds them up, 3 + 2 = 5. The
    // price 200 arrives in one byte and has to be read as unsigned.
    wire().reply(12702).u16(3).u16(2).u8(4).u8(200).push();
    dispatch();
    EXPECT_EQ(r->getChallengeGodTimes(), 5);
    EXPECT_EQ(r->getChallengeFreeTimes(), 3);
    EXPECT_EQ(r->getChallengePayTimes(), 2);
    EXPECT_EQ(r->getChallengeGerPos(), 4);
    EXPECT_EQ(r->getChallengeEachPayPrice(), 200);
}

TEST_F(RolePushTest, ChallengeGodPartial_OneCountChangesNothing_TwoCountsKeepPositionAndPrice) {
    QZ_RoleData* r = role();
    r->setChallengeGodTimes(9), r->setChallengeFreeTimes(9), r->setChallengeGerPos(6), r->setChallengeEachPayPrice(7);
    // The total needs both counts, so a message with one of them stores neither. With both present
    // the total becomes 1 + 1 = 2, while position and price, which did not arrive, keep their
    // values.
    wire().reply(12702).u16(3).push();
    dispatch();
    EXPECT_EQ(r->getChallengeGodTimes(), 9);
    EXPECT_EQ(r->getChallengeFreeTimes(), 9);
    wire().reply(12702).u16(1).u16(1).push();
    dispatch();
    EXPECT_EQ(r->getChallengeGodTimes(), 2);
    EXPECT_EQ(r->getChallengeGerPos(), 6);
    EXPECT_EQ(r->getChallengeEachPayPrice(), 7);
}

TEST_F(RolePushTest, BuyTimes_LeaveEnergyPurchasesAlone) {
    QZ_RoleData* r = role();
    r->setEnergyBuyTimes(4);
    // The four counts are discovery, pvp, plunder and coins, in that order. Energy has no place in
    // this message, so its count must survive.
    wire().reply(10132).u16(1).u16(2).u16(3).u16(5).push();
    dispatch();
    EXPECT_EQ(r->getDiscoveryBuyTimes(), 1);
    EXPECT_EQ(r->getPvpBuyTimes(), 2);
    EXPECT_EQ(r->getPlunderBuyTimes(), 3);
    EXPECT_EQ(r->getCoinBuyTimes(), 5);
    EXPECT_EQ(r->getEnergyBuyTimes(), 4);
}

TEST_F(RolePushTest, CountersAndTheirNextTimes) {
    QZ_RoleData* r = role();
    // The next times differ in their last digit, so a value stored under the wrong counter would
    // fail its check. 10118 and 10119 carry a count without a time.
    wire().reply(10114).u16(120).u32(1700000001).push();
    wire().reply(10115).u8(4).u32(1700000002).push();
    wire().reply(10116).u8(5).u32(1700000003).push();
    wire().reply(10117).u8(6).u32(1700000004).push();
    wire().reply(10118).u8(7).push();
    wire().reply(10119).u8(8).push();
    wire().reply(10186).u8(250).u8(30).push();
    dispatch();
    EXPECT_EQ(r->getEnergy(), 120);
    EXPECT_EQ(r->getNextEnergyTime(), 1700000001u);
    EXPECT_EQ(r->getDiscoveryTimes(), 4);
    EXPECT_EQ(r->getNextDscvTime(), 1700000002u);
    EXPECT_EQ(r->getPVPTimes(), 5);
    EXPECT_EQ(r->getNextPvpcvTime(), 1700000003u);
    EXPECT_EQ(r->getPlunderTimes(), 6);
    EXPECT_EQ(r->getNextPlundercvTime(), 1700000004u);
    EXPECT_EQ(r->getRandomPVPTime(), 7);
    EXPECT_EQ(r->getSinglePVPTime(), 8);
    EXPECT_EQ(r->getEnergyMax(), 250);
    EXPECT_EQ(r->getDiscoveryTimesMax(), 30);
    EXPECT_TRUE(m_log.contains("discovery 4"));
}

TEST_F(RolePushTest, SmallValues_TitleFreeExploreSharesCoinValuePayListWorldLevelExpVip) {
    QZ_RoleData* r = role();
    wire().reply(10121).u8(9).push();
    wire().reply(10122).u8(2).push();
    wire().reply(10123).u8(3).push();
    wire().reply(10129).u32(25000).push();
    wire().reply(10131).u32(0x81).push();
    wire().reply(12504).u32(77).push();
    // This value does not fit in 32 bits; cut to that size it would become 0.
    wire().reply(10108).u64(1ull << 40).push();
    wire().reply(10113).u8(6).push();
    dispatch();
    EXPECT_EQ(r->getTitle(), 9);
    EXPECT_EQ(r->getEnCounterFreeNum(), 2);
    EXPECT_EQ(r->getWeiboCount(), 3);
    EXPECT_EQ(r->getBuyConinValue(), 25000u);
    EXPECT_EQ(r->getPayInfoId(), 0x81u);
    EXPECT_EQ(r->getWorldLevel(), 77u);
    EXPECT_EQ(r->getEXP(), 1ull << 40);
    EXPECT_EQ(r->getVipLevel(), 6);
    EXPECT_EQ(wire().sentCount(12701), 1u);
}

TEST_F(RolePushTest, PushSetting_OnlyValueOneMeansOn) {
    QZ_RoleData* r = role();
    // The mute starts switched on, so the first message, with value 2, has to switch it off to
    // pass.
    r->setisPushNightMute(true);
    wire().reply(10151).u8(1).u8(2).u16(2).push();
    wire().reply(10151).u8(1).u8(1).u16(1).push();
    dispatch();
    EXPECT_FALSE(r->getisPushNightMute());
    EXPECT_TRUE(r->getisPvpPushopen());
    // The value 1 would mean on, but the leading 0 makes the role disregard the message.
    wire().reply(10151).u8(0).u8(2).u16(1).push();
    wire().reply(10151).u8(1).u8(2).push();  // no value
    dispatch();
    EXPECT_FALSE(r->getisPushNightMute());
}

TEST_F(RolePushTest, CardTimes_AreNinetyNineMinusWhatWasDone) {
    QZ_RoleData* r = role();
    wire().reply(11123).u8(3).u8(0).push();
    dispatch();
    // 99 - 3 = 96 draws are left, and with nothing done the second count is the full 99.
    EXPECT_EQ(r->getCardTimes(), 96);
    EXPECT_EQ(r->getRefreshTimes(), 99);
    EXPECT_TRUE(m_log.contains("已经抽卡的次数3"));
}

TEST_F(RolePushTest, InviteInfo_EmptyOrMissingNameIsABlank) {
    QZ_RoleData* r = role();
    wire().reply(11802).u8(1).u8(1).u16(4).str("").u16(2).push();
    dispatch();
    EXPECT_TRUE(r->getisBindWeibo());
    EXPECT_TRUE(r->getisInputInviteCode());
    EXPECT_EQ(r->getInvireNum(), 4);
    // An empty name is replaced by a single space, so getInviterText returns " " and not "".
    EXPECT_STREQ(r->getInviterText(), " ");
    EXPECT_EQ(r->getGetFirstPayRewardNum(), 2);
    wire().reply(11802).u8(0).u8(0).u16(5).str("孙权").push();
    dispatch();
    EXPECT_STREQ(r->getInviterText(), "孙权");
    EXPECT_EQ(r->getGetFirstPayRewardNum(), 2);
    // The body ends after the first byte. The name falls back to the blank, while the invite count
    // keeps the 5 from the message before.
    wire().reply(11802).u8(0).push();
    dispatch();
    EXPECT_STREQ(r->getInviterText(), " ");
    EXPECT_EQ(r->getInvireNum(), 5);
}

TEST_F(RolePushTest, Settings_KeepNineCodesAndCountWhatCame) {
    QZ_RoleData* r = role();
    wire().reply(10125).u16(3).u8(7).u8(8).u8(9).push();
    dispatch();
    ASSERT_EQ(r->getSettinglength(), 3);
    EXPECT_EQ(r->getSettings()[2], 9);
    // Twelve codes are announced and sent, but the role keeps the first nine. Index 8 is therefore
    // the last slot and holds 9.
    testsupport::WireFrame many = wire().reply(10125).u16(12);
    for (int i = 1; i <= 12; ++i) many.u8(static_cast<uint8_t>(i));
    many.push();
    dispatch();
    ASSERT_EQ(r->getSettinglength(), QZ_RoleData::kSettingsCapacity);
    EXPECT_EQ(r->getSettings()[8], 9);
    // Five codes are announced and two arrive, so the length follows what was read. Index 2
    // becomes 0, which shows that codes from the previous message are not left behind.
    wire().reply(10125).u16(5).u8(1).u8(2).push();  // cut
    dispatch();
    EXPECT_EQ(r->getSettinglength(), 2);
    EXPECT_EQ(r->getSettings()[2], 0);
}

TEST_F(RolePushTest, MonthCard_ReadsTheFifteenByteLayout_FlagsFromTheirOwnBytes) {
    QZ_RoleData* r = role();
    // The role reads 4 + 4 * 2 + 3 = 15 bytes, and what follows them must not disturb it. The
    // three flags have different values so that a shifted read would show.
    wire().reply(13302).u32(20000).u16(5).u16(6).u16(7).u16(8).u8(3).u8(0).u8(2)
        .u32(1).u32(2).u32(3).u32(4).u32(5).u16(0).u16(0)  // reward blocks the month-card page reads
        .push();
    dispatch();
    EXPECT_EQ(r->getRoleAvalibleSecond(), 20000u);
    EXPECT_EQ(r->getRoleAvalibleDays(), 5);
    EXPECT_EQ(r->getRolePayGod(), 6);
    EXPECT_EQ(r->getRoleBuyRewardPrice(), 7);
    EXPECT_EQ(r->getRoleBuyNeedGod(), 8);
    EXPECT_EQ(r->getRoleIsGetGift(), 3);
    EXPECT_EQ(r->getRoleIsBuyReward(), 0);
    EXPECT_EQ(r->getRoleIsHronPass(), 2);
    EXPECT_TRUE(r->getRoleIsMonthCard());
    // This body ends after the days. The month card is switched off by the zeros, while the gift
    // flag, which did not arrive, keeps its 3.
    wire().reply(13302).u32(0).u16(0).push();
    dispatch();
    EXPECT_FALSE(r->getRoleIsMonthCard());
    EXPECT_EQ(r->getRoleIsGetGift(), 3);
}

TEST_F(RolePushTest, Rebirth_StoresTheCountOrShowsTheRefusal) {
    QZ_RoleData* r = role();
    // Result 1 stores the count without a prompt. Of the two other results just one leads to a
    // toast, and neither changes the count.
    wire().reply(16602).u8(1).u8(3).push();
    wire().reply(16602).u8(3).push();
    wire().reply(16602).u8(9).push();
    dispatch();
    EXPECT_EQ(r->getRebornNum(), 3);
    EXPECT_EQ(prompts(), "toast(60000237)");
}

TEST_F(RolePushTest, ExploreFreeRefusals_AreToasts) {
    role();
    wire().reply(10531).u8(1).push();
    wire().reply(10531).u8(2).push();
    wire().reply(10531).u8(3).push();
    dispatch();
    EXPECT_EQ(prompts(), "toast(30000474)\ntoast(30000475)");
}

TEST_F(RolePushTest, RebateChanged_AsksTheOpenRebateActivity) {
    role();
    wire().reply(11958).push();
    dispatch();
    EXPECT_EQ(wire().sentCount(11951), 0u);
    // The same push is ignored while the activity is not open. Status 1 opens it, and the next
    // push then sends one request.
    QZ_GiftMoneyManager::getInstance()->setStatus(1);
    wire().reply(11958).push();
    dispatch();
    EXPECT_EQ(wire().sentCount(11951), 1u);
}

TEST_F(RolePushTest, CompressedPush_IsReadLikeAPlainOne) {
    // The message is queued before the role is asked for, and it is handled at dispatch(), when
    // the role exists.
    wire().reply(10109).u32(42).compressed().push();
    role();
    dispatch();
    EXPECT_EQ(role()->getCoin(), 42);
}

}  // namespace
}  // namespace roletest
