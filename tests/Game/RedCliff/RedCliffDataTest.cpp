// The red cliff data: its tables, the replies and pushes of block 164 (results, cut messages,
// merges, the own ship), the replay and the line-up comparison, the requests' wire.
#include <gtest/gtest.h>

#include "Game/Fight/QZ_SceneGame.h"
#include "Game/RedCliff/BeginRankInfo.h"
#include "Game/RedCliff/ChoseFortInfo.h"
#include "Game/RedCliff/IslandDetailInfo.h"
#include "Game/RedCliff/IslandTemplete.h"
#include "Game/RedCliff/MemberTemplete.h"
#include "Game/RedCliff/QZ_DataRedCliff.h"
#include "Game/RedCliff/RankInfoTemplete.h"
#include "Game/RedCliff/RedCliffChatTemplete.h"
#include "Game/RedCliff/ServerIslandInfo.h"
#include "Game/RedCliff/ServerShipInfo.h"
#include "Game/Item/RewardTempleteValue.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Team/QZ_SceneTeamCompare.h"
#include "support/FightRecordBuilder.h"
#include "support/GameScreenFixture.h"
#include "support/Prompts.h"
#include "support/RunningScene.h"

namespace {

// The role id SetUp() gives the player; a ship entry with this id is the one whose cool-down and
// blow state are copied to the data.
constexpr uint32_t kOwnID = 7001;

// Defaults fill what a test leaves out: {6, 2} is role 6 in camp 2 with all the rest as set here.
struct Ship {
    uint32_t roleId;
    uint8_t camp = 3;
    uint8_t state = 1;
    uint16_t start = 3001;
    uint64_t leftCD = 0;
    uint8_t blow = 0;
    std::string name = "S";
};

// Loads texts and tables, and builds the byte layouts that several messages share, so a test
// spells out only the values it checks.
class RedCliffDataTest : public testsupport::GameScreenFixture {
protected:
    void SetUp() override {
        GameScreenFixture::SetUp();
        std::string lines;
        // Each text equals its own key, so a toast can be checked by key, as in toast(60000187).
        for (const char* k : {"60000049", "60000181", "60000185", "60000187", "60000188", "60000189", "60000191",
                              "60000192", "60000193", "60000194", "60000195", "60000199", "60000200", "60000206",
                              "60000229", "60000230", "60000231", "60000232", "90000100", "90000101", "90000102",
                              "90000103", "90000104", "90000106", "90000109", "90000110", "90000111", "90000112"})
            lines += std::string(k) + "=" + k + "\n";
        loadTexts(lines);
        role()->setUID(static_cast<int>(kOwnID));
        // The rows cover an empty entry, a name ahead of the type and a missing resource; the
        // first test checks what each leaves behind.
        writeTable("xml/battleship_island.xml",
                   "<root><island type=\"10001\" name=\"Left\" resource=\"5\"/><island/>"
                   "<island name=\"Odd\" type=\"10002\" resource=\"6\"/><island type=\"10003\" name=\"Right\"/></root>");
        writeTable("xml/battleship_chat.xml", "<root><chat id=\"4\" value=\"Go\"/><chat/><chat id=\"9\" value=\"Hold\"/></root>");
        data()->initIslandTemplete();
        data()->initChatTemplete();
        clearPrompts();
    }
    static QZ_DataRedCliff* data() { return QZ_DataRedCliff::getInstance(); }
    // One ship entry in wire order. The fields must stay in this order, as the reader has no names
    // to go by; start is written twice.
    static void ship(testsupport::WireFrame& f, const Ship& s) {
        f.u32(s.roleId).str(s.name).u16(2).u8(s.camp).u8(s.state).u16(s.start).u16(10001).u64(100).u64(0).u16(s.start)
            .u64(s.leftCD).u8(s.blow).u16(1);
    }
    // The islands come first, 10001 with owner 2 and 10002 with owner 1, then a count with the
    // ships, then wind and acceleration. The ship count is taken from the list, so it agrees with
    // the entries that follow.
    void mainInfo(const std::vector<Ship>& ships, uint8_t wind = 0) {
        testsupport::WireFrame f = wire().reply(16418);
        f.u16(10).u16(20).u16(150).u16(30).u64(5000).u64(4000).u16(2).u16(10001).u8(2).u16(10002).u8(1);
        f.u16(static_cast<uint16_t>(ships.size()));
        for (const Ship& s : ships) ship(f, s);
        f.u8(wind).u8(50).push();
        step();
    }
    // The last u16 is the ship's health, which getShipHpByRoleId() reports; a test sets it when it
    // has to tell members apart.
    static void member(testsupport::WireFrame& f, uint32_t id, const std::string& name, uint16_t hp = 90) {
        f.u32(id).str(name).u8(1).u8(2).u64(1000).u16(30).u16(hp);
    }
    static ServerShipInfo* shipOf(uint32_t id) { return data()->getServerShipInfoByRoleId(id); }
    // Role ids in list order, parted by blanks, so one comparison covers both content and order.
    static std::string idsOf(engine::Array* list) {
        std::string out;
        for (engine::Ref* o : *list) out += (out.empty() ? "" : " ") + std::to_string(static_cast<ServerShipInfo*>(o)->getRoleId());
        return out;
    }
    // Gives the body alone, without a message number, so that several records can follow each
    // other inside one reply.
    static std::vector<uint8_t> fightBody(int damage) {
        testsupport::FightRecordBuilder b;
        b.fighter(1, 1001, 1, 100, 100).fighter(2, 1002, -1, 100, 100).action(1, 2, {-1}, 0, damage);
        return b.result(1).body();
    }
};

TEST_F(RedCliffDataTest, TablesKeepFileOrderAndTheAttributeOrder) {
    engine::Array* islands = data()->getIslandTempleteList();
    ASSERT_EQ(islands->count(), 3u);  // the empty row is skipped
    auto* odd = static_cast<IslandTemplete*>(islands->objectAtIndex(1));
    EXPECT_EQ(odd->getIslandId(), 0);  // "name" before "type": only the name is read
    EXPECT_EQ(odd->getIslandName(), "Odd");
    EXPECT_EQ(odd->getIslandResource(), 0);
    EXPECT_EQ(static_cast<IslandTemplete*>(islands->objectAtIndex(2))->getIslandResource(), 0);
    EXPECT_EQ(data()->getIslandNameById(10001), "Left");
    // The row named "Odd" kept the id 0, so a search for 10002 finds nothing and gives an empty
    // name.
    EXPECT_EQ(data()->getIslandNameById(10002), "");
    EXPECT_EQ(data()->getChatTemplete(9), "Hold");
    EXPECT_EQ(data()->getChatTemplete(5), "");
    EXPECT_TRUE(m_log.contains("Error: explore empty item in templete."));
    EXPECT_TRUE(m_log.contains("Error: explore empty item in ChatTemplete "));
}

TEST_F(RedCliffDataTest, MainInfoFillsTheListsAndCopiesTheOwnShip) {
    // The own ship has cool-down 77 and blow state 1. It goes into its camp's list like the
    // others, so camp 3 reads 5, 7001, 8 in message order and camp 2 holds 6.
    mainInfo({{5, 3}, {kOwnID, 3, 1, 3002, 77, 1}, {6, 2}, {8, 3}}, 1);
    EXPECT_EQ(data()->getResourceShu(), 20);
    EXPECT_EQ(data()->getResourceWinNum(), 150);
    EXPECT_EQ(data()->getBattleEndTime(), 5000u);
    EXPECT_EQ(data()->getWindState(), 1);
    EXPECT_EQ(data()->getAccePercent(), 50);
    EXPECT_EQ(data()->getLeftCD(), 77u);
    EXPECT_EQ(data()->getBlowState(), 1);
    EXPECT_EQ(idsOf(data()->getShuShipList()), "5 7001 8");
    EXPECT_EQ(idsOf(data()->getWeiShipList()), "6");
    EXPECT_EQ(data()->getIslandOwnerById(10001), 2);
    // Island 10003 is not in the message, so its owner is 0. An unknown role counts as camp 1 with
    // ship type 0.
    EXPECT_EQ(data()->getIslandOwnerById(10003), 0);
    EXPECT_EQ(data()->getRoleCampById(6), 2);
    EXPECT_EQ(data()->getRoleCampById(99), 1);
    EXPECT_EQ(data()->getShipTypeById(99), 0);
    // Without the own ship the cool-down and the blow state stay; the camp lists are rebuilt.
    mainInfo({{6, 2}});
    EXPECT_EQ(data()->getLeftCD(), 77u);
    EXPECT_EQ(data()->getBlowState(), 1);
    EXPECT_EQ(idsOf(data()->getShuShipList()), "");
    EXPECT_EQ(data()->getWindState(), 0);
}

// Result-led replies: what each result stores and shows.
TEST_F(RedCliffDataTest, ResultsStoreOnlyOnSuccess) {
    struct Case {
        const char* name;
        uint16_t number;
        std::vector<uint8_t> body;
        std::function<std::string()> state;
        std::string expectState;
        const char* prompt;
    };
    auto avg = [] { return std::to_string(data()->getAvgSignTime()); };
    auto cd = [] { return std::to_string(data()->getLeftCD()); };
    auto blow = [] { return std::to_string(data()->getBlowState()); };
    // The cases run in this order on the same data, and each expected state builds on the earlier
    // ones: "sign 2" still finds the 42 that "sign 4" stored. After the result byte the numbers
    // are sent high byte first, so {4, 0, 42} carries the u16 42, and the first two enter cases
    // carry a u64 that ends in 9.
    const Case cases[] = {
        {"sign 4 stores", 16413, {4, 0, 42}, avg, "42", nullptr},
        {"sign 2 reads nothing", 16413, {2, 0, 43}, avg, "42", "toast(60000187)"},
        {"enter 3 stops", 16445, {3, 0, 0, 0, 0, 0, 0, 0, 9}, cd, "0", "toast(60000194)"},
        {"enter 1 takes the cool-down", 16445, {1, 0, 0, 0, 0, 0, 0, 0, 9, 0, 0}, cd, "9", nullptr},
        {"enter 5 has no cool-down", 16445, {5, 0, 0}, cd, "9", nullptr},
        {"blow 1", 16476, {1, 1}, blow, "1", nullptr},
        {"blow 3", 16476, {3, 0}, blow, "1", "toast(90000101)"},
        {"cancel 2", 16478, {2, 0}, blow, "1", "toast(90000104)"},
        {"cancel 1", 16478, {1, 0}, blow, "0", nullptr},
    };
    for (const Case& c : cases) {
        clearPrompts();
        wire().reply(c.number).raw(c.body).push();
        step();
        EXPECT_EQ(c.state(), c.expectState) << c.name;
        if (c.prompt) EXPECT_TRUE(testsupport::promptedLine(c.prompt)) << c.name << "\n" << prompts();
        else EXPECT_EQ(prompts().find("toast("), std::string::npos) << c.name << "\n" << prompts();
        // Every result here, good or bad, takes the waiting box away.
        EXPECT_TRUE(testsupport::promptedLine("removeALLMessage")) << c.name;
    }
}

TEST_F(RedCliffDataTest, FailureTextsOfEveryReply) {
    // 16463 is led by a u16 result, so its body needs two bytes for 5; the other replies are led
    // by a single byte.
    const struct {
        uint16_t number;
        std::vector<uint8_t> body;
        const char* toast;
    } cases[] = {
        {16415, {0}, "60000187"},      {16423, {1}, "60000185"},      {16423, {5}, "60000199"},
        {16434, {2}, "60000191"},      {16437, {3}, "60000192"},      {16440, {0}, "60000200"},
        {16447, {2}, "60000195"},      {16447, {3}, "60000206"},      {16450, {2}, "60000049"},
        {16454, {2}, "60000049"},      {16463, {0, 5}, "60000232"},   {16471, {4}, "90000111"},
        {16473, {3}, "90000104"},      {16476, {5}, "90000103"},
    };
    for (const auto& c : cases) {
        clearPrompts();
        wire().reply(c.number).raw(c.body).push();
        step();
        EXPECT_TRUE(testsupport::promptedLine(std::string("toast(") + c.toast + ")")) << c.number << "\n" << prompts();
    }
    clearPrompts();
    wire().reply(16463).raw({5}).push();  // a u16 result cut to one byte reads 0: no text
    step();
    EXPECT_EQ(prompts().find("toast("), std::string::npos) << prompts();
}

// A cut message reads zeros past its end.
TEST_F(RedCliffDataTest, ACutFightInfoReadsZerosPastItsEnd) {
    // The fields end at bytes 1, 9, 11, 13 and 15: a u8 status, a u64 time and three u16. A cut of
    // 9 thus gives status 1 and time 9, with the three others 0.
    const std::vector<uint8_t> whole = {1, 0, 0, 0, 0, 0, 0, 0, 9, 0, 4, 0, 5, 0, 6};
    for (size_t cut = 0; cut <= whole.size(); ++cut) {
        // The value 7 is in no field of the message, so a field that the handler skipped would
        // show it instead of 0.
        data()->setStatus(7);
        data()->setStateChangeTime(7);
        data()->setScore(7);
        data()->setBattleId(7);
        data()->setRank(7);
        wire().reply(16411).raw(std::vector<uint8_t>(whole.begin(), whole.begin() + cut)).push();
        step();
        EXPECT_EQ(data()->getStatus(), cut >= 1 ? 1 : 0) << cut;
        EXPECT_EQ(data()->getStateChangeTime(), cut >= 9 ? 9u : 0u) << cut;
        EXPECT_EQ(data()->getScore(), cut >= 11 ? 4 : 0) << cut;
        EXPECT_EQ(data()->getBattleId(), cut >= 13 ? 5 : 0) << cut;
        EXPECT_EQ(data()->getRank(), cut >= 15 ? 6 : 0) << cut;
    }
}

TEST_F(RedCliffDataTest, PositionPushAppliesEveryKnownRole) {
    mainInfo({{5}, {6}});
    // Role 99 has no ship, but its 25 bytes must still be read, or the entry of role 6 behind it
    // would start at the wrong place.
    wire().push(16427).u16(3)
        .u32(5).u8(2).u16(3001).u16(10002).u64(200).u64(0)
        .u32(99).u8(2).u16(3001).u16(10002).u64(300).u64(0)
        .u32(6).u8(3).u16(10001).u16(0).u64(400).u64(12)
        .push();
    step();
    EXPECT_EQ(shipOf(5)->getState(), 2);
    EXPECT_EQ(shipOf(5)->getDestination(), 10002);
    EXPECT_EQ(shipOf(5)->getStartTime(), 200u);
    EXPECT_EQ(shipOf(6)->getState(), 3);
    EXPECT_EQ(shipOf(6)->getStartLocation(), 10001);
    EXPECT_EQ(shipOf(6)->getDeadTime(), 12u);
    // A count the bytes cannot hold is bounded: the cut entry is not read at all.
    wire().push(16427).u16(1).u32(5).u8(1).push();
    step();
    EXPECT_EQ(shipOf(5)->getState(), 2);
    EXPECT_EQ(shipOf(5)->getDestination(), 10002);
}

TEST_F(RedCliffDataTest, WindBlowAndShipPushes) {
    mainInfo({{kOwnID}, {5}});
    wire().push(16480).u8(1).u8(0).u8(40).push();
    step();
    // Wind state 0 raises no text; state 1 in the next push does.
    EXPECT_EQ(data()->getWindState(), 0);
    EXPECT_EQ(prompts().find("90000106"), std::string::npos);
    wire().push(16480).u8(1).u8(1).u8(40).push();
    step();
    EXPECT_EQ(data()->getWindState(), 1);
    EXPECT_EQ(data()->getAccePercent(), 40);
    EXPECT_TRUE(testsupport::promptedLine("toast(90000106)"));
    // Role 5 is another player, so its ship changes and the own blow state stays 0 until the push
    // with kOwnID.
    wire().push(16482).u32(5).u8(1).push();
    step();
    EXPECT_EQ(shipOf(5)->getBlowStatus(), 1);
    EXPECT_EQ(data()->getBlowState(), 0);
    wire().push(16482).u32(kOwnID).u8(1).push();
    wire().push(16428).u32(5).u16(3).push();
    wire().push(16428).u32(99).u16(4).push();
    step();
    EXPECT_EQ(data()->getBlowState(), 1);
    EXPECT_EQ(shipOf(5)->getShipTypeId(), 3);
}

TEST_F(RedCliffDataTest, ChosenIslandsMergeByRole) {
    wire().reply(16464).u16(2).u32(5).u16(10001).u32(6).u16(10002).push();
    // Role 5 is already listed, so its entry at index 0 takes island 10003 and no third entry
    // appears.
    wire().reply(16464).u16(1).u32(5).u16(10003).push();
    step();
    engine::Array* list = data()->getChoseFortList();
    ASSERT_EQ(list->count(), 2u);
    EXPECT_EQ(static_cast<ChoseFortInfo*>(list->objectAtIndex(0))->getIslandId(), 10003);
    // Sending the request empties the list at once, before any answer.
    data()->cs_familyShip_choseUpdate();
    EXPECT_EQ(list->count(), 0u);
}

TEST_F(RedCliffDataTest, IslandDetailsKeepTheLastEntryAndUpdateOwners) {
    mainInfo({{5}});
    testsupport::WireFrame f = wire().reply(16434);
    f.u8(1).u16(2);
    // Each island has id, owner, produce, time and then two counted lists, defenders first,
    // attackers second. A zero count still has to be written, as the reader goes on from there.
    f.u16(10001).u8(3).u16(7).u64(900).u16(1);
    member(f, 5, "A");
    f.u16(0);
    f.u16(10002).u8(3).u16(8).u64(901).u16(0).u16(1);
    member(f, 6, "B", 40);
    f.push();
    step();
    // One detail is kept, so the second island replaces the first, and role 5, listed only in the
    // first, reports a health of 0. The owners of both islands are updated all the same.
    IslandDetailInfo* d = data()->getIslandDetail();
    EXPECT_EQ(d->getIslandId(), 10002);
    EXPECT_EQ(d->getProduce(), 8);
    EXPECT_EQ(d->getDefenderList()->count(), 0u);
    EXPECT_EQ(d->getAttackerList()->count(), 1u);
    EXPECT_EQ(data()->getShipHpByRoleId(6), 40);
    EXPECT_EQ(data()->getShipHpByRoleId(5), 0);
    EXPECT_EQ(data()->getIslandOwnerById(10001), 3);
    EXPECT_EQ(data()->getIslandOwnerById(10002), 3);
    wire().push(16449).u16(1).u16(10002).u8(2).push();
    step();
    EXPECT_EQ(data()->getIslandOwnerById(10002), 2);
}

TEST_F(RedCliffDataTest, RewardsChatsAndEndLists) {
    wire().reply(16468).u64(77).u16(0).push();
    step();
    EXPECT_EQ(data()->getFirstWinTime(), 77u);
    EXPECT_EQ(data()->getFirstWinRewardList()->count(), 0u);
    // Two blocks: 5 coins and gold 3; an item 301 x 2.
    wire().push(16469).u64(78).u16(2)
        .u32(5).u32(0).u32(0).u32(3).u32(0).u16(0).u16(0)
        .u32(0).u32(0).u32(0).u32(0).u32(0).u16(1).u16(301).u8(1).u8(0).u16(2).u16(0).push();
    step();
    // A reward block is five u32 amounts, a counted list of items and a second count. The first
    // amount gives value id 21100, the fourth 21101, and zero amounts give no entry: 5, 3 and item
    // 301 make three rewards.
    engine::Array* rewards = data()->getFirstWinRewardList();
    ASSERT_EQ(rewards->count(), 3u);
    EXPECT_EQ(static_cast<RewardTempleteValue*>(rewards->objectAtIndex(0))->getValueID(), 21100);
    EXPECT_EQ(static_cast<RewardTempleteValue*>(rewards->objectAtIndex(1))->getValueID(), 21101);
    EXPECT_EQ(static_cast<RewardTempleteValue*>(rewards->objectAtIndex(2))->getNumber(), 2u);
    // 16473 replaces the chat list and 16471 adds to it: 1 + 1 = 2 here, and the second 16473
    // further down brings it back to 1.
    wire().reply(16473).u8(1).u8(9).u16(1).u64(1).u32(5).u32(4).push();
    wire().reply(16471).u8(1).u16(1).u64(2).u32(6).u32(9).push();
    step();
    ASSERT_EQ(data()->getChatList()->count(), 2u);
    EXPECT_EQ(static_cast<RedCliffChatTemplete*>(data()->getChatList()->objectAtIndex(1))->getChatID(), 9u);
    wire().reply(16473).u8(1).u8(0).u16(1).u64(3).u32(7).u32(4).push();
    step();
    EXPECT_EQ(data()->getChatList()->count(), 1u);
    // One reward block with a single amount of 9, one row for the first end list and a count of 0
    // for the second.
    wire().push(16441).u8(1).u32(0).u32(0).u32(0).u32(0).u32(9).u16(0).u16(0)
        .u16(1).u32(5).str("A").u16(3).u16(1).u16(0).u8(3).u16(0).push();
    step();
    EXPECT_EQ(data()->getFightResult(), 1);
    EXPECT_EQ(data()->getEndRewardList()->count(), 1u);
    EXPECT_EQ(data()->getEndRankList1()->count(), 1u);
    EXPECT_EQ(data()->getEndRankList2()->count(), 0u);
    // The begin time is followed by two counted member lists, of two and one.
    testsupport::WireFrame m = wire().push(16416);
    m.u32(123456).u16(2);
    member(m, 5, "A");
    member(m, 6, "B");
    m.u16(1);
    member(m, 7, "C");
    m.push();
    step();
    EXPECT_EQ(data()->getBattleBeginTime(), 123456u);
    EXPECT_EQ(data()->getFirstMemberList()->count(), 2u);
    EXPECT_EQ(data()->getSecondMemberList()->count(), 1u);
}

TEST_F(RedCliffDataTest, StatusKillListAndScoreList) {
    wire().push(16442).u8(3).u64(99).push();
    // A row is role, name, three u16 and a byte; the first u16 is the kill number.
    wire().reply(16432).u16(2).u32(5).str("A").u16(4).u16(1).u16(2).u8(3).u32(6).str("B").u16(0).u16(0).u16(0).u8(2).push();
    step();
    EXPECT_EQ(data()->getStatus(), 3);
    EXPECT_EQ(data()->getStateChangeTime(), 99u);
    ASSERT_EQ(data()->getRankInfoList()->count(), 2u);
    EXPECT_EQ(static_cast<RankInfoTemplete*>(data()->getRankInfoList()->objectAtIndex(0))->getKillNum(), 4);
    // 16460: own rank 7, own reward of 10 coins, one score row with 3 gold.
    wire().reply(16460).u16(7).u32(10).u32(0).u32(0).u32(0).u32(0).u16(0).u16(0)
        .u16(1).u8(1).u32(5).str("A").u16(300).u16(4).u32(0).u32(0).u32(0).u32(3).u32(0).u16(0).u16(0).push();
    step();
    // The own rank and reward come ahead of the rows. Zero amounts are dropped, so each reward
    // list has one entry; the 3 in the fourth place is value id 21101 again.
    EXPECT_EQ(data()->getRank(), 7);
    ASSERT_EQ(data()->getBeginRewardList()->count(), 1u);
    ASSERT_EQ(data()->getBeginRankList()->count(), 1u);
    auto* row = static_cast<BeginRankInfo*>(data()->getBeginRankList()->objectAtIndex(0));
    EXPECT_EQ(row->getScore(), 300);
    ASSERT_EQ(row->getRewardList()->count(), 1u);
    EXPECT_EQ(static_cast<RewardTempleteValue*>(row->getRewardList()->objectAtIndex(0))->getValueID(), 21101);
    wire().reply(16432).push();  // an empty list reads a count of 0
    step();
    EXPECT_EQ(data()->getRankInfoList()->count(), 0u);
}

TEST_F(RedCliffDataTest, ReplayPlaysTheLastRecordDefenderFirst) {
    // The names, the replay id and the island are set beforehand, since the reply brings only the
    // records.
    data()->setReplayInfo("Atk", "Def", 4321, 10002);
    wire().reply(16440).u8(1).u16(2).raw(fightBody(-100)).raw(fightBody(-7)).push();
    step(2);
    auto* g = testsupport::runningChild<QZ_SceneGame>();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->getFightData()->fightType, 22);
    // The names come out swapped: the defender "Def" takes the attacking side of the fight screen
    // and "Atk" the other.
    EXPECT_EQ(g->getAttackName(), "Def");
    EXPECT_EQ(g->getDefenceName(), "Atk");
    EXPECT_EQ(g->getReplayID(), 4321u);
    EXPECT_EQ(g->getReplayType(), 14);
}

