// The collect encounter's panel: the count-down and its collect, the pay checks, the force
// collect's outcomes by pay type and encounter type, failures and giving up.
#include <gtest/gtest.h>

#include "CampaignFixture.h"
#include "Common/SocketClient.h"
#include "Common/SocketHeartBit.h"
#include "Game/Campaign/QZ_ExplorerManager.h"
#include "Game/Campaign/QZ_LayerMainCampaign.h"
#include "Game/Campaign/QZ_NodeFastCollect.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/ItemMessages.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_LayerRewardOne.h"
#include "engine/LabelTTF.h"
#include "support/ExplorerData.h"

namespace campaigntest {
namespace {

// Drives the collect panel over a running hub and checks what it sends, shows and changes when
// scripted server replies come in. Set-up fixes the server clock, then writes the encounter table,
// hands out the encounters and starts the hub. A test gives the role or the bag its means, opens
// the panel, clicks, and pushes the reply. The encounter list in the explorer manager is the state
// they share: a successful collect or give-up takes the encounter out of it, a failure leaves it
// there.
class FastCollectTest : public CampaignTest {
protected:
    void SetUp() override {
        CampaignTest::SetUp();
        SocketClient::getInstance()->getHeartBit()->setServerTime(1000);
        // 601 gives 500 coins (costs 2 items 21108, 100 reputation, 20 gold); 602 a general.
        testsupport::AdventureRow coins{601, 4, "C", 1};
        coins.collectType = 1, coins.collectValue = 21100, coins.collectNum = 500;
        coins.cost1 = 2, coins.cost2 = 100, coins.cost3 = 20;
        testsupport::AdventureRow general{602, 5, "G", 0};
        general.collectType = 2, general.collectValue = 1001, general.collectNum = 1;
        general.cost1 = 1, general.cost2 = 200, general.cost3 = 40;
        testsupport::writeAdventureTable({coins, general});
        // Both encounters end at 4661. With the server clock at 1000 that leaves 3661 seconds, or
        // 3600 + 60 + 1, which the panel shows as 1:01:01.
        testsupport::giveEncounters({{601, 9000, 4661}, {602, 9000, 4661}});
        m_hub = runHub(18);
    }
    void TearDown() override {
        // The manager is a singleton, so the encounters given in set-up would otherwise reach into
        // the next test.
        QZ_ExplorerManager::destroyInstance();
        CampaignTest::TearDown();
    }
    // The panel in the hub's place, as the map node opens it.
    QZ_NodeFastCollect* open(uint16_t id) {
        QZ_NodeFastCollect* panel = QZ_NodeFastCollect::create(id);
        if (panel) m_hub->showSubLayer(panel);
        step();
        return panel;
    }
    // Puts one stack into the bag by way of the server's new-item message. A failed ASSERT inside
    // a helper ends the helper alone, so the calling test would still run on.
    void holdItems(uint16_t tid, uint16_t count) {
        // Called for its effect, not its result: the manager has to exist before the message below
        // arrives.
        ItemManager::getInstance();
        wire().reply(ItemMsg::kNew).u16(1).u64(77).u16(tid).u8(0).u8(0).u16(count).u32(0).u16(0).push();
        step();
        ASSERT_EQ(ItemManager::getInstance()->getItemEntityCount(tid), count);
    }
    // Answers a force collect by echoing the encounter and the pay type. Result 1 is the success
    // these tests use and 5 the failure.
    void forceReply(uint16_t id, uint8_t pay, uint8_t result) {
        wire().reply(QZ_NodeFastCollect::kForceCollectReply).u16(id).u8(pay).u8(result).push();
        step(2);
    }
    bool current(uint16_t id) { return QZ_ExplorerManager::getInstance()->getExplorerDataByID(id) != nullptr; }
    QZ_LayerMainCampaign* m_hub = nullptr;
};

TEST_F(FastCollectTest, TheCountDownShowsTheTimeLeftAndCollectsWhenItRuns_Out) {
    QZ_NodeFastCollect* panel = open(601);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getTimeTick()->getString(), "1:01:01");
    EXPECT_EQ(wire().sentCount(10514), 0u);
    testsupport::giveEncounters({{601, 9000, 900}});  // ripe now
    // The new end time 900 lies 100 seconds behind the clock. The open panel picks it up at its
    // next tick, within 1.1 seconds, and shows 0:00:00, not a negative time.
    frames().runFor(1.1);
    ASSERT_EQ(wire().sentCount(10514), 1u);
    EXPECT_EQ(wire().lastSent(10514)->fields().u16(), 601);
    EXPECT_EQ(panel->getTimeTick()->getString(), "0:00:00");
    frames().runFor(3.0);
    EXPECT_EQ(wire().sentCount(10514), 1u) << "the count-down stopped";
}

TEST_F(FastCollectTest, AMissingEncounterMakesNoPanel) {
    // Drops the prompts left from set-up, since the comparison below is against the whole prompt
    // log.
    clearPrompts();
    EXPECT_EQ(QZ_NodeFastCollect::create(999), nullptr);
    EXPECT_EQ(prompts(), "removeALLMessage\nwait(3)");
}

// Each pay type is tried at its edge: 2 items for a cost of 2 pass, 99 reputation for 100 fails,
// and 15 + 5 gold for 20 passes.
TEST_F(FastCollectTest, PayFlagsCompareAtLeastAndAddBonusGold) {
    holdItems(21108, 2);
    role()->setReputation(99);
    role()->setGold(15);
    role()->setGoldBoune(5);
    QZ_NodeFastCollect* panel = open(601);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->canPay(1)) << "two items for a cost of two";
    EXPECT_FALSE(panel->canPay(2));
    EXPECT_TRUE(panel->canPay(3)) << "15 gold and 5 bonus for 20";
    clearPrompts();
    // A pay type the role can't afford is stopped on the client, so no 10516 goes out.
    panel->onUserType2Click(nullptr, 0);
    EXPECT_EQ(wire().sentCount(10516), 0u);
    panel->onUserType1Click(nullptr, 0);
    step();
    ASSERT_EQ(wire().sentCount(10516), 1u);
    auto f = wire().lastSent(10516)->fields();
    EXPECT_EQ(f.u16(), 601);
    EXPECT_EQ(f.u8(), 1);
}

