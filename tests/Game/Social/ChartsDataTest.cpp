// The charts manager through the wire: the requests' bytes, the chart list and task slots of
// 15103, the claim's slot choice, the tier lists, the open reply's fetch and cut replies.
#include <string>
#include <vector>

#include "Game/Social/QZ_ChartsManager.h"
#include "Game/Item/RewardTempleteValue.h"
#include "Game/UI/QZ_RewardData.h"
#include "SocialFixture.h"

namespace socialtest {
namespace {

// One task block as a test wants it: these six fields vary, and task() fills in the others with
// fixed values. Brace lists such as {11, 1, 30, 7, 0, 100} depend on the member order: id 11, type
// 1, 7 of 30 done, state 0, 100 coins.
struct Task {
    uint32_t id;
    uint8_t type;
    uint32_t goal;
    uint32_t done;
    uint8_t state;
    uint32_t coin;
};

// Appends one block in the layout that 15103 and 15106 share, so both replies are built from it.
// The fixed 77 and 5 come back through getTaskDay and getTaskExt. A block is 46 bytes, 22 for the
// task and 24 for the reward, and the field widths must match what the manager reads or everything
// after the block shifts.
void task(testsupport::WireFrame& f, const Task& t) {
    f.u32(t.id).u8(t.type).u32(77).u32(t.goal).u32(5).u32(t.done).u8(t.state);
    f.u32(t.coin).u32(0).u32(0).u32(0).u32(0).u16(0).u16(0);  // reward block
}

// The fields of a 15103 after type and status.
std::vector<uint8_t> infoBody(uint32_t type, uint8_t status, const std::vector<std::string>& names,
                              const std::vector<Task>& tasks, uint32_t rank, uint32_t end) {
    testsupport::WireFrame f(15103);
    f.u32(type).u8(status).u16(static_cast<uint16_t>(names.size()));
    uint32_t n = 0;
    // The values run with the index so that a mixed-up field or row shows. The second player has
    // uid 501, description 41 and rank 2, and its sex byte is 2 rather than 1 to prove that the
    // test is for non-zero. The comma operator raises n only after the whole chain has been
    // written.
    for (const std::string& name : names) f.u32(500 + n).str(name).u8(n % 2 ? 2 : 0).u32(40 + n).u32(n + 1).u8(3), ++n;
    f.u16(static_cast<uint16_t>(tasks.size()));
    for (const Task& t : tasks) task(f, t);
    f.u32(rank).u32(end);
    std::vector<uint8_t> b = f.bytes();
    // Cuts the first five bytes of the built frame, because reply() starts a frame of its own and
    // appends this result raw. Returning plain bytes also lets a test shorten the body at any
    // point.
    return std::vector<uint8_t>(b.begin() + 5, b.end());
}

class ChartsDataTest : public SocialFixture {
protected:
    // The manager is created before each test body so that it exists when the first reply is
    // delivered. No task table has been written at this point, which leaves the load error in the
    // log for the table test to find.
    void SetUp() override {
        SocialFixture::SetUp();
        charts();
    }
    // The singleton would otherwise carry its charts, slots and fetch flag into the next test. It
    // goes before the base fixture is torn down, the reverse of the order in SetUp.
    void TearDown() override {
        QZ_ChartsManager::destroyInstance();
        SocialFixture::TearDown();
    }
    QZ_ChartsManager* charts() { return QZ_ChartsManager::getInstance(); }
    // Pushes a body byte for byte, complete or cut, and delivers it before returning, so
    // assertions can follow on the next line.
    void reply(uint16_t number, const std::vector<uint8_t>& body) {
        wire().reply(number).raw(body).push();
        deliver();
    }
    // An empty slot reads as 0. The tests give their tasks non-zero ids, so 0 cannot be mistaken
    // for a stored task.
    uint32_t slotId(int i) { return charts()->getChartsTask(i) ? charts()->getChartsTask(i)->getTaskId() : 0; }
    // Writes a 15106 with the task blocks present even when the result is a failure. That way a
    // refused claim that leaves the slots alone shows that the blocks were ignored, not that they
    // were absent.
    void claimReply(uint32_t result, const std::vector<Task>& tasks) {
        testsupport::WireFrame f = wire().reply(15106);
        f.u32(9).u32(result).u16(static_cast<uint16_t>(tasks.size()));
        for (const Task& t : tasks) task(f, t);
        f.push();
        deliver();
    }
};

TEST_F(ChartsDataTest, RequestsCarryTheirFieldAndExpectTheirReply) {
    charts()->cs_ranking_info(102);
    // Four different bytes make the order visible: the body must be 1, 2, 3, 4, the highest byte
    // first.
    charts()->cs_ranking_reward(0x01020304);
    charts()->cs_ranking_reward_config(103);
    charts()->cs_ranking_open(true);
    const std::vector<testsupport::WireRequest>& sent = wire().sent();
    ASSERT_EQ(sent.size(), 4u);
    struct Want {
        uint16_t number, expected;
        std::vector<uint8_t> body;
    };
    // Each request expects the reply numbered one above it. The open request has an empty body,
    // since its argument is only remembered locally as the fetch flag.
    const Want want[] = {{15102, 15103, {0, 0, 0, 102}}, {15105, 15106, {1, 2, 3, 4}},
                         {15107, 15108, {0, 0, 0, 103}}, {15110, 15111, {}}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(sent[i].number, want[i].number);
        EXPECT_EQ(sent[i].expected, want[i].expected) << sent[i].number;
        EXPECT_EQ(sent[i].body, want[i].body) << sent[i].number;
    }
    EXPECT_TRUE(charts()->getFetchWhenOpen());
    EXPECT_FALSE(charts()->getRankingOpen()) << "only the reply opens the charts";
}

// Checks the fields one by one, then how a second reply merges with the first: charts are held per
// type, while the task slots are shared by all of them.
TEST_F(ChartsDataTest, InfoFillsTheChartAndTheSlotsInReplyOrder) {
    reply(15103, infoBody(101, 1, {"a", "b"}, {{11, 1, 30, 7, 0, 100}, {12, 2, 9, 9, 1, 0}, {13, 3, 1, 0, 0, 0}}, 4, 1700000000));
    std::vector<ChartsData*> list = charts()->getChartsListByType(101);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1]->getPlayerName(), "b");
    EXPECT_EQ(list[1]->getPlayerUid(), 501u);
    EXPECT_TRUE(list[1]->getPlayerMale()) << "any non-zero byte is male";
    EXPECT_FALSE(list[0]->getPlayerMale());
    EXPECT_EQ(list[1]->getDesId(), 41u);
    EXPECT_EQ(list[1]->getPlayerRank(), 2u);
    EXPECT_EQ(list[1]->getPlayerTitle(), 3);
    // The chart holds two players, so 2 is the first index past the end. Both it and -1 must give
    // null instead of reaching outside the list.
    EXPECT_EQ(charts()->getChartsDataByIndex(2, 101), nullptr);
    EXPECT_EQ(charts()->getChartsDataByIndex(-1, 101), nullptr);
    EXPECT_EQ(charts()->getOwnRank(101), 4u);
    EXPECT_EQ(charts()->getEndTime(), 1700000000);
    ChartsTask* t = charts()->getChartsTask(0);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->getTaskId(), 11u);
    EXPECT_EQ(t->getTaskDay(), 77u);
    EXPECT_EQ(t->getChartsTimes(), 30u);
    EXPECT_EQ(t->getTaskExt(), 5u);
    EXPECT_EQ(t->getTaskDoneTimes(), 7u);
    ASSERT_NE(t->getTaskReward(), nullptr);
    EXPECT_EQ(slotId(1), 12u);
    EXPECT_EQ(charts()->getChartsTask(1)->getTaskState(), 1);
    // One block replaces only the first slot; the others keep theirs.
    reply(15103, infoBody(102, 2, {}, {{21, 1, 1, 1, 0, 0}}, 0, 5));
    // The second reply carried status 2, which is accepted just as status 1 is.
    EXPECT_EQ(slotId(0), 21u);
    EXPECT_EQ(slotId(1), 12u);
    EXPECT_EQ(slotId(2), 13u);
    EXPECT_TRUE(charts()->getChartsListByType(102).empty());
    // The reply for 102 named no players and so left that chart empty, but it must not touch the
    // list held for 101.
    EXPECT_EQ(charts()->getChartsListByType(101).size(), 2u);
    EXPECT_TRUE(charts()->getChartsListByType(104).empty());
}