TEST_F(RedCliffDataTest, ACutLastReplayRecordPlaysNothing) {
    std::vector<uint8_t> body = fightBody(-100);
    // Half a body goes behind a whole one. The count says 2 and the last record is the one to
    // play, so the cut one ends the replay and the whole first record is not shown in its place.
    std::vector<uint8_t> cut(body.begin(), body.begin() + body.size() / 2);
    wire().reply(16440).u8(1).u16(2).raw(body).raw(cut).push();
    step(2);
    EXPECT_EQ(testsupport::runningChild<QZ_SceneGame>(), nullptr);
    EXPECT_TRUE(m_log.contains("a cut fight record"));
}

TEST_F(RedCliffDataTest, ViewOtherPushesTheComparison) {
    wire().reply(16458).u32(5).str("Other").u16(30).u64(999).u16(1).u16(2).u16(3).u16(1001).u32(0).u32(0).push();
    step(2);
    EXPECT_NE(testsupport::runningChild<QZ_SceneTeamCompare>(), nullptr);
}

// Golden bytes of the requests: number, expected reply, fields.
TEST_F(RedCliffDataTest, RequestsWireAndWait) {
    struct Case {
        std::function<void()> send;
        uint16_t number;
        std::string fields;
    };
    // Fields go out high byte first: 10002 is 27 12 in hex, 3004 is 0B BC, and a u32 such as chat
    // id 9 fills four bytes.
    const Case cases[] = {
        {[] { data()->cs_familyShip_fight_info(); }, 16410, ""},
        {[] { data()->cs_familyShip_sign(); }, 16412, ""},
        {[] { data()->cs_familyShip_cancelSign(); }, 16414, ""},
        {[] { data()->cs_familyShip_mainInfo(); }, 16417, ""},
        {[] { data()->cs_familyShip_changeShip(3); }, 16422, "00 03"},
        {[] { data()->cs_familyShip_moveToPosition(10002, 3004, 1); }, 16429, "27 12 0B BC 01"},
        {[] { data()->cs_familyShip_rankInfo(); }, 16431, ""},
        {[] { data()->cs_familyShip_fortInfo(10001); }, 16433, "27 11"},
        {[] { data()->cs_familyShip_viewBattleList(10003); }, 16436, "27 13"},
        {[] { data()->cs_familyShip_viewReplay(0x01020304, 10002); }, 16439, "01 02 03 04 27 12"},
        {[] { data()->cs_familyShip_enterFort(10002); }, 16444, "27 12"},
        {[] { data()->cs_familyShip_leaveFort(); }, 16446, ""},
        {[] { data()->cs_familyShip_back(); }, 16453, ""},
        {[] { data()->cs_familyShip_viewOther(0x0A0B0C0D); }, 16456, "0A 0B 0C 0D"},
        {[] { data()->cs_familyShip_rankList(); }, 16459, ""},
        {[] { data()->cs_familyShip_choseFort(10001); }, 16462, "27 11"},
        {[] { data()->cs_familyShip_choseUpdate(); }, 16466, ""},
        {[] { data()->cs_familyShip_firstWinReward(); }, 16467, ""},
        {[] { data()->cs_familyShip_GroupChat(9); }, 16470, "00 00 00 09"},
        {[] { data()->cs_familyShip_ChatInfo(10); }, 16472, "00 00 00 0A"},
        {[] { data()->cs_familyShip_blow(); }, 16475, ""},
        {[] { data()->cs_familyShip_CancelBlow(); }, 16477, ""},
    };
    for (const Case& c : cases) {
        clearPrompts();
        wire().clearSent();
        c.send();
        // The sent list was cleared for this case, so exactly one message must be there. The
        // assertion leaves the test before sent()[0] could be read from an empty list.
        ASSERT_EQ(wire().sent().size(), 1u) << c.number;
        EXPECT_EQ(wire().sent()[0].number, c.number);
        EXPECT_EQ(testsupport::toHex(wire().sent()[0].body), c.fields) << c.number;
        EXPECT_TRUE(testsupport::promptedLine("wait(5)")) << c.number << "\n" << prompts();
    }
}

}  // namespace