TEST_F(FastCollectTest, ForceCollectOutcomesByPayAndEncounterType) {
    role()->setReputation(300);
    role()->setGold(100);
    QZ_NodeFastCollect* panel = open(601);
    ASSERT_NE(panel, nullptr);
    panel->onUserType2Click(nullptr, 0);
    clearPrompts();
    forceReply(601, 2, 1);
    // Reputation is taken on the client once the reply succeeds: 300 - 100 = 200. Gold, further
    // down, is left unchanged.
    EXPECT_EQ(role()->getReputation(), 200);
    EXPECT_FALSE(current(601));
    EXPECT_EQ(find<QZ_LayerRewardOne>(scene()), nullptr) << "coins show a toast only";

    panel = open(602);
    ASSERT_NE(panel, nullptr);
    panel->onUserType3Click(nullptr, 0);
    forceReply(602, 3, 1);
    EXPECT_EQ(role()->getGold(), 100) << "gold is the server's to take";
    EXPECT_FALSE(current(602));
    // 602 has collect type 2, a general, and opens the reward popup; 601 has type 1, coins, and
    // did not.
    QZ_LayerRewardOne* popup = find<QZ_LayerRewardOne>(scene());
    ASSERT_NE(popup, nullptr);
}

TEST_F(FastCollectTest, PayingWithItemsTakesThemFromTheBag) {
    holdItems(21108, 3);
    QZ_NodeFastCollect* panel = open(601);
    ASSERT_NE(panel, nullptr);
    panel->onUserType1Click(nullptr, 0);
    forceReply(601, 1, 1);
    // The cost of 601 is 2 of these items, so a stack of 3 keeps 1.
    EXPECT_EQ(ItemManager::getInstance()->getItemEntityCount(21108), 1u);
    EXPECT_FALSE(current(601));
}

TEST_F(FastCollectTest, FailuresShowTheirBoxAndKeepThePanel) {
    role()->setGold(100);
    QZ_NodeFastCollect* panel = open(601);
    ASSERT_NE(panel, nullptr);
    panel->onUserType3Click(nullptr, 0);
    // Cleared after the click, so that the exact comparison covers just what the failed reply
    // brings up.
    clearPrompts();
    forceReply(601, 3, 5);
    EXPECT_EQ(prompts(), "removeALLMessage\nremoveALLMessage\nconfirm(10000162||10000014)");
    EXPECT_TRUE(current(601));
    EXPECT_EQ(m_hub->getSubLayer(), panel);
}

TEST_F(FastCollectTest, GivingUpRemovesTheEncounterOnSuccess) {
    QZ_NodeFastCollect* panel = open(601);
    ASSERT_NE(panel, nullptr);
    panel->onGiveupClick(nullptr, 0);
    // Giving up asks first; the request is checked after the box's first button is pressed.
    pressFirst();
    step();
    ASSERT_EQ(wire().sentCount(10510), 1u);
    EXPECT_EQ(wire().lastSent(10510)->fields().u16(), 601);
    // The reply carries a result and no encounter id. Here 2 is a refusal, which keeps the
    // encounter and lets the same panel try again.
    wire().reply(10511).u8(2).push();
    step(2);
    EXPECT_TRUE(current(601));
    panel->onGiveupClick(nullptr, 0);
    pressFirst();
    step();
    wire().reply(10511).u8(1).push();
    step(2);
    EXPECT_FALSE(current(601));
}

}  // namespace
}  // namespace campaigntest