// There are three slots and four blocks. If the fourth were left unread, the rank would be taken
// from its first four bytes and come out as 4, that block's id, instead of 12.
TEST_F(ChartsDataTest, BlocksPastTheThirdAreReadSoRankAndEndTimeStayAligned) {
    reply(15103, infoBody(103, 1, {"x"}, {{1, 1, 1, 1, 0, 0}, {2, 1, 1, 1, 0, 0}, {3, 1, 1, 1, 0, 0}, {4, 1, 1, 1, 0, 0}}, 12, 99));
    EXPECT_EQ(slotId(2), 3u);
    EXPECT_EQ(charts()->getOwnRank(103), 12u);
    EXPECT_EQ(charts()->getEndTime(), 99);
}

TEST_F(ChartsDataTest, InfoWithAnotherStatusOrTypeChangesNothing) {
    reply(15103, infoBody(101, 1, {"a"}, {{11, 1, 1, 1, 0, 0}}, 4, 50));
    // Status 3, status 0 and type 104 are each refused. Every body carries rank 8 and end time 60,
    // and the last also task 31, so a reply that was wrongly applied would show in the values set
    // up above.
    for (auto body : {infoBody(101, 3, {}, {}, 8, 60), infoBody(101, 0, {}, {}, 8, 60), infoBody(104, 1, {}, {{31, 1, 1, 1, 0, 0}}, 8, 60)}) {
        reply(15103, body);
        EXPECT_EQ(charts()->getChartsListByType(101).size(), 1u);
        EXPECT_EQ(charts()->getOwnRank(101), 4u);
        EXPECT_EQ(charts()->getEndTime(), 50);
        EXPECT_EQ(slotId(0), 11u);
    }
    EXPECT_TRUE(logs.contains("get Charts info error!"));
}

