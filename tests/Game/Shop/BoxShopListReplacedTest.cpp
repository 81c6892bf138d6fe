// The box page while its list is replaced: a new box list (12008) and a take reply (12014) in one
// frame, before the page redraws, then a press of the front card. Under AddressSanitizer a card
// that kept the freed record fails here.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "Common/SocketClient.h"
#include "Common/SocketHeartBit.h"
#include "Game/Activity/QZ_OldUserReturnData.h"
#include "Game/Shop/QZ_LayerShopBox.h"
#include "Game/Shop/QZ_NodeShopBoxUnit.h"
#include "Game/Shop/QZ_ShopManager.h"
#include "Game/Shop/ShopIds.h"
#include "engine/LabelTTF.h"
#include "engine/Scene.h"
#include "support/GameScreenFixture.h"

namespace {

class BoxShopListReplacedTest : public testsupport::GameScreenFixture {
protected:
    void SetUp() override {
        GameScreenFixture::SetUp();
        SocketClient::getInstance()->getHeartBit()->setServerTime(100000);
    }
    void TearDown() override {
        QZ_ShopManager::destroyInstance();
        QZ_OldUserReturnData::destroyInstance();
        GameScreenFixture::TearDown();
    }
    void pushBoxes(const std::vector<uint16_t>& ids) {
        auto f = wire().reply(ShopMsg::kBoxShopInfoReply);
        f.u16(static_cast<uint16_t>(ids.size()));
        for (uint16_t id : ids) f.u16(id).u32(300).u32(2700).u32(0).u32(350);
        f.push();
    }
};

TEST_F(BoxShopListReplacedTest, ATakeInTheFrameOfANewListReadsNoFreedRecord) {
    QZ_ShopManager::getInstance();
    pushBoxes({24001, 24002});
    step();
    QZ_LayerShopBox* page = QZ_LayerShopBox::create();
    scene()->addChild(page);
    step();
    ASSERT_NE(page->getChosenCard(), nullptr);
    QZ_ShopManager::getInstance()->setBoxValueID(24001);

    pushBoxes({24001, 24002});                                      // frees the records the cards show
    wire().reply(ShopMsg::kBoxBangReply).u8(1).u8(ShopIds::kBoxSingle).push();  // the cards' counts are read
    step();
    for (int i = 0; i < 10; ++i) step();                           // the page redraws

    QZ_NodeShopBoxUnit* card = page->getChosenCard();
    ASSERT_NE(card, nullptr);
    auto* listed = static_cast<QZ_ShopBoxTemplete*>(QZ_ShopManager::getInstance()->getBoxArray()->objectAtIndex(0));
    EXPECT_EQ(card->getBox()->getID(), listed->getID());
    card->onCommit1Clicked(nullptr);
    EXPECT_EQ(wire().sentCount(ShopMsg::kBoxShop), 1u);
}

}  // namespace
