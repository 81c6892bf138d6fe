// The general and mysterious shop panels: waiting for the bought counts, slots and buy limits,
// refresh rules, the count-down, pushes for other shops, coin tints and closing into the hub.
#include <gtest/gtest.h>

#include "CampaignFixture.h"
#include "Common/QZ_DescriptionCommonTable.h"
#include "Common/QZ_TextMgr.h"
#include "Common/SocketClient.h"
#include "Common/SocketHeartBit.h"
#include "Game/Campaign/QZ_ExplorerManager.h"
#include "Game/Campaign/QZ_LayerMainCampaign.h"
#include "Game/Campaign/QZ_NodeGerShop.h"
#include "Game/Campaign/QZ_NodeSteriousShop.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Shop/QZ_ShopGoodsItem.h"
#include "Game/Shop/QZ_ShopGoodsReward.h"
#include "Game/Shop/QZ_ShopManager.h"
#include "engine/ControlButton.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "support/ExplorerData.h"
#include "support/Prompts.h"

namespace campaigntest {
namespace {

constexpr uint32_t kNow = 100000;

struct Goods {
    uint16_t sell;
    int price = 10;
    uint8_t coin = 1;
    uint16_t bought = 0;
    int max = 2;
};

class EncounterShopTest : public CampaignTest {
protected:
    void SetUp() override {
        CampaignTest::SetUp();
        writeTable("xml/description/currency.xml",
                   "<root><c id=\"1\" Name=\"Gold\" Icon=\"g.png\"/><c id=\"9\" Name=\"Red\" Icon=\"r.png\"/>"
                   "<c id=\"12\" Name=\"Red2\" Icon=\"r.png\"/></root>");
        writeTable("xml/description/config.xml",
                   "<config><file path=\"email_content.xml\"/><file path=\"background_music.xml\"/>"
                   "<file path=\"currency.xml\"/></config>");
        QZ_DescriptionCommonTable::destroyInstance();
        SocketClient::getInstance()->getHeartBit()->setServerTime(kNow);
        testsupport::writeAdventureTable({{2222, 14, "", 0, 0, 2}, {6666, 3, "", 0, 0, 6}});
        role()->setGold(50);
        role()->setGoldBoune(0);
        m_hub = runHub(18);
    }
    void TearDown() override {
        QZ_ExplorerManager::destroyInstance();
        QZ_ShopManager::destroyInstance();
        CampaignTest::TearDown();
    }
    // Shop 6 (the general shop, chapter 6666) or 2 (mysterious, 2222) with those goods.
    QZ_ExplorerShop* shop(uint16_t shopID, const std::vector<Goods>& list, bool loaded = true, uint32_t refresh = kNow + 3600) {
        std::vector<uint16_t> sells;
        std::vector<testsupport::BoughtCount> counts;
        for (const Goods& g : list) {
            QZ_ShopGoodsItem* goods = engine::autoreleased(new QZ_ShopGoodsItem());
            goods->setGoodsID(g.sell);
            goods->setCoinType(g.coin);
            goods->setPrice(g.price);
            goods->setBuyNum(g.max);
            QZ_ShopGoodsReward* reward = engine::autoreleased(new QZ_ShopGoodsReward());
            reward->setRewardType(shopID == 6 ? 0 : 1);
            reward->setRewardValue(shopID == 6 ? 1001 : 30001);
            goods->getRewardArray()->addObject(reward);
            QZ_ShopManager::getInstance()->getGoodsArray()->addObject(goods);
            sells.push_back(g.sell);
            counts.push_back({shopID, g.sell, g.bought});
        }
        testsupport::giveShopList(shopID, refresh, sells);
        if (loaded) testsupport::giveBoughtCounts(counts);
        QZ_ExplorerManager* m = QZ_ExplorerManager::getInstance();
        return shopID == 6 ? m->getGerShop() : m->getSteriousShop();
    }
    template <class Panel>
    Panel* open(QZ_ExplorerShop* record) {
        Panel* panel = Panel::create(record);
        if (panel) m_hub->showSubLayer(panel);
        step();
        return panel;
    }
    static engine::LabelTTF* label(engine::Node* root, const char* name) { return dynamic_cast<engine::LabelTTF*>(member(root, name)); }
    QZ_LayerMainCampaign* m_hub = nullptr;
};

TEST_F(EncounterShopTest, AShopWithoutCountsOpensHiddenAndIsDrawnAfterTheCounts) {
    QZ_ExplorerShop* record = shop(6, {{701}}, false);
    clearPrompts();
    QZ_NodeGerShop* panel = open<QZ_NodeGerShop>(record);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(wire().sentCount(10701), 1u);
    EXPECT_TRUE(testsupport::promptedLine("wait(60)"));
    EXPECT_EQ(panel->getSlotSellID(0), 0);
    testsupport::giveBoughtCounts({{6, 701, 0}});
    wire().reply(10702).u16(0).push();
    step();
    step();
    EXPECT_EQ(panel->getSlotSellID(0), 701);
    EXPECT_TRUE(member(panel, "m_pNode1")->isVisible());
}

TEST_F(EncounterShopTest, RefreshWithoutTokensNeedsTenGold) {
    QZ_NodeGerShop* panel = open<QZ_NodeGerShop>(shop(6, {{701}}));
    EXPECT_EQ(label(panel, "m_pFreshCount")->getString(), "0");
    role()->setGold(6);
    role()->setGoldBoune(3);
    press(panel, "onQuickFreeClick");
    EXPECT_TRUE(testsupport::promptedLine("toast(元宝和刷新令都不足)"));
    EXPECT_EQ(wire().sentCount(10720), 0u);
    role()->setGoldBoune(4);
    press(panel, "onQuickFreeClick");
    ASSERT_EQ(wire().sentCount(10720), 1u);
    EXPECT_EQ(wire().lastSent(10720)->fields().u16(), 6);
}

TEST_F(EncounterShopTest, BuysTheSlotsEntryOrNamesTheMissingCurrency) {
    QZ_NodeGerShop* panel = open<QZ_NodeGerShop>(shop(6, {{701, 10}, {702, 51}, {703, 1, 1, 2, 2}, {704, 1, 1, 5, -1}}));
    EXPECT_TRUE(panel->isSlotAffordable(0));
    EXPECT_FALSE(panel->isSlotAffordable(1));
    EXPECT_EQ(label(panel, "cost2")->getColor(), (engine::Color3B{128, 0, 0}));
    EXPECT_FALSE(dynamic_cast<engine::ControlButton*>(member(panel, "m_pCollect3"))->isEnabled()) << "bought up";
    EXPECT_TRUE(dynamic_cast<engine::ControlButton*>(member(panel, "m_pCollect4"))->isEnabled()) << "no limit";
    press(panel, "onGer2Clicked");
    EXPECT_TRUE(testsupport::promptedLine("toast(Gold不足)"));
    EXPECT_EQ(wire().sentCount(10704), 0u);
    press(panel, "onGer1Clicked");
    ASSERT_EQ(wire().sentCount(10704), 1u);
    testsupport::WireFields f = wire().lastSent(10704)->fields();
    EXPECT_EQ(f.u16(), 6);
    EXPECT_EQ(f.u16(), 701);
    EXPECT_EQ(f.u8(), 1);
    EXPECT_TRUE(panel->isBuyPending());
    clearPrompts();
    wire().reply(10705).u8(1).push();
    step();
    EXPECT_EQ(prompts(), "removeALLMessage\ntoast(" + QZ_TextMgr::getText("10000578") + ")");
    EXPECT_FALSE(panel->isBuyPending());
}

TEST_F(EncounterShopTest, TheCountDownStopsAtTheRefreshTime) {
    QZ_NodeGerShop* panel = open<QZ_NodeGerShop>(shop(6, {{701}}, true, kNow + 2));
    EXPECT_EQ(label(panel, "m_pRefreshTime")->getString(), "00:00:02");
    clearPrompts();
    SocketClient::getInstance()->getHeartBit()->setServerTime(kNow + 3);
    frames().runFor(1.1);
    EXPECT_EQ(label(panel, "m_pRefreshTime")->getString(), "00:00:00");
    EXPECT_EQ(prompts(), "removeALLMessage\nwait(60)");
    frames().runFor(3.0);
    EXPECT_EQ(prompts(), "removeALLMessage\nwait(60)") << "stopped";
}

TEST_F(EncounterShopTest, APushForAnotherShopDoesNotRedraw) {
    QZ_ExplorerShop* record = shop(2, {{701}});
    QZ_NodeSteriousShop* panel = open<QZ_NodeSteriousShop>(record);
    ASSERT_EQ(panel->getSlotSellID(0), 701);
    record->getShopItemArray()->removeAllObjects();
    wire().push(10730).u16(6).push();
    step();
    step();
    EXPECT_EQ(panel->getSlotSellID(0), 701);
    wire().push(10730).u16(2).push();
    step();
    step();
    EXPECT_EQ(panel->getSlotSellID(0), 0);
}

TEST_F(EncounterShopTest, MysteriousCoinTypesTwelveAndNineShareATint) {
    QZ_NodeSteriousShop* panel = open<QZ_NodeSteriousShop>(shop(2, {{701, 0, 9}, {702, 0, 12}, {703, 0, 1}}));
    engine::Color3B nine = dynamic_cast<engine::Sprite*>(member(panel, "moneyicon1"))->getColor();
    EXPECT_EQ(nine, (engine::Color3B{0, 252, 255}));
    EXPECT_EQ(dynamic_cast<engine::Sprite*>(member(panel, "moneyicon2"))->getColor(), nine);
    EXPECT_NE(dynamic_cast<engine::Sprite*>(member(panel, "moneyicon3"))->getColor(), nine);
    EXPECT_EQ(label(panel, "labelSoul3")->getString(), "0");
}

TEST_F(EncounterShopTest, CloseGivesTheHubBackItsScreen) {
    QZ_NodeGerShop* panel = open<QZ_NodeGerShop>(shop(6, {{701}}));
    ASSERT_EQ(m_hub->getSubLayer(), panel);
    press(panel, "onCloseClick");
    step();
    EXPECT_NE(m_hub->getSubLayer(), panel);
}

}  // namespace
}  // namespace campaigntest