// Cut at every byte: the end time changes only when its four bytes came, the rank only when its
// own did, and nothing crashes or leaks.
TEST_F(ChartsDataTest, CutInfoKeepsTheFieldsItDidNotReach) {
    // The name is one character of several bytes, so some of the cuts fall inside it.
    std::vector<uint8_t> full = infoBody(102, 1, {"名"}, {{11, 2, 1, 1, 0, 0}}, 9, 777);
    for (size_t cut = 0; cut < full.size(); ++cut) {
        // Puts rank 3 and end time 100 back before each cut, because the longest cuts do store
        // rank 9 and would spoil the next pass.
        reply(15103, infoBody(102, 1, {}, {}, 3, 100));
        reply(15103, std::vector<uint8_t>(full.begin(), full.begin() + static_cast<long>(cut)));
        EXPECT_EQ(charts()->getEndTime(), 100) << cut;
        // The body ends with four bytes of rank and four of end time. A cut at size - 4 holds the
        // whole rank and gives 9; one byte less leaves the rank incomplete and it stays 3.
        EXPECT_EQ(charts()->getOwnRank(102), cut >= full.size() - 4 ? 9u : 3u) << cut;
    }
    reply(15103, full);
    EXPECT_EQ(charts()->getEndTime(), 777);
}

TEST_F(ChartsDataTest, ClaimReplacesTheSlotOfItsIdElseTheFirst) {
    reply(15103, infoBody(101, 1, {}, {{11, 3, 1, 1, 0, 0}, {12, 2, 1, 1, 0, 0}, {13, 1, 1, 1, 0, 0}}, 0, 0));
    charts()->showReward(nullptr);
    // Id 12 sits in the second slot, so that slot is replaced and its state goes from 0 to 1.
    claimReply(0, {{12, 2, 1, 1, 1, 0}});
    EXPECT_EQ(slotId(0), 11u);
    EXPECT_EQ(charts()->getChartsTask(1)->getTaskState(), 1);
    // No slot holds 99, so it lands in the first one and pushes out task 11.
    claimReply(0, {{99, 1, 1, 1, 1, 0}});
    EXPECT_EQ(slotId(0), 99u);
    EXPECT_EQ(slotId(2), 13u);
    claimReply(3, {{13, 1, 1, 1, 1, 0}});
    EXPECT_EQ(charts()->getChartsTask(2)->getTaskState(), 0) << "a failed claim changes no task";
    EXPECT_TRUE(logs.contains("sc_ranking_reward result=3"));
}

TEST_F(ChartsDataTest, TierConfigSelectsLevelCampaignElsePower) {
    struct Case {
        uint32_t type;
        uint32_t list;
    };
    // The order matters: 104 comes after 102 and is stored in the same list, so a count still at 2
    // shows that the tiers were replaced and not appended to make 4.
    for (Case c : {Case{101, 101}, Case{103, 103}, Case{102, 102}, Case{104, 102}}) {
        testsupport::WireFrame f = wire().reply(15108);
        f.u32(c.type).u16(2);
        // The second tier has minimum level 2. The maximum 0xFFFFFFFF must be read back as the
        // signed value -1, and as no name is sent the tier's name stays empty.
        for (uint32_t i = 0; i < 2; ++i) f.u32(i + 1).u32(0xFFFFFFFFu).u32(c.type).u32(0).u32(0).u32(0).u32(0).u16(0).u16(0);
        f.push();
        deliver();
        ASSERT_EQ(charts()->getRewardListByType(c.list).size(), 2u) << c.type;
        ChartsReward* tier = charts()->getChartsRewardByIndex(1, c.list);
        EXPECT_EQ(tier->getMinLevel(), 2);
        EXPECT_EQ(tier->getMaxLevel(), -1);
        EXPECT_EQ(tier->getName(), "");
        ASSERT_NE(tier->getChartsReward(), nullptr);
    }
    EXPECT_EQ(charts()->getRewardListByType(102).size(), 2u) << "104 replaced the power tiers";
    EXPECT_TRUE(charts()->getRewardListByType(105).empty());
    EXPECT_EQ(charts()->getChartsRewardByIndex(0, 99), nullptr);
}

