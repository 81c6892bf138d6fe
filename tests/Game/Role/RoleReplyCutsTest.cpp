// The role's replies cut at every byte of their fields: what was read is stored, what was not
// keeps its value, and a field cut in its middle hands its bytes to no later field.
#include <gtest/gtest.h>

#include "RoleFixture.h"
#include "support/ReplyCuts.h"

namespace roletest {
namespace {

using testsupport::CutField;
using testsupport::put;
using testsupport::show;

// Looks the role up at each call, so the closures inside the fields work on the instance that
// exists when they run and not on a pointer taken while the list was built.
QZ_RoleData* theRole() { return QZ_RoleData::getInstance(); }

// A number field read into the role through its accessors.
template <class Wire, class Value, class Arg>
CutField num(const char* name, Wire now, Wire old, Value (QZ_RoleData::*get)() const, void (QZ_RoleData::*set)(Arg)) {
    // Wire is spelled out at each call because it fixes how the number is written into the body.
    // Left to deduction, 1001 would become an int, and a pair such as 1700000100u and 1 would not
    // deduce at all. Value and Arg do come from the accessors, so their types may differ from the
    // wire's.
    return testsupport::accessor(name, now, old, theRole, get, set);
}

// A text field of the role.
CutField text(const char* name, const std::string& now, const std::string& old, const char* (QZ_RoleData::*get)() const,
              void (QZ_RoleData::*set)(const char*)) {
    // The closures capture the strings by value, since they run long after the arguments of this
    // call are gone. Both expected values and the value read back go through show, so all three
    // have the same form when they are compared.
    return CutField{name,
                    [now](testsupport::WireFrame& f) { f.str(now); },
                    [old, set] { (theRole()->*set)(old.c_str()); },
                    [get] { return show((theRole()->*get)()); },
                    show(old),
                    show(now)};
}

// A field the role reads and drops.
template <class Wire>
CutField unused(const char* name, Wire now) {
    // Such a field has nothing to restore or read back, yet its bytes must be in the body: without
    // them the fields listed after it would be read from the wrong place.
    return testsupport::passive(name, [now](testsupport::WireFrame& f) { put(f, now); });
}

using R = QZ_RoleData;

// Adds to the role's fixture the step from a list of fields to a case that checkReplyCuts can run.
class RoleReplyCutsTest : public RoleTest {
protected:
    // The returned case holds this fixture's address in its deliver closure, so it must not
    // outlive the test that built it. The reply number doubles as the case's name, 10102 becoming
    // "10102".
    testsupport::ReplyCutCase reply(uint16_t number, std::vector<CutField> fields) {
        testsupport::ReplyCutCase c;
        c.name = std::to_string(number);
        c.fields = std::move(fields);
        // Takes the body as bytes that may already be cut and sends them as they are. The dispatch
        // belongs to the closure: the role has handled the reply when deliver returns, so the
        // fields can be read straight away.
        c.deliver = [this, number](const std::vector<uint8_t>& body) {
            wire().reply(number).raw(body).push();
            dispatch();
        };
        return c;
    }
};

// The list is in wire order and must follow the order in which the role reads the record, as a
// swapped pair would shift the bytes of both. Each old value differs from its new one, otherwise a
// kept field could not be told from a stored one.
TEST_F(RoleReplyCutsTest, RoleRecordKeepsEveryFieldItHadNotRead) {
    role();
    // Some values are chosen for their size: the experience 123456789012 does not fit in 32 bits,
    // so reading four of its eight bytes would show. The name uses characters of several bytes, so
    // a cut can also fall inside a character.
    testsupport::ReplyCutCase c = reply(
        10102, {num<uint32_t>("uid", 1001, 5, &R::getUID, &R::setUID),
                text("name", "曹操", "old", &R::getName, &R::setName),
                num<uint8_t>("sex", 1, 2, &R::getSex, &R::setSex),
                text("description", "desc", "was", &R::getDescription, &R::setDescription),
                num<uint32_t>("clan", 7, 70, &R::getClan, &R::setClan),
                num<uint16_t>("level", 30, 3, &R::getLevel, &R::setLevel),
                num<uint64_t>("exp", 123456789012ull, 9, &R::getEXP, &R::setEXP),
                num<uint32_t>("coin", 5000, 111, &R::getCoin, &R::setCoin),
                num<uint32_t>("reputation", 600, 60, &R::getReputation, &R::setReputation),
                num<uint32_t>("gold", 700, 70, &R::getGold, &R::setGold),
                num<uint32_t>("bonus gold", 80, 8, &R::getGoldBoune, &R::setGoldBoune),
                num<uint32_t>("spend points", 90, 9, &R::getGoldUsed, &R::setGoldUsed),
                num<uint8_t>("vip", 3, 4, &R::getVipLevel, &R::setVipLevel),
                num<uint32_t>("gold paid", 1000, 10, &R::getGoldPay, &R::setGoldPay),
                num<uint16_t>("energy", 150, 15, &R::getEnergy, &R::setEnergy),
                num<uint16_t>("energy purchases", 2, 20, &R::getEnergyBuyTimes, &R::setEnergyBuyTimes),
                num<uint32_t>("next energy", 1700000100u, 1, &R::getNextEnergyTime, &R::setNextEnergyTime),
                num<uint8_t>("discovery", 9, 90, &R::getDiscoveryTimes, &R::setDiscoveryTimes),
                num<uint32_t>("next discovery", 1700000200u, 2, &R::getNextDscvTime, &R::setNextDscvTime),
                num<uint8_t>("pvp", 11, 110, &R::getPVPTimes, &R::setPVPTimes),
                num<uint8_t>("plunder", 12, 120, &R::getPlunderTimes, &R::setPlunderTimes),
                num<uint8_t>("random pvp", 13, 130, &R::getRandomPVPTime, &R::setRandomPVPTime),
                num<uint8_t>("single pvp", 14, 140, &R::getSinglePVPTime, &R::setSinglePVPTime),
                num<uint8_t>("title", 5, 50, &R::getTitle, &R::setTitle),
                num<uint8_t>("encounter free", 2, 21, &R::getEnCounterFreeNum, &R::setEnCounterFreeNum),
                num<uint8_t>("pvp push", 1, 0, &R::getisPvpPushopen, &R::setisPvpPushopen),
                num<uint8_t>("night mute", 1, 0, &R::getisPushNightMute, &R::setisPushNightMute),
                num<uint16_t>("discovery purchases", 3, 31, &R::getDiscoveryBuyTimes, &R::setDiscoveryBuyTimes),
                num<uint16_t>("pvp purchases", 4, 41, &R::getPvpBuyTimes, &R::setPvpBuyTimes),
                num<uint16_t>("plunder purchases", 5, 51, &R::getPlunderBuyTimes, &R::setPlunderBuyTimes),
                num<uint16_t>("coin purchases", 6, 61, &R::getCoinBuyTimes, &R::setCoinBuyTimes),
                num<uint8_t>("weibo", 7, 71, &R::getWeiboCount, &R::setWeiboCount),
                num<uint32_t>("next pvp", 1700000300u, 3, &R::getNextPvpcvTime, &R::setNextPvpcvTime),
                num<uint32_t>("next plunder", 1700000400u, 4, &R::getNextPlundercvTime, &R::setNextPlundercvTime),
                num<uint16_t>("challenge god", 20, 200, &R::getChallengeGodTimes, &R::setChallengeGodTimes),
                num<uint16_t>("paid challenges", 8, 80, &R::getChallengePayTimes, &R::setChallengePayTimes),
                num<uint32_t>("wechat share", 1700000500u, 5, &R::getLastWeiXinShareSec, &R::setLastWeiXinShareSec),
                num<uint32_t>("pay list", 0x15, 77, &R::getPayInfoId, &R::setPayInfoId),
                unused<uint32_t>("field 39", 99), unused<uint32_t>("field 40", 98),
                text("phone", "13800000000", "old phone", &R::getPhoneNumber, &R::setPhoneNumber),
                num<uint8_t>("rebirths", 2, 1, &R::getRebornNum, &R::setRebornNum),
                num<uint16_t>("highest level", 90, 50, &R::getGerAndItemMaxLv, &R::setGerAndItemMaxLv)});
    // An empty text means that no cut went wrong; comparing with it makes a failing run print what
    // the check reported.
    EXPECT_EQ(testsupport::checkReplyCuts(c), "");
}

// The experience cut after five of its eight bytes: neither the coins nor the VIP level after it
// take those bytes (they would read 287454020 and 85).
TEST_F(RoleReplyCutsTest, ExperienceCutInItsMiddle_LeavesCoinsAndVipAsTheyWere) {
    // Experience, coins and VIP level start at 9, 111 and 4, none of them zero, so a field that
    // was cleared fails the test just as one that took foreign bytes does.
    QZ_RoleData* r = role();
    r->setEXP(9);
    r->setCoin(111);
    r->setVipLevel(4);
    // The six fields up to the level are whole, then five bytes stand where the experience needs
    // eight. A reader that went on would take 0x11223344 as the coins, find one byte too few for
    // the four-byte fields after them, and hand the last 0x55 to the one-byte VIP level.
    wire().reply(10102).u32(1).str("n").u8(1).str("d").u32(2).u16(3).raw({0x11, 0x22, 0x33, 0x44, 0x55}).push();
    dispatch();
    // The level is the last whole field before the cut; its new value proves that the reply was
    // handled and not dropped altogether.
    EXPECT_EQ(r->getLevel(), 3);
    EXPECT_EQ(r->getEXP(), 9u);
    EXPECT_EQ(r->getCoin(), 111);
    EXPECT_EQ(r->getVipLevel(), 4);
}

// The same check for the shorter replies, each with its fields in wire order.
TEST_F(RoleReplyCutsTest, SmallRepliesKeepWhatTheyDidNotCarry) {
    role();
    // In 10186, for example, an empty body leaves 100 and 20, one byte gives 120 and 20, and two
    // bytes give 120 and 30. In 10114, a cut after four of the six bytes stores the energy 150 and
    // leaves the next energy time at 1, because only two of its four bytes came.
    std::vector<testsupport::ReplyCutCase> cases = {
        reply(10114, {num<uint16_t>("energy", 150, 15, &R::getEnergy, &R::setEnergy),
                      num<uint32_t>("next energy", 1700000100u, 1, &R::getNextEnergyTime, &R::setNextEnergyTime)}),
        reply(10132, {num<uint16_t>("discovery purchases", 3, 31, &R::getDiscoveryBuyTimes, &R::setDiscoveryBuyTimes),
                      num<uint16_t>("pvp purchases", 4, 41, &R::getPvpBuyTimes, &R::setPvpBuyTimes),
                      num<uint16_t>("plunder purchases", 5, 51, &R::getPlunderBuyTimes, &R::setPlunderBuyTimes),
                      num<uint16_t>("coin purchases", 6, 61, &R::getCoinBuyTimes, &R::setCoinBuyTimes)}),
        reply(13302, {num<uint32_t>("seconds", 86400, 7, &R::getRoleAvalibleSecond, &R::setRoleAvalibleSecond),
                      num<uint16_t>("days", 30, 3, &R::getRoleAvalibleDays, &R::setRoleAvalibleDays),
                      num<uint16_t>("gold value", 300, 30, &R::getRolePayGod, &R::setRolePayGod),
                      num<uint16_t>("reward price", 50, 5, &R::getRoleBuyRewardPrice, &R::setRoleBuyRewardPrice),
                      num<uint16_t>("gold needed", 25, 2, &R::getRoleBuyNeedGod, &R::setRoleBuyNeedGod),
                      num<uint8_t>("gift", 1, 0, &R::getRoleIsGetGift, &R::setRoleIsGetGift),
                      num<uint8_t>("reward bought", 1, 0, &R::getRoleIsBuyReward, &R::setRoleIsBuyReward),
                      num<uint8_t>("pass", 2, 0, &R::getRoleIsHronPass, &R::setRoleIsHronPass)}),
        // The inviter reads a single blank when the reply does not carry one.
        reply(11802, {num<uint8_t>("weibo bound", 1, 0, &R::getisBindWeibo, &R::setisBindWeibo),
                      num<uint8_t>("code entered", 1, 0, &R::getisInputInviteCode, &R::setisInputInviteCode),
                      num<uint16_t>("invited", 12, 1, &R::getInvireNum, &R::setInvireNum),
                      text("inviter", "孙权", " ", &R::getInviterText, &R::setInviterText),
                      num<uint16_t>("first pay rewards", 3, 9, &R::getGetFirstPayRewardNum,
                                    &R::setGetFirstPayRewardNum)}),
        reply(10186, {num<uint8_t>("energy max", 120, 100, &R::getEnergyMax, &R::setEnergyMax),
                      num<uint8_t>("discovery max", 30, 20, &R::getDiscoveryTimesMax, &R::setDiscoveryTimesMax)}),
    };
    // EXPECT lets the loop go on after a failure, so one run reports on all the replies.
    for (const testsupport::ReplyCutCase& c : cases) EXPECT_EQ(testsupport::checkReplyCuts(c), "");
}

}  // namespace
}  // namespace roletest
