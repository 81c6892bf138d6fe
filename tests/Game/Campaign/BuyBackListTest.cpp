// The buy-back list and its rows: the buyable rows and the empty mark, the redraw on new
// information, the reward popups of a buy-back and of the offline reward, and the gold check.
#include <gtest/gtest.h>

#include "CampaignFixture.h"
#include "Common/TableView.h"
#include "Game/Activity/ExploreManager.h"
#include "Game/Campaign/QZ_LayerExplore.h"
#include "Game/Campaign/QZ_NodeExploreUnit.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_LayerMultiBoxShow.h"
#include "Game/UI/QZ_LayerRewardMore.h"
#include "Game/UI/QZ_LayerRewardOne.h"
#include "engine/LabelTTF.h"
#include "support/BuyBackData.h"

namespace campaigntest {
namespace {

using testsupport::BuyBackEntry;
using testsupport::WireFrame;

class BuyBackListTest : public CampaignTest {
protected:
    // The manager is dropped before the table is written, so the instance a test makes later
    // starts without the entries of the test before and finds these three rows. Their names serve
    // as expected texts, as in the row of entry 1, which shows "A".
    void SetUp() override {
        CampaignTest::SetUp();
        itemTemplete(30001, "Jade");
        ExploreManager::destroyInstance();
        testsupport::writeExploreTable({{1, "A", "a.png"}, {2, "B", "b.png"}, {3, "C", "c.png"}});
    }
    void TearDown() override {
        ExploreManager::destroyInstance();
        CampaignTest::TearDown();
    }
    // The list pushed on a plain window of the running scene (the manager made first, as the
    // loading does, so it reads each reply before the list).
    QZ_LayerExplore* open() {
        ExploreManager::getInstance();
        QZ_LayerWindow* base = QZ_LayerWindow::create();
        scene()->addChild(base);
        QZ_LayerExplore* list = QZ_LayerExplore::create();
        base->pushLayer(list, false);
        step();
        return list;
    }
    void push(const WireFrame& f) {
        wire().inject(f.bytes());
        step(2);
    }
    // A missing member and a member that is no label both read as "(none)", because dynamic_cast
    // gives null for each. A wrong layout name therefore fails the comparison with a readable text
    // instead of crashing the test.
    static std::string labelText(engine::Node* root, const char* name) {
        auto* l = dynamic_cast<engine::LabelTTF*>(member(root, name));
        return l ? l->getString() : "(none)";
    }
};

TEST_F(BuyBackListTest, OnlyBuyableRowsAreListedAndNewInformationRedraws) {
    // The third value of an entry decides whether it is listed and the fourth is its price. Entry
    // 1 has a 1 there and is left out, entry 2 has a 0 and becomes the one row.
    testsupport::giveBuyBackInfo({{1, {{5, 30001, 2}}, 1, 20}, {2, {{5, 30001, 3}}, 0, 30}});
    QZ_LayerExplore* list = open();
    ASSERT_NE(list->getTable(), nullptr);
    EXPECT_EQ(list->numberOfCellsInTableView(list->getTable()), 1u);
    EXPECT_FALSE(list->getNoExplore()->isVisible());
    EXPECT_TRUE(list->getNodeRoot()->isVisible());
    QZ_NodeExploreUnit* row = find<QZ_NodeExploreUnit>(list);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getTypeId(), 2) << "the bought entry sorts behind";
    // The open list is not touched here: the message alone must bring it from one row to none and
    // turn on the empty mark.
    push(testsupport::buyBackInfo({{2, {{5, 30001, 3}}, 1, 30}}));
    EXPECT_EQ(list->numberOfCellsInTableView(list->getTable()), 0u);
    EXPECT_TRUE(list->getNoExplore()->isVisible());
}

TEST_F(BuyBackListTest, ARowShowsItsRewardsPriceAndTimesAndHidesEmptyLines) {
    // The item's name and count are joined in one label, so 2 of item 30001 read "Jade：2". Entry 1
    // has a single reward, which leaves its second line hidden, and entry 2 has none, which hides
    // both lines.
    testsupport::giveBuyBackInfo({{1, {{5, 30001, 2}}, 3, 20}, {2, {}, 0, 5}});
    QZ_NodeExploreUnit* row = QZ_NodeExploreUnit::create();
    row->setData(ExploreManager::getInstance()->getDataByTypeId(1));
    EXPECT_EQ(labelText(row, "rewardType"), "Jade：2");
    EXPECT_EQ(labelText(row, "leftTimes"), "3");
    EXPECT_EQ(labelText(row, "expense"), "20");
    EXPECT_EQ(labelText(row, "rewardDetail"), "A");
    EXPECT_TRUE(member(row, "rewardType")->isVisible());
    EXPECT_FALSE(member(row, "rewardType1")->isVisible());
    EXPECT_FALSE(member(row, "rewardCount1")->isVisible());
    QZ_NodeExploreUnit* empty = QZ_NodeExploreUnit::create();
    empty->setData(ExploreManager::getInstance()->getDataByTypeId(2));
    for (const char* name : {"rewardType", "rewardCount", "rewardType1", "rewardCount1"})
        EXPECT_FALSE(member(empty, name)->isVisible()) << name;
}

TEST_F(BuyBackListTest, BuyingNeedsGoldAndBonusGoldToCoverThePrice) {
    testsupport::giveBuyBackInfo({{1, {{5, 30001, 2}}, 0, 20}});
    QZ_NodeExploreUnit* row = QZ_NodeExploreUnit::create();
    scene()->addChild(row);
    row->setData(ExploreManager::getInstance()->getDataByTypeId(1));
    // 10 gold and 9 bonus gold make 19, one short of the price of 20, so the click must prompt and
    // send nothing.
    role()->setGold(10);
    role()->setGoldBoune(9);
    clearPrompts();
    row->onRewardClick(nullptr);
    step();
    EXPECT_EQ(wire().sentCount(15505), 0u);
    EXPECT_NE(prompts().find("30000154|30000155)"), std::string::npos) << prompts();
    // Now 10 + 10 equals the price exactly, which is enough. The request carries the entry's type
    // id, 1.
    role()->setGoldBoune(10);
    clearPrompts();
    row->onRewardClick(nullptr);
    step();
    ASSERT_EQ(wire().sentCount(15505), 1u);
    EXPECT_EQ(wire().lastSent(15505)->fields().u16(), 1);
    EXPECT_EQ(prompts(), "removeALLMessage\nwait(15)");
}

TEST_F(BuyBackListTest, ABuyBackShowsItsRewardsWithoutExperienceThenAsksAgain) {
    // Entry 1: experience and one item -> one reward; entry 2: two items -> the list.
    testsupport::giveBuyBackInfo({{1, {{4, 0, 900}, {5, 30001, 2}}, 0, 20}, {2, {{5, 30001, 1}, {1, 0, 50}}, 0, 20}});
    QZ_LayerExplore* list = open();
    // An id of 0 stands for no purchase. The count of 0 also shows that opening the list sent no
    // 15501 by itself.
    push(WireFrame(15506).u16(0));
    EXPECT_EQ(wire().sentCount(15501), 0u) << "nothing bought";
    // The 900 experience is left out of the popup, so one item remains and the single-reward layer
    // is chosen. Entry 2 keeps both of its rewards and needs the list.
    push(WireFrame(15506).u16(1));
    EXPECT_NE(find<QZ_LayerRewardOne>(scene()), nullptr);
    EXPECT_EQ(find<QZ_LayerRewardMore>(scene()), nullptr);
    EXPECT_EQ(wire().sentCount(15501), 1u);
    push(WireFrame(15506).u16(2));
    EXPECT_NE(find<QZ_LayerRewardMore>(scene()), nullptr);
    // The sent messages are not cleared in between, so 2 means one new request for each buy-back.
    EXPECT_EQ(wire().sentCount(15501), 2u);
    (void)list;
}

TEST_F(BuyBackListTest, TheOfflineRewardOpensTheListUpToFourAndTheBoxesBeyond) {
    open();
    // The written count is n + 1 because the experience record comes before the n items: for n = 4
    // the message announces 5 records.
    auto reward = [](WireFrame& f, int n) {
        f.u32(7200).u16(static_cast<uint16_t>(n + 1)).u8(4).u16(0).u32(300);
        for (int i = 0; i < n; ++i) f.u8(5).u16(30001).u32(1);
    };
    WireFrame onlyExp(15508);
    reward(onlyExp, 0);
    push(onlyExp);
    EXPECT_EQ(find<QZ_LayerRewardMore>(scene()), nullptr) << "experience alone shows nothing";
    WireFrame four(15508);
    reward(four, 4);
    push(four);
    EXPECT_NE(find<QZ_LayerRewardMore>(scene()), nullptr);
    // Four items are sent before five because the boxes must still be absent here; once the larger
    // reward has opened them, this check could not tell the two cases apart.
    EXPECT_EQ(find<QZ_LayerMultiBoxShow>(scene()), nullptr);
    WireFrame five(15508);
    reward(five, 5);
    push(five);
    EXPECT_NE(find<QZ_LayerMultiBoxShow>(scene()), nullptr);
    // Six records were sent and five are kept here, so the experience is not counted among the
    // rewards.
    EXPECT_EQ(ExploreManager::getInstance()->getOfflineReward().getRewards()->count(), 5u)
        << "the manager's records stay whole";
}

}  // namespace
}  // namespace campaigntest
