// The city battle manager: its registrations, the city table, the replies it stores and the texts
// it shows, its requests' fields and the duel replay it plays.
#include <gtest/gtest.h>

#include "CityBattleFixture.h"
#include "Common/SerBuffer.h"
#include "Common/ReplyReader.h"
#include "Game/CityWar/CB_CityDetail.h"
#include "Game/CityWar/CB_CityInfo.h"
#include "Game/CityWar/CB_FightInfomation.h"
#include "Game/CityWar/CB_FighterInfo.h"
#include "Game/CityWar/CB_Replay.h"
#include "Game/CityWar/CB_RoleInfo.h"
#include "Game/CityWar/CityBattleLists.h"
#include "Game/Fight/FightRecord.h"
#include "Game/Fight/QZ_SceneGame.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "support/FightRecordBuilder.h"

namespace citytest {
namespace {

using CityBattleLists::at;

// Replies go in through the wire and their effects are read from the manager, the prompt log, the
// sent requests or the running scene. The record classes at the end are fed from a buffer
// directly, without the manager.
class CityBattleDataTest : public CityBattleTest {
protected:
    // The body is sent exactly as given, so a test can cut a reply short at a chosen byte. An
    // empty body gives a reply without even a result.
    void reply(uint16_t number, const std::vector<uint8_t>& body) {
        wire().reply(number).raw(body).push();
        step();
    }
    // A small complete fight: two fighters, one action and a result. It has no leading result
    // byte, so the 15232 tests write that byte themselves before appending this body.
    static std::vector<uint8_t> fightBody() {
        testsupport::FightRecordBuilder b;
        b.fighter(1, 1001, 1, 100, 100).fighter(2, 1002, -1, 100, 100).action(1, 2, {-1}, 0, -100).result(1);
        return b.body();
    }
    // Returns null when no scene is running or when no fight scene is found in the tree, which
    // lets a test assert that nothing was played.
    static QZ_SceneGame* fightScene() {
        engine::Node* n = engine::Director::getInstance()->getRunningScene();
        return n ? findIn(n) : nullptr;
    }
    // Searches depth first and tests a node before its children, so the fight scene is found
    // whether it is the running scene itself or nested in it. A node may have no child array at
    // all, hence the check before the loop.
    static QZ_SceneGame* findIn(engine::Node* n) {
        if (auto* g = dynamic_cast<QZ_SceneGame*>(n)) return g;
        if (n->getChildren())
            for (engine::Ref* o : *n->getChildren())
                if (QZ_SceneGame* g = findIn(static_cast<engine::Node*>(o))) return g;
        return nullptr;
    }
    // The fields of a frame in a buffer, as a handler reads them.
    static void fill(SerBuffer& b, const testsupport::WireFrame& f) {
        std::vector<uint8_t> bytes = f.bytes();
        // The first five bytes of a frame come before its fields and are left out, so the record
        // class meets the first written field at once. The frame number is among the bytes
        // skipped, which is why the tests can use any number there.
        b.Write(bytes.data() + 5, static_cast<uint32_t>(bytes.size() - 5));
        b.SetReadPos(2);  // past Write's own length field
    }
    // Only the uid and the two names are set. These are the values the replay tests follow into
    // the request and the fight scene.
    static CB_Replay* duel(uint64_t id, const std::string& attacker, const std::string& defender) {
        CB_Replay* r = CB_Replay::create();
        r->setRecordUID(id);
        r->setAttackName(attacker);
        r->setDefenceName(defender);
        return r;
    }
};

TEST_F(CityBattleDataTest, RegistersItsFifteenNumbersWhenMadeAndStartsAtLevel42) {
    // The whole vector is compared, so a missing, extra or reordered number fails. 15234 is
    // special: it is registered here as a reply and is also the number of the ranking request.
    EXPECT_EQ(data()->getReplyNumbers(),
              (std::vector<uint16_t>{15206, 15212, 15214, 15216, 15218, 15220, 15222, 15224, 15226, 15228, 15232,
                                     15233, 15234, 15238, 15244}));
    EXPECT_EQ(data()->getCityBattleLevel(), 42u);
    EXPECT_EQ(data()->getCurrentReplay(), nullptr);
}

TEST_F(CityBattleDataTest, CityTableKeepsTheFirstRowOfAnIdButListsItTwice) {
    // The rows cover a missing arround2, an unrelated attribute, attributes in another order, a
    // repeated id, a foreign element name and id 0.
    cityTable(
        "<city type=\"10001\" name=\"Luoyang\" buffatk=\"5\" bufflife=\"8\" arround1=\"10002\" other=\"x\" "
        "arround3=\"10003\"/>"
        "<city name=\"Xuchang\" type=\"10002\" bufflife=\"3\"/>"
        "<city type=\"10001\" name=\"Again\" buffatk=\"9\"/>"
        "<town type=\"10004\" name=\"Skipped\"/>"
        "<city type=\"0\" name=\"Zero\"/>");
    // The id list takes every city row in file order, including the repeat and the 0. The town
    // element is not read.
    EXPECT_EQ(data()->getCityIDList(), (std::vector<uint32_t>{10001, 10002, 10001, 0}));
    CB_BuffInfo* luoyang = data()->getCityInfoByID(10001);
    ASSERT_NE(luoyang, nullptr);
    EXPECT_EQ(luoyang->getName(), "Luoyang");
    // The gap at arround2 does not end the list: arround3 is still collected, right after
    // arround1.
    EXPECT_EQ(luoyang->getArround(), (std::vector<uint32_t>{10002, 10003}));
    EXPECT_TRUE(luoyang->isArround(10003));
    EXPECT_FALSE(luoyang->isArround(10001)) << "no city is its own neighbour";
    // The later row for 10001 has buffatk 9, so 5 shows that the first row is kept.
    EXPECT_FLOAT_EQ(data()->getAttackByBuffLevel(10001), 5.0f);
    EXPECT_FLOAT_EQ(data()->getDefenceByBuffLevel(10001), 8.0f);
    EXPECT_FLOAT_EQ(data()->getDefenceByBuffLevel(10002), 3.0f) << "attributes are read by name";
    // An unknown id gives 0 instead of failing, so callers cannot tell it from a city without a
    // bonus.
    EXPECT_FLOAT_EQ(data()->getAttackByBuffLevel(10009), 0.0f);
    EXPECT_EQ(data()->getCityNameByLevel(10001), "Luoyang");
    EXPECT_EQ(data()->getCityNameByLevel(0), "") << "the name table keeps ids above 0 only";
    EXPECT_EQ(data()->getCityNameByLevel(10004), "");
    EXPECT_TRUE(m_log.contains("m_pNameList : id 10002 , name Xuchang "));
    EXPECT_TRUE(m_log.contains("initBuffInfo"));
    EXPECT_TRUE(m_log.contains("initNameInfo"));
}

TEST_F(CityBattleDataTest, AMissingCityTableLeavesBothTablesEmpty) {
    // The fixture made the manager without writing a table, so these calls run on one whose table
    // could not be read.
    EXPECT_TRUE(data()->getCityIDList().empty());
    EXPECT_EQ(data()->getCityInfoByID(10001), nullptr);
    EXPECT_EQ(data()->getCityNameByLevel(10001), "");
}

TEST_F(CityBattleDataTest, CityInfoStoresTheGuildPhaseAndCitiesInOrder) {
    // City 10002 is sent before 10001 on purpose: the list must keep the wire order and not sort
    // by id. The rice of 5000 comes from the helper.
    cityInfo(77, 1, kNow + 600, {{10002, 77, "Wei", 300, 2, true, 4}, city(10001)});
    EXPECT_EQ(data()->getGuildName(), "Wei");
    EXPECT_EQ(data()->getGuildID(), 77u);
    EXPECT_EQ(data()->getGuildRice(), 5000u);
    EXPECT_EQ(data()->getActivityState(), 1);
    EXPECT_EQ(data()->getRemainTime(), kNow + 600);
    ASSERT_EQ(data()->getCityList()->count(), 2u);
    CB_CityInfo* first = at<CB_CityInfo>(data()->getCityList(), 0);
    EXPECT_EQ(first->getCityID(), 10002u);
    EXPECT_EQ(first->getOwnerGuildName(), "Wei");
    EXPECT_EQ(first->getMaxAucttionPrice(), 300u);
    EXPECT_EQ(first->getServerID(), 2u);
    EXPECT_TRUE(first->getIsFighting());
    EXPECT_EQ(first->getDefenceNum(), 4u);
    EXPECT_EQ(prompts(), "") << "the PvP menu shows the city info's texts";
}

TEST_F(CityBattleDataTest, CityInfoFailureAloneEmptiesTheListAndKeepsThePhase) {
    cityInfo(77, 2, kNow, {city(10001)});
    // The body is only a failure result. The city list is emptied, but the phase 2 and guild 77 of
    // the earlier reply must survive.
    reply(15206, {1});
    EXPECT_EQ(data()->getCityList()->count(), 0u);
    EXPECT_EQ(data()->getActivityState(), 2);
    EXPECT_EQ(data()->getGuildID(), 77u);
    reply(15206, {});
    EXPECT_EQ(data()->getActivityState(), 2) << "no result byte: nothing happens";
}

TEST_F(CityBattleDataTest, CityInfoDropsACityCutShort) {
    testsupport::WireFrame f = wire().reply(15206);
    // The count promises two cities, but the second stops after its owner id. The complete first
    // city is kept and the partial one is not added. The fields before the list, such as phase 3,
    // are stored all the same.
    f.u8(0).str("Wei").u32(5).u32(6).u8(3).u32(kNow).u16(2);
    writeCity(f, city(10001));
    f.u32(10002).u32(0);  // the second city ends here
    f.push();
    step();
    ASSERT_EQ(data()->getCityList()->count(), 1u);
    EXPECT_EQ(at<CB_CityInfo>(data()->getCityList(), 0)->getCityID(), 10001u);
    EXPECT_EQ(data()->getActivityState(), 3);
}

TEST_F(CityBattleDataTest, PhasePushAsksForTheCityInfoAgain) {
    // The push carries no data, so the manager has to send 15205 to learn the new phase.
    reply(15233, {});
    EXPECT_EQ(sentNumbers(), (std::vector<uint16_t>{15205}));
}

// --- bids

TEST_F(CityBattleDataTest, BidForAnUnknownCityIsLoggedAndIgnoredEvenOnSuccess) {
    cityInfo(77, 1, kNow, {city(10001)});
    // Requests and prompts from the set-up reply are cleared, so what is found below comes from
    // the bid replies alone.
    wire().clearSent();
    clearPrompts();
    // City 10003 is not in the stored list. Even with result 0 the reply only leaves a log line
    // and takes down the message on screen. It must not ask for the city info.
    wire().reply(15212).u8(0).u32(10003).u8(0).push();
    step();
    EXPECT_TRUE(sentNumbers().empty());
    EXPECT_TRUE(m_log.contains("QZ_CityBattleData get SC_FAMILY_CITY_AUCTION from other city(10003)"));
    EXPECT_EQ(prompts(), "removeALLMessage");
    // The counterpart with a listed city: the same success result now triggers one 15205.
    wire().reply(15212).u8(0).u32(10001).u8(0).push();
    step();
    EXPECT_EQ(sentNumbers(), (std::vector<uint16_t>{15205}));
}

TEST_F(CityBattleDataTest, BidFailuresShowTheirTexts) {
    cityInfo(77, 1, kNow, {city(10001)});
    // The text for a result sits at index result - 1, so result 8 takes texts[7], which is
    // 30000854. The closing null stands for result 11, which has no text.
    const char* texts[] = {"30000794", "30000795", "30000796", "30000797", "30000798",
                           "30000799", "30000800", "30000854", "30000865", "30000868", nullptr};
    for (uint8_t result = 1; result <= 11; ++result) {
        clearPrompts();
        wire().clearSent();
        wire().reply(15212).u8(0).u32(10001).u8(result).push();
        step();
        // The message on screen is removed first, also when no toast follows. A failed bid never
        // asks for the city info.
        std::string expected = "removeALLMessage";
        if (texts[result - 1]) expected += std::string("\ntoast(") + texts[result - 1] + ")";
        EXPECT_EQ(prompts(), expected) << int(result);
        EXPECT_TRUE(sentNumbers().empty());
    }
}

// --- the city-and-result replies

struct FailureCase {
    // The reply's number on the wire.
    uint16_t number;
    std::vector<uint8_t> lead;  // the bytes before the result
    uint8_t result;
    // The complete prompt log expected afterwards. An empty string means that nothing may be
    // shown.
    const char* prompt;
};

// Adds the parameter to the fixture, so each row of the table below runs as its own test with a
// fresh manager.
class CityBattleFailures : public CityBattleDataTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(CityBattleFailures, ShowTheTextOfTheirResult) {
    // Nothing follows the result in these bodies, so a failure text must not depend on later
    // fields.
    std::vector<uint8_t> body = GetParam().lead;
    body.push_back(GetParam().result);
    reply(GetParam().number, body);
    EXPECT_EQ(prompts(), GetParam().prompt);
}

// City id 10001 in big-endian order: 0x27 * 256 + 0x11 = 9984 + 17 = 10001.
const std::vector<uint8_t> kCity = {0, 0, 0x27, 0x11};
// The city followed by a second 32-bit field of 1, as 15222 and 15224 have before their result.
const std::vector<uint8_t> kCityAndU32 = {0, 0, 0x27, 0x11, 0, 0, 0, 1};
// The city followed by a single byte of 1, which 15228 has before its result.
const std::vector<uint8_t> kCityAndU8 = {0, 0, 0x27, 0x11, 1};

// Rows with an empty prompt mark results that must stay silent, for example 3 for 15214 or 0 for
// 15234. An empty lead means that the result is the first byte, as in 15244 and 15232.
INSTANTIATE_TEST_SUITE_P(
    Replies, CityBattleFailures,
    ::testing::Values(FailureCase{15214, kCity, 1, "toast(30000801)"}, FailureCase{15214, kCity, 2, "toast(30000856)"},
                      FailureCase{15214, kCity, 3, ""}, FailureCase{15216, kCity, 1, "toast(30000803)"},
                      FailureCase{15216, kCity, 2, "toast(30000856)"}, FailureCase{15218, kCity, 1, "toast(30000803)"},
                      FailureCase{15218, kCity, 2, ""}, FailureCase{15220, kCity, 2, "toast(30000855)"},
                      FailureCase{15220, kCity, 3, "toast(30000856)"}, FailureCase{15222, kCityAndU32, 1, "toast(30000804)"},
                      FailureCase{15222, kCityAndU32, 6, "toast(30000851)"}, FailureCase{15222, kCityAndU32, 7, ""},
                      FailureCase{15224, kCityAndU32, 5, "toast(30000813)"}, FailureCase{15226, kCity, 4, "toast(30000817)"},
                      FailureCase{15228, kCityAndU8, 4, "toast(30000821)"}, FailureCase{15228, kCityAndU8, 5, "toast(70000200)"},
                      FailureCase{15234, kCity, 4, "toast(30000826)"}, FailureCase{15234, kCity, 0, ""},
                      FailureCase{15238, kCity, 2, "toast(30000858)"}, FailureCase{15244, {}, 1, "toast(70000139)"},
                      FailureCase{15244, {}, 4, "toast(70000142)"}, FailureCase{15232, {}, 2, "toast(30000822)"},
                      FailureCase{15232, {}, 3, ""}));

TEST_F(CityBattleDataTest, RepliesWithoutTheirResultDoNothing) {
    // Four bytes hold only the city. For most of these numbers the result is the next byte. For
    // 15222, 15224 and 15228 the body ends even earlier, in front of their second field.
    for (uint16_t number : {15214, 15216, 15220, 15222, 15224, 15226, 15228, 15234, 15238}) reply(number, kCity);
    // These two begin with the result, so only an empty body leaves it out.
    reply(15244, {});
    reply(15232, {});
    EXPECT_EQ(prompts(), "");
}

TEST_F(CityBattleDataTest, HiringRefillsTheGuardListAndShowsDone) {
    testsupport::WireFrame f = wire().reply(15222);
    // City, a second field, result 0 and two guards. Each guard record starts with its type byte
    // and ends with its level, so Guan has type 1 and level 40.
    f.u32(10001).u32(9).u8(0).u16(2);
    f.u8(1).u32(501).str("Guan").u32(900).u8(1).u8(2).u32(40);
    f.u8(0).u32(502).str("Zhang").u32(800).u8(0).u8(3).u32(41);
    f.push();
    step();
    ASSERT_EQ(data()->getGuardList()->count(), 2u);
    CB_FighterInfo* guan = at<CB_FighterInfo>(data()->getGuardList(), 0);
    EXPECT_EQ(guan->getDefineType(), 1);
    EXPECT_EQ(guan->getName(), "Guan");
    EXPECT_EQ(guan->getLevel(), 40u);
    EXPECT_EQ(prompts(), "toast(30000846)");
    // A second success with a count of 0 must leave an empty list, which shows that the reply
    // replaces the guards and does not append to them.
    wire().reply(15222).u32(10001).u32(9).u8(0).u16(0).push();
    step();
    EXPECT_EQ(data()->getGuardList()->count(), 0u);
}

TEST_F(CityBattleDataTest, DonationOfKindOneStoresTheSilverSilentlyOtherKindsShowDone) {
    // After the city come kind 1, result 0, buff level 3, 7 times, the donate flag and the silver.
    wire().reply(15224).u32(10001).u32(1).u8(0).u32(3).u32(7).u8(1).u32(1234).push();
    step();
    EXPECT_EQ(data()->getBuffLevel(), 3u);
    EXPECT_EQ(data()->getSumTimes(), 7u);
    EXPECT_TRUE(data()->getCanDonate());
    EXPECT_EQ(data()->getGuarderSilver(), 1234u);
    EXPECT_EQ(prompts(), "");
    // For kind 2 the level, the times and the flag are still stored, but the last field is not
    // taken as silver: 1234 stays and 99 is ignored.
    wire().reply(15224).u32(10001).u32(2).u8(0).u32(4).u32(8).u8(0).u32(99).push();
    step();
    EXPECT_EQ(data()->getBuffLevel(), 4u);
    EXPECT_FALSE(data()->getCanDonate());
    EXPECT_EQ(data()->getGuarderSilver(), 1234u);
    EXPECT_EQ(prompts(), "toast(30000846)");
}

TEST_F(CityBattleDataTest, WorshipCountsTheAchievementAndFillsResultOnesText) {
    // Result 1 nests two texts from the fixture: 30 goes into N%d to give N30, and that goes into
    // W[%s] to give W[N30].
    wire().reply(15226).u32(10001).u8(1).u32(9).u32(30).push();
    step();
    EXPECT_EQ(prompts(), "toast(W[N30])");
    clearPrompts();
    wire().reply(15226).u32(10001).u8(0).u32(9).u32(0).u16(0).push();
    step();
    EXPECT_EQ(prompts(), "toast(30000846)");
    // The achievement call is observed through its log line.
    EXPECT_TRUE(m_log.contains("QZ_AchievementManager::addTime 136 1"));
}

TEST_F(CityBattleDataTest, WorshipAllShowsDoneAndCounts) {
    // Unlike 15226, this reply has no city in front: the result is the first byte.
    wire().reply(15244).u8(0).u32(3).u16(0).push();
    step();
    EXPECT_EQ(prompts(), "toast(30000846)");
    EXPECT_TRUE(m_log.contains("QZ_AchievementManager::addTime 136 1"));
}

TEST_F(CityBattleDataTest, ChangeGuardStoresTheWorshipTimes) {
    // City, type 2, result 0 and the times. Success is silent here, unlike hiring or worship.
    wire().reply(15228).u32(10001).u8(2).u8(0).u32(6).push();
    step();
    EXPECT_EQ(data()->getWorshipTimes(), 6u);
    EXPECT_EQ(prompts(), "");
}

// --- requests

TEST_F(CityBattleDataTest, RequestsCarryTheirFields) {
    data()->cs_family_city_auction(2, 10001);
    data()->cs_family_city_add_guard(10001, 4, 555);
    data()->cs_family_city_donate(10002, 1);
    data()->cs_family_city_change_fighter(10003, 1, 0);
    data()->cs_family_city_change_fighter(10003, 2, 777);
    data()->cs_familycity_ranking();
    // f is a reading position in the copied fields and moves with each call. It is assigned anew
    // for every request, and the checks follow the wire order.
    auto f = wire().lastSent(15211)->fields();
    EXPECT_EQ(f.u8(), 2);
    EXPECT_EQ(f.u32(), 10001u);
    f = wire().lastSent(15221)->fields();
    EXPECT_EQ(f.u32(), 10001u);
    EXPECT_EQ(f.u32(), 4u);
    EXPECT_EQ(f.u32(), 555u);
    // Two requests share number 15227, so lastSent would show only the second. The full list keeps
    // both in sending order.
    std::vector<testsupport::WireRequest> changes = wire().sent(15227);
    ASSERT_EQ(changes.size(), 2u);
    f = changes[0].fields();
    EXPECT_EQ(f.u32(), 10003u);
    EXPECT_EQ(f.u8(), 1);
    EXPECT_EQ(f.u32(), kOwnID) << "dest 0 carries the player's own role id";
    f = changes[1].fields();
    // The city and the type are read only to bring the cursor to the destination id.
    f.u32();
    f.u8();
    EXPECT_EQ(f.u32(), 777u);
    // The log shows 10001 for the call made with 0, so the own role id is put in before logging.
    EXPECT_TRUE(m_log.contains("cs_family_city_change_fighter cityID=10003, type=1, destID=10001"));
    EXPECT_TRUE(m_log.contains("cs_family_city_add_guard cityID=10001, type=4, destID=555"));
    EXPECT_EQ(wire().lastSent(15234)->fields().remaining(), 0u);
    for (uint16_t n : {15211, 15221, 15223, 15227, 15234}) EXPECT_TRUE(m_log.contains("Send proto:" + std::to_string(n)));
}

TEST_F(CityBattleDataTest, ReplayRequestWithoutAReplayOnlyLogs) {
    // A null replay is an accepted argument: the call writes a log line and sends nothing.
    data()->cs_family_city_fight_replay(nullptr);
    EXPECT_TRUE(sentNumbers().empty());
    EXPECT_TRUE(m_log.contains("cs_family_city_fight_replay err replay NULL"));
}

TEST_F(CityBattleDataTest, DuelReplayPlaysTheCurrentReplayDefenderFirst) {
    CB_Replay* first = duel(41, "Atk", "Def");
    // The request also stores its argument as the current replay. The reply names no replay, so
    // this stored one supplies the names and the id of the fight.
    data()->cs_family_city_fight_replay(first);
    EXPECT_EQ(wire().lastSent(15231)->fields().u64(), 41u);
    data()->cs_family_city_fight_replay(duel(42, "A2", "D2"));
    EXPECT_EQ(data()->getCurrentReplay()->getRecordUID(), 42u) << "the newer replay replaces the old";
    // Here result 1 means that a fight record follows, unlike the replies above where 0 is
    // success.
    wire().reply(15232).u8(1).raw(fightBody()).push();
    step();
    QZ_SceneGame* game = fightScene();
    ASSERT_NE(game, nullptr);
    // The names are crossed: the scene's attack name is the replay's defender D2, and its defence
    // name is the attacker A2.
    EXPECT_EQ(game->getAttackName(), "D2");
    EXPECT_EQ(game->getDefenceName(), "A2");
    EXPECT_EQ(game->getReplayID(), 42u);
    EXPECT_EQ(game->getTable(), 0);
    EXPECT_EQ(game->getReplayType(), 9);
    // The scene must hold the same object as the manager, not a copy.
    EXPECT_EQ(game->getReplay(), data()->getCurrentReplay());
    EXPECT_EQ(game->getFightData()->fightType, 8);
    EXPECT_EQ(prompts(), "removeALLMessage");
}

TEST_F(CityBattleDataTest, DuelReplayWithoutACurrentReplayPlaysNothing) {
    // The record is complete and the result is 1, so the only reason not to play it is that no
    // request stored a replay in this fresh manager.
    wire().reply(15232).u8(1).raw(fightBody()).push();
    step();
    EXPECT_EQ(fightScene(), nullptr);
    EXPECT_TRUE(m_log.contains("a duel replay without a current replay is not played"));
}

// --- the records the screens read

TEST_F(CityBattleDataTest, FightScheduleZeroesItsTimesAndRefillsOnlyListsWithACount) {
    CB_FightInfomation* info = CB_FightInfomation::create();
    testsupport::WireFrame full = testsupport::WireFrame(1);
    // City, result 0, start time, interval 60, two more values and then the defence list with one
    // fighter.
    full.u32(10001).u8(0).u32(kNow).u32(60).u32(1).u32(2).u16(1);
    full.u8(0).u32(501).str("D").u32(9).u8(1).u8(0).u32(3);
    // An empty list, then one replay with uid 88, both sides with id and name, and the win flag.
    full.u16(0).u16(1).u64(88).u32(501).str("A").u32(502).str("D").u8(1);
    SerBuffer b1;
    fill(b1, full);
    ReplyReader r1(b1);
    EXPECT_TRUE(info->query(r1));
    EXPECT_EQ(info->getIntervalTime(), 60u);
    EXPECT_EQ(info->getDefenceList()->count(), 1u);
    ASSERT_EQ(info->getReplayList()->count(), 1u);
    EXPECT_EQ(at<CB_Replay>(info->getReplayList(), 0)->getRecordUID(), 88u);
    EXPECT_TRUE(at<CB_Replay>(info->getReplayList(), 0)->getIsWin());

    testsupport::WireFrame cut = testsupport::WireFrame(1);
    // Ends right after the defence count of 0. query returns false, but the fields read up to
    // there are kept, such as the new start time.
    cut.u32(10001).u8(0).u32(kNow + 5).u32(30).u32(1).u32(2).u16(0);
    SerBuffer b2;
    fill(b2, cut);
    ReplyReader r2(b2);
    EXPECT_FALSE(info->query(r2));
    EXPECT_EQ(info->getStartTime(), kNow + 5);
    EXPECT_EQ(info->getDefenceList()->count(), 0u) << "its count was present";
    EXPECT_EQ(info->getReplayList()->count(), 1u) << "no count: the list stays";

    testsupport::WireFrame failed = testsupport::WireFrame(1);
    // The two times after the failure result are never taken. query still returns true, since a
    // failure is a complete schedule, and both times drop to 0 instead of keeping kNow + 5 and 30
    // from the frame before.
    failed.u32(10001).u8(1).u32(kNow).u32(60);
    SerBuffer b3;
    fill(b3, failed);
    ReplyReader r3(b3);
    EXPECT_TRUE(info->query(r3));
    EXPECT_EQ(info->getResult(), 1);
    EXPECT_EQ(info->getStartTime(), 0u) << "a failed schedule ends after its result";
    EXPECT_EQ(info->getIntervalTime(), 0u);
}

TEST_F(CityBattleDataTest, CityDetailReadsItsGuarderAndListsInWireOrder) {
    testsupport::WireFrame f = testsupport::WireFrame(1);
    // The owner guild comes first, then the guarder Cao, whose last byte is the title 4.
    f.u32(10001).u32(77).str("Wei").u32(501).str("Cao").u32(900).u8(1).u8(4);
    // Four values follow the guarder: the rice of 5000 first and the buff level 2 last.
    f.u32(5000).u8(1).u32(3).u32(2);
    f.u16(2).u32(78).str("S2.Shu").u8(3).u32(100).str("Shu").u32(2).u32(77).str("S1.Wei").u8(5).u32(80).str("Wei").u32(1);
    // One progress record, followed on the next line by one worship record of three numbers. Each
    // list has its own 16-bit count in front.
    f.u16(1).u8(1).str("Shu").u32(5).str("Wei").u32(6).u8(1).u8(2).u8(0).u8(3).u32(2).u32(1);
    f.u16(1).u32(4).u32(5).u32(6);
    f.u32(9);
    SerBuffer b;
    fill(b, f);
    ReplyReader r(b);
    CB_CityDetail* d = CB_CityDetail::create();
    EXPECT_TRUE(d->query(r));
    EXPECT_EQ(d->getOwnerGuildName(), "Wei");
    EXPECT_EQ(d->getGuarder()->getName(), "Cao");
    EXPECT_EQ(d->getGuarder()->getTitle(), 4);
    EXPECT_EQ(d->getGuildRice(), 5000u);
    EXPECT_EQ(d->getBuffLevel(), 2u);
    EXPECT_EQ(d->getAuctionList()->count(), 2u);
    EXPECT_EQ(d->getProgressList()->count(), 1u);
    EXPECT_EQ(d->getWorshipList()->count(), 1u);
    EXPECT_EQ(d->getServerID(), 9u);
    // No byte may be left over. A field read with the wrong width would shift everything after it
    // and show up here or in the server id.
    EXPECT_EQ(r.remaining(), 0u);
}

}  // namespace
}  // namespace citytest
