// The terrace data: its three tables, the peri states of the answers, the favour rewards and the
// refusal texts.
#include <gtest/gtest.h>

#include <array>

#include "DungeonFixture.h"
#include "Game/Dungeon/QZ_TerraceData.h"
#include "Game/Item/RewardTempleteValue.h"
#include "engine/Array.h"
#include "support/Prompts.h"

namespace dungeontest {
namespace {

// Fixture for the terrace data singleton. States and rewards live in that one instance, so a test
// that needs its own tables must call tables() before it delivers replies: the rebuild drops what
// was received.
class TerraceDataTest : public DungeonTest {
protected:
    void SetUp() override {
        DungeonTest::SetUp();
        // Each id maps to itself, so a toast shows which text was picked and not merely that there
        // was one.
        loadTexts("90000030=90000030\n60000100=60000100\n60000101=60000101\n60000102=60000102\n60000103=60000103\n"
                  "60000104=60000104\n60000105=60000105\n60000106=60000106\n");
        terrace();  // registered at login, before any screen
    }
    QZ_TerraceData* terrace() { return QZ_TerraceData::getInstance(); }
    // Writes the tables and makes the data again.
    void tables(const std::string& peri, const std::string& favor = "", const std::string& skill = "") {
        // The peri table is written even when empty, but an empty favour or skill argument writes
        // no file. The data then meets a missing table, or the one an earlier call in the same
        // test wrote.
        writeTable("xml/treeace/peri.xml", "<root>" + peri + "</root>");
        if (!favor.empty()) writeTable("xml/treeace/favor_cost.xml", "<root>" + favor + "</root>");
        if (!skill.empty()) writeTable("xml/treeace/treeaceskill.xml", "<root>" + skill + "</root>");
        // The tables are read when the instance is made, so the files must be in place before it
        // is destroyed and made again.
        QZ_TerraceData::destroyInstance();
        terrace();
    }
    // 16002 with the states (id, level, battle).
    void info(std::initializer_list<std::array<uint32_t, 3>> states, uint32_t plays = 3) {
        testsupport::WireFrame f = wire().reply(16002);
        // The leading 0 is the success result. The fixed 7 in each state is the skill id, which
        // sits between level and battle flag.
        f.u8(0).u32(plays).u16(static_cast<uint16_t>(states.size()));
        for (const auto& s : states) f.u32(s[0]).u32(s[1]).u32(7).u32(s[2]);
        deliver(f);
    }
    // The cast is unchecked and the array is read directly, so i must be below the array's count.
    static RewardTempleteValue* reward(unsigned i) {
        return static_cast<RewardTempleteValue*>(QZ_TerraceData::getInstance()->getRewardArray()->objectAtIndex(i));
    }
};

TEST_F(TerraceDataTest, TablesByTheCursorRule_EmptyPeriDropped_EmptyCostRowKept_LastFavourWins) {
    // Attributes are matched in a fixed order against a cursor that moves on only at a match. In
    // the last peri the cursor stands on periname when periid is asked for, so the id stays 0; the
    // name then matches. The second peri has no attributes of its own and is dropped, cost row
    // included, which leaves two.
    tables("<peri periid=\"10001\" periname=\"Diao\" peripic=\"p1\">"
           "<cost lv=\"0\" costmoneynum=\"100\" moneyid=\"21100\" costmoneydoc=\"coins\" costpropnum=\"3\" propid=\"27074\"/>"
           "<cost/><cost lv=\"2\" skillintro=\"s2\"/></peri>"
           "<peri><cost lv=\"9\"/></peri>"
           "<peri periname=\"Late\" periid=\"10002\"/>",
           "<cost propid=\"27074\" propnum=\"1\" moneyid=\"21101\" moneynum=\"5\"/><cost/>"
           "<cost propid=\"27075\" propnum=\"2\" moneyid=\"21100\" moneynum=\"9\"/>");
    ASSERT_EQ(terrace()->getPeriNum(), 2);
    periTemplete* first = terrace()->getPeriTempleteByPage(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getperiName(), "Diao");
    EXPECT_EQ(first->getPeriPic(), "p1");
    // The bare cost element counts as a row, so there are three and not two.
    ASSERT_EQ(first->getLevelInfoArray().size(), 3u);
    levelTemplete* zero = first->getLevelTempleteByLv(0);
    ASSERT_NE(zero, nullptr);
    EXPECT_EQ(zero->getCostMoneyNum(), 100);
    EXPECT_EQ(zero->getCostMoneyIntro(), "coins");
    EXPECT_EQ(zero->getCostPropNum(), 3);  // missing attributes do not stop the later ones
    EXPECT_EQ(first->getLevelTempleteByLv(2)->getSkillIntro(), "s2");
    EXPECT_EQ(terrace()->getPeriMaxLv(), 2);
    // Out of order: the id is not read.
    EXPECT_EQ(terrace()->getPeriTempleteByPage(2)->getPeriId(), 0);
    // Pages count from 1, so with two peris both 0 and 3 are out of range and give null.
    EXPECT_EQ(terrace()->getPeriTempleteByPage(3), nullptr);
    EXPECT_EQ(terrace()->getPeriTempleteByPage(0), nullptr);
    EXPECT_TRUE(m_log.contains("Error:empty reward in level templete."));
    // There is one slot for the favour cost and each filled row overwrites it: 27075 and 9 come
    // from the third row.
    EXPECT_EQ(terrace()->getFavorCostId1(), 27075u);
    EXPECT_EQ(terrace()->getFavorCostNum2(), 9u);
    // No skill table was passed above. Its failure is logged and does not keep the other two
    // tables from loading.
    EXPECT_TRUE(m_log.contains("initPeriSkillTemplete failed."));
}

// A cap of 0 has two sources, no peri at all or a peri without cost rows, and a caller cannot tell
// them apart by this value.
TEST_F(TerraceDataTest, MaxLevelIsZeroWithoutTemplatesOrRows) {
    tables("");
    EXPECT_EQ(terrace()->getPeriMaxLv(), 0);
    tables("<peri periid=\"1\"/>");
    EXPECT_EQ(terrace()->getPeriMaxLv(), 0);
}

TEST_F(TerraceDataTest, SkillTiers) {
    tables("", "", "<skill level=\"0\" skilld_description=\"t0\"/><skill level=\"30\" skilld_description=\"t30\"/>"
                   "<skill level=\"40\" skilld_description=\"t40\"/><skill level=\"50\" skilld_description=\"t50\"/>");
    struct Case {
        uint32_t level;
        const char* desc;
    } cases[] = {{29, "t0"}, {30, "t30"}, {39, "t30"}, {49, "t40"}, {120, "t50"}};
    // The highest tier not above the level wins: 39 still gets the text of 30, and 120 that of 50,
    // the last one.
    for (const Case& c : cases) EXPECT_EQ(terrace()->getPeriSkillDesc(c.level), c.desc) << c.level;
    tables("", "", "<skill level=\"30\" skilld_description=\"t30\"/>");
    // Level 29 lies below the only row, so the general text 90000030 stands in for a description.
    EXPECT_EQ(terrace()->getPeriSkillDesc(29), "90000030");
}

TEST_F(TerraceDataTest, InfoFillsTheStatesOnlyOnSuccess_UpdatesTouchKnownIdsOnly) {
    // The body is complete and valid; only the leading 1 marks it as refused. None of it may be
    // stored.
    deliver(wire().reply(16002).u8(1).u32(3).u16(1).u32(10001).u32(2).u32(0).u32(1));
    EXPECT_FALSE(terrace()->getIsRecvInfo());
    // -1 means the peri is not known. It differs from level 0, which a known peri can have, as
    // 10002 does below. For the battling peri, 0 means none.
    EXPECT_EQ(terrace()->getPeriCurrentLvById(10001), -1);
    EXPECT_EQ(terrace()->getCurrentBattlePeriId(), 0);

    info({{10001, 2, 0}, {10002, 0, 1}}, 4);
    EXPECT_TRUE(terrace()->getIsRecvInfo());
    EXPECT_EQ(terrace()->getPlayTimes(), 4u);
    EXPECT_EQ(terrace()->getPeriCurrentLvById(10001), 2);
    EXPECT_EQ(terrace()->getPeriCurrentLvById(10002), 0);
    EXPECT_EQ(terrace()->getCurrentBattlePeriId(), 10002);
    // The highest level among the received states, here the larger of 2 and 0, not the cap from
    // the tables.
    EXPECT_EQ(terrace()->getPeriCurrentMaxLv(), 2);

    // Two states arrive but only 10001 was in the info. 10009 is passed over, battle flag and all,
    // and the list keeps its size of 2.
    deliver(wire().reply(16007).u32(0).u16(2).u32(10001).u32(5).u32(8).u32(0).u32(10009).u32(9).u32(0).u32(1));
    EXPECT_EQ(terrace()->getPeriCurrentLvById(10001), 5);
    EXPECT_EQ(terrace()->getPeriCurrentInfoById(10001)->getSkillId(), 8u);
    EXPECT_EQ(terrace()->getPeriCurrentLvById(10009), -1);
    EXPECT_EQ(terrace()->getCurrentInfoArray().size(), 2u);

    // Battle: both lists apply.
    deliver(wire().reply(16011).u32(0).u16(1).u32(10002).u32(0).u32(0).u32(0).u16(1).u32(10001).u32(5).u32(8).u32(1));
    // The first list takes 10002 out of battle and the second puts 10001 in. Reading only one of
    // them would leave no battling peri or two.
    EXPECT_EQ(terrace()->getCurrentBattlePeriId(), 10001);
    // A refusal changes nothing.
    deliver(wire().reply(16005).u32(3).u16(1).u32(10001).u32(0).u32(0).u32(0));
    // The refused frame carried level 0 for 10001, so a handler that ignored the result would show
    // here.
    EXPECT_EQ(terrace()->getPeriCurrentLvById(10001), 5);
    // A later info stays received after a refused one.
    deliver(wire().reply(16002).u8(2));
    // This frame ends after its result byte, so nothing beyond the result may be read on a
    // refusal.
    EXPECT_TRUE(terrace()->getIsRecvInfo());
}

TEST_F(TerraceDataTest, RefusalsShowTheirTextPerAnswer) {
    // The same result means different texts in different answers: 4 gives 60000104, 60000105 or
    // 60000106, and nothing for 16005. A null text stands for a result that must not toast.
    struct Case {
        uint16_t number;
        uint32_t result;
        const char* text;
    } cases[] = {{16005, 1, "60000100"}, {16007, 1, "60000103"}, {16009, 2, "60000101"}, {16011, 3, "60000102"},
                 {16005, 4, nullptr},    {16007, 4, "60000104"}, {16009, 4, "60000105"}, {16011, 4, "60000106"},
                 {16007, 5, nullptr}};
    for (const Case& c : cases) {
        // Prompts gather until cleared; a toast left from the row before could make this one pass.
        clearPrompts();
        deliver(wire().reply(c.number).u32(c.result));
        std::string p = prompts();
        if (c.text) EXPECT_NE(p.find(std::string("toast(") + c.text + ")"), std::string::npos) << c.number << p;
        else EXPECT_EQ(p.find("toast("), std::string::npos) << c.number << p;
    }
}

TEST_F(TerraceDataTest, FavourRewardsInBlockOrder_EmptiedWhateverTheResult) {
    // After result, plays and energy comes one block: five 32-bit amounts, then a list of props,
    // then a second list whose entry ends in the id 10010. The 100 and the 5 become money rewards
    // and the three zeros give none, so the list holds 2 + 1 + 1 = 4 entries.
    deliver(wire().reply(16009).u32(0).u32(2).u32(55).u16(1)
                .u32(100).u32(0).u32(0).u32(5).u32(0)
                .u16(1).u16(27074).u8(0).u8(0).u16(3)
                .u16(1).u16(1).u16(1).u16(10010));
    EXPECT_EQ(terrace()->getPlayTimes(), 2u);
    EXPECT_EQ(terrace()->getEnergy(), 55u);
    ASSERT_EQ(terrace()->getRewardArray()->count(), 4u);
    struct Want {
        uint8_t type;
        uint16_t id;
        uint32_t number;
    } want[] = {{1, 21100, 100}, {1, 21101, 5}, {1, 27074, 3}, {2, 10010, 1}};
    for (unsigned i = 0; i < 4; ++i) {
        EXPECT_EQ(reward(i)->getType(), want[i].type) << i;
        EXPECT_EQ(reward(i)->getValueID(), want[i].id) << i;
        EXPECT_EQ(reward(i)->getNumber(), want[i].number) << i;
    }
    // A refusal empties the old rewards but leaves the play count at 2, so the list can't be read
    // as the last successful one.
    deliver(wire().reply(16009).u32(2));
    EXPECT_EQ(terrace()->getRewardArray()->count(), 0u);
    EXPECT_EQ(terrace()->getPlayTimes(), 2u);

    // Success with no block is logged as a failure; the block below, filled with zeros, is valid
    // and simply yields no reward.
    deliver(wire().reply(16009).u32(0).u32(1).u32(5).u16(0));
    EXPECT_EQ(terrace()->getRewardArray()->count(), 0u);
    EXPECT_TRUE(m_log.contains("Log reward fail"));
    deliver(wire().reply(16009).u32(0).u32(1).u32(5).u16(1).u32(0).u32(0).u32(0).u32(0).u32(0).u16(0).u16(0));
    EXPECT_EQ(terrace()->getRewardArray()->count(), 0u);
}

TEST_F(TerraceDataTest, RequestsShowTheWaitMaskAndCarryThePeri) {
    clearPrompts();
    terrace()->cs_terrace_played(10003);
    EXPECT_EQ(wire().lastSent(16010)->fields().u32(), 10003u);
    // The request names the answer it waits for, which ties the wait mask to 16011.
    EXPECT_EQ(wire().lastSent(16010)->expected, 16011);
    EXPECT_NE(prompts().find("wait(5)"), std::string::npos) << prompts();
}

}  // namespace
}  // namespace dungeontest
