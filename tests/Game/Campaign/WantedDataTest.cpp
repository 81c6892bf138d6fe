// The wanted missions' data: the table, the mission list through each reply, the refresh count.
#include <gtest/gtest.h>

#include "CampaignFixture.h"
#include "Game/Campaign/IdTemplete.h"
#include "Game/Campaign/QZ_DataWanted.h"
#include "Game/Item/RewardTempleteValue.h"
#include "support/ActivityData.h"

namespace campaigntest {
namespace {

using testsupport::WantedMission;

// Each test feeds the manager reply frames, or calls one of its requests, and then reads the
// result through its getters, the prompts or the log.
class WantedDataTest : public CampaignTest {
protected:
    void SetUp() override {
        CampaignTest::SetUp();
        std::string texts = campaignTexts();
        // The four extra texts equal their own keys, so a prompt such as toast(60000274) tells
        // exactly which key the manager looked up.
        for (const char* k : {"60000270", "60000274", "90000040", "90000042"}) texts += std::string(k) + "=" + k + "\n";
        loadTexts(texts);
        wanted();  // made at login, before any reply
    }
    static QZ_DataWanted* wanted() { return QZ_DataWanted::getInstance(); }
    // The frame is taken by value, so a chain such as wire().reply(17604).u8(3).u16(9) can be
    // passed directly. Checks belong after this call, because the pushed frame is handled during
    // the step.
    void deliver(testsupport::WireFrame f) {
        f.push();
        step();
    }
    // A reward block with only coins.
    static void block(testsupport::WireFrame& f, uint32_t coins) { f.u32(coins).u32(0).u32(0).u32(0).u32(0).u16(0).u16(0); }
    // Builds the shape shared by 17611, 17615 and 17617: a result byte, a 16-bit count and that
    // many missions. The count is written even for an empty list or a failure result. The caller
    // still has to deliver the frame.
    testsupport::WireFrame missions(uint16_t number, uint8_t result, const std::vector<WantedMission>& list) {
        testsupport::WireFrame f = wire().reply(number);
        f.u8(result).u16(static_cast<uint16_t>(list.size()));
        for (const WantedMission& m : list) testsupport::writeWantedMission(f, m);
        return f;
    }
    // The refresh number comes last, after the missions, and counts refreshes already used, not
    // those left.
    void info(const std::vector<WantedMission>& list, uint16_t used) {
        testsupport::WireFrame f = wire().reply(17602);
        // The three leading values differ from each other, so a reader that swaps two of them
        // fails the first test.
        f.u16(10).u16(20).u16(30).u16(static_cast<uint16_t>(list.size()));
        for (const WantedMission& m : list) testsupport::writeWantedMission(f, m);
        deliver(f.u16(used));
    }
    // Joins the ids in list order with single spaces, so one string comparison checks membership
    // and order together. An empty list gives an empty string.
    std::string ids() const {
        std::string out;
        for (engine::Ref* o : *wanted()->getTaskList())
            out += (out.empty() ? "" : " ") + std::to_string(static_cast<WantedServerInfo*>(o)->getTaskId());
        return out;
    }
};

TEST_F(WantedDataTest, InfoFillsTheListAndTheRefreshCountNeverBelowZero) {
    info({{1, 100, 60, {7, 8}}, {2, 0, 0, {}}}, 1);
    EXPECT_EQ(wanted()->getWantedScore(), 10);
    EXPECT_EQ(wanted()->getPercentPlus(), 20);
    EXPECT_EQ(wanted()->getDoubleNeedGold(), 30);
    EXPECT_EQ(ids(), "1 2");
    // One used refresh leaves two, so the allowance is three.
    EXPECT_EQ(wanted()->getRefreshCount(), 2);
    EXPECT_TRUE(wanted()->checkGerIsWorking(8));
    EXPECT_FALSE(wanted()->checkGerIsWorking(9));
    // Five used refreshes would give 3 - 5 = -2, and the count must stop at 0. The empty list also
    // has to replace the old missions and release general 8.
    info({}, 5);
    EXPECT_EQ(wanted()->getRefreshCount(), 0);
    EXPECT_EQ(ids(), "");
    EXPECT_FALSE(wanted()->checkGerIsWorking(8));
}

TEST_F(WantedDataTest, DrawPutsTheFirstBlockToTheDrawTheRestToTheExtraListAndRemovesTheMission) {
    info({{1, 100, 60, {7}}, {2, 100, 60, {}}}, 0);
    // The draw reply carries no mission id. The manager removes the mission named by the last
    // request, so the request has to come before the reply.
    wanted()->cs_rewardTask_draw(1);
    EXPECT_EQ(wire().lastSent(17603)->fields().u16(), 1);
    testsupport::WireFrame f = wire().reply(17604);
    // Result 1, 5 points, the double flag and three blocks. The score becomes 10 + 5 = 15. The
    // block with 11 coins goes to the draw, and 12 and 13 go to the extra list, where index 1
    // holds 13.
    f.u8(1).u16(5).u8(1).u16(3);
    block(f, 11);
    block(f, 12);
    block(f, 13);
    deliver(f);
    EXPECT_EQ(wanted()->getDrawInfo()->getIsSucess(), 1);
    EXPECT_TRUE(wanted()->getDrawInfo()->getIsDoule());
    EXPECT_EQ(wanted()->getWantedScore(), 15);
    ASSERT_EQ(wanted()->getDrawInfo()->getRewardList()->count(), 1u);
    EXPECT_EQ(wanted()->getExtraRewardList()->count(), 2u);
    EXPECT_EQ(static_cast<RewardTempleteValue*>(wanted()->getExtraRewardList()->objectAtIndex(1))->getNumber(), 13u);
    EXPECT_EQ(ids(), "2");
    EXPECT_FALSE(wanted()->checkGerIsWorking(7));

    clearPrompts();
    wanted()->cs_rewardTask_draw(2);
    // A failed draw changes no stored state: the 9 after the result is not added to the score,
    // mission 2 stays and the extra rewards of the previous draw remain.
    deliver(wire().reply(17604).u8(3).u16(9));
    EXPECT_NE(prompts().find("toast(60000274)"), std::string::npos);
    EXPECT_EQ(ids(), "2");
    EXPECT_EQ(wanted()->getWantedScore(), 15);
    EXPECT_EQ(wanted()->getExtraRewardList()->count(), 2u);
}

TEST_F(WantedDataTest, StartMovesListedMissionsLastAndDropsOthers) {
    info({{1, 0, 0, {}}, {2, 0, 0, {}}, {3, 0, 0, {}}}, 0);
    // Mission 9 is not in the list, so it is dropped whole and its general 4 does not count as
    // working.
    deliver(missions(17611, 1, {{9, 100, 60, {4}}}));
    EXPECT_EQ(ids(), "1 2 3");
    EXPECT_FALSE(wanted()->checkGerIsWorking(4));
    // Mission 1 is listed: its old entry goes and the new one is appended, which turns "1 2 3"
    // into "2 3 1".
    deliver(missions(17611, 1, {{1, 100, 60, {4}}}));
    EXPECT_EQ(ids(), "2 3 1");
    EXPECT_TRUE(wanted()->checkGerIsWorking(4));
    clearPrompts();
    deliver(missions(17611, 4, {}));
    EXPECT_NE(prompts().find("toast(60000270)"), std::string::npos);
}

TEST_F(WantedDataTest, RefreshAndAccelerateReplaceTheRequestedMissionInPlace) {
    info({{1, 0, 0, {}}, {2, 0, 0, {}}, {3, 0, 0, {}}}, 3);
    wanted()->cs_rewardTask_refresh(2);
    EXPECT_EQ(wanted()->getRefreshTaskID(), 2);
    // The new mission has id 7 while the request named 2, so the slot can only be found through
    // the remembered request id. The place in the middle is kept.
    deliver(missions(17615, 1, {{7, 0, 0, {}}}));
    EXPECT_EQ(ids(), "1 7 3");
    EXPECT_EQ(wanted()->getRefreshCount(), 0);
    wanted()->cs_rewardTask_accelerate(3);
    deliver(missions(17617, 1, {{3, 50, 10, {6}}}));
    EXPECT_EQ(ids(), "1 7 3");
    EXPECT_TRUE(wanted()->checkGerIsWorking(6));
    clearPrompts();
    // The frame carries mission 8, but with result 3 the list must stay as it was and only the
    // text appears.
    deliver(missions(17615, 3, {{8, 0, 0, {}}}));
    EXPECT_EQ(ids(), "1 7 3");
    EXPECT_NE(prompts().find("toast(90000042)"), std::string::npos);
}

TEST_F(WantedDataTest, ChoiceRefillsThePreviewOnlyOnResultOne) {
    testsupport::WireFrame f = wire().reply(17606);
    f.u8(1).u16(2);
    block(f, 5);
    block(f, 6);
    deliver(f);
    EXPECT_EQ(wanted()->getChooseRewardList()->count(), 2u);
    // This frame ends after its result. The two earlier blocks stay, while result 1 with a count
    // of 0, sent next, empties the preview.
    deliver(wire().reply(17606).u8(3));
    EXPECT_EQ(wanted()->getChooseRewardList()->count(), 2u);
    deliver(wire().reply(17606).u8(1).u16(0));
    EXPECT_EQ(wanted()->getChooseRewardList()->count(), 0u);
}

TEST_F(WantedDataTest, TableReadsAttributesInOrderAndSkipsEmptyRows) {
    writeTable("xml/wanted_mission.xml",
               R"(<root><mission id="4" name="hunt" star="3" successrate="80" generalneed1="1" generalneed2="2" )"
               R"(generalneed3="3" generalneed4="4" generalneed5="5" refreshneed="21101" refreshnum="20" mintime="600"/>)"
               R"(<mission/><mission name="x" id="5"/></root>)");
    // SetUp has already made the manager without this table. It is destroyed after the file is
    // written, so the next wanted() reads the new rows.
    QZ_DataWanted::destroyInstance();
    WantedInfoTemplete* t = wanted()->getWantedTempleteById(4);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->getTaskName(), "hunt");
    EXPECT_EQ(t->getGerNeed4(), 4);
    // The value comes from the refreshneed attribute, whose name differs from the getter's.
    EXPECT_EQ(t->getAccelerateNeedID(), 21101u);
    EXPECT_EQ(t->getMiniAcceTime(), 600u);
    // The empty row is logged and left out. The row with name before id is still counted, yet it
    // cannot be found under 5 because attributes are read by position.
    EXPECT_EQ(wanted()->getTempleteList()->count(), 2u);
    EXPECT_TRUE(m_log.contains("Error: explore empty item in templete."));
    EXPECT_EQ(wanted()->getWantedTempleteById(5), nullptr) << "out-of-order id is not read";
    EXPECT_TRUE(m_log.contains("can not find this task"));
}

TEST_F(WantedDataTest, StartRequestWritesTheDoubleFlagAndTheGenerals) {
    GerData* g = lineUpGeneral(0, 77, 1001, 1, 0);
    wanted()->cs_rewardTask_start(4, true, {g});
    const testsupport::WireRequest* r = wire().lastSent(17610);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->expected, 17611);
    // Each read moves the cursor, so the checks must follow the wire order: mission id, double
    // flag, number of generals, then a 64-bit uid for each general.
    testsupport::WireFields f = r->fields();
    EXPECT_EQ(f.u16(), 4);
    EXPECT_EQ(f.u8(), 1);
    EXPECT_EQ(f.u16(), 1);
    EXPECT_EQ(f.u64(), 77u);
}

}  // namespace
}  // namespace campaigntest