// Opening and fetching are separate: the reply's byte opens or closes the charts, and the flag set
// by cs_ranking_open decides whether an opening reply also requests the data.
TEST_F(ChartsDataTest, OpenReplyFetchesEveryChartOnlyWithTheFlag) {
    wire().reply(15111).u8(1).push();
    deliver();
    EXPECT_TRUE(charts()->getRankingOpen());
    EXPECT_EQ(wire().sentCount(15102), 0u);
    charts()->cs_ranking_open(true);
    // Drops the 15110 that the line before sent, so the list compared below holds only what the
    // reply triggers.
    wire().clearSent();
    wire().reply(15111).u8(2).push();
    deliver();
    std::vector<std::pair<uint16_t, uint8_t>> got;
    // Keeps the last byte of each body, which is enough to tell the chart types 101 to 103 apart.
    // The expected order is info and then tiers, chart by chart.
    for (const testsupport::WireRequest& r : wire().sent()) got.emplace_back(r.number, r.body.empty() ? 0 : r.body.back());
    EXPECT_EQ(got, (std::vector<std::pair<uint16_t, uint8_t>>{
                       {15102, 101}, {15107, 101}, {15102, 102}, {15107, 102}, {15102, 103}, {15107, 103}}));
    wire().clearSent();
    wire().reply(15111).u8(0).push();
    deliver();
    EXPECT_FALSE(charts()->getRankingOpen());
    // The flag is still set here, so it is the zero byte alone that holds back the requests.
    EXPECT_TRUE(wire().sent().empty());
    EXPECT_TRUE(charts()->getFetchWhenOpen()) << "never cleared";
}

TEST_F(ChartsDataTest, TaskTableReadsAttributesInOrderAndKeepsTheFirstOfAnId) {
    EXPECT_TRUE(logs.contains("QZ_ChartsManager init charts task template failed,please check if xml/chartstask.xml exist!"));
    EXPECT_EQ(charts()->getChartsTaskTemplateByTaskId(0), nullptr);
    // The table is read when the manager is created. The old instance has to go and the file be
    // written before charts() is called again, or the new rows would not be seen.
    QZ_ChartsManager::destroyInstance();
    // Each row has its own case: a full one, a repeated id, a foreign element, a row without
    // attributes, one without an id, and one whose id follows its description.
    res.write("xml/chartstask.xml",
              "<root><task taskid=\"7\" tasktype=\"2\" taskext=\"e\" taskdec=\"first\">"
              "<taskrewards><reward type=\"1\" tempid=\"21100\" num=\"300\"/><reward tempid=\"5\" num=\"2\"/></taskrewards>"
              "<other/></task>"
              "<task taskid=\"7\" taskdec=\"second\"/><skip taskid=\"8\"/><task/>"
              "<task tasktype=\"3\" taskext=\"x\" taskdec=\"no id\"/>"
              "<task taskdec=\"out\" taskid=\"9\"/></root>");
    QZ_ChartsManager* m = charts();
    ChartsTaskTemplate* t = m->getChartsTaskTemplateByTaskId(7);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->taskDec, "first");
    EXPECT_EQ(t->taskExt, "e");
    EXPECT_EQ(t->getChartsType(), 2);
    ASSERT_EQ(t->getRewards().size(), 2u);
    EXPECT_EQ(t->getRewards()[0]->getValueID(), 21100);
    EXPECT_EQ(t->getRewards()[0]->getNumber(), 300u);
    EXPECT_EQ(t->getRewards()[1]->getType(), 0) << "a missing attribute reads 0";
    EXPECT_EQ(t->getRewards()[1]->getValueID(), 5);
    EXPECT_EQ(m->getChartsTaskTemplateByTaskId(8), nullptr) << "only task rows";
    EXPECT_TRUE(logs.contains("Error: task empty item in templete."));
    // An absent id reads as 0 and the attributes after it are still taken, so the row is found
    // under 0. Leaving an attribute out is allowed; only a wrong order is not.
    ChartsTaskTemplate* noId = m->getChartsTaskTemplateByTaskId(0);
    ASSERT_NE(noId, nullptr);
    EXPECT_EQ(noId->getChartsType(), 3);
    EXPECT_EQ(noId->taskDec, "no id");
    EXPECT_EQ(m->getChartsTaskTemplateByTaskId(9), nullptr) << "an attribute out of its place stops the row";
}

}  // namespace
}  // namespace socialtest
