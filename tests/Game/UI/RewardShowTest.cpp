/*
 * Builds reward blocks as raw bytes, lets QZ_RewardData read them, and checks which popup each one
 * opens. A block with nothing in it answers 0 and opens no popup, a single reward opens the
 * one-reward popup, and coins with an item open the list popup. The popup becomes the sublayer of
 * the window passed in; with a null window it goes on the main scene's current screen when there
 * is one. The worship variant is checked the same way, with a font size and a city number passed
 * along.
 */
#include <gtest/gtest.h>

#include "Common/SerBuffer.h"
#include "Game/CityWar/QZ_LayerCityBattleWorshipAllReward.h"
#include "Game/Item/RewardTempleteValue.h"
#include "Game/Main/QZ_LayerMain.h"
#include "Game/Main/QZ_SceneMain.h"
#include "Game/UI/QZ_LayerRewardMore.h"
#include "Game/UI/QZ_LayerRewardOne.h"
#include "Game/UI/QZ_RewardData.h"
#include "UiLayouts.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "support/GameDataFixture.h"

namespace {

class RewardShowTest : public testsupport::GameDataFixture {
protected:
    void SetUp() override {
        GameDataFixture::SetUp();
        for (const char* f : {"ccbfiles/gui_reward_one.ccbi", "ccbfiles_2/gui_reward_one.ccbi", "ccbfiles/gui_reward_one_s.ccbi"})
            writeResource(f, uilayouts::rewardOne().toXml());
        writeResource("ccbfiles/gui_reward_more.ccbi", uilayouts::rewardMore().toXml());
        itemTemplete(21100, "Coin");
        itemTemplete(3001, "Sword");
        parent = QZ_LayerWindow::create();
        m_scene->addChild(parent);
    }
    // A block: coins, then items (id, count) and generals (type ids).
    QZ_RewardData* block(uint32_t coin, std::vector<std::pair<uint16_t, uint16_t>> items, std::vector<uint16_t> gers) {
        // The writes must keep this exact order, since the reader has only the bytes to go by. The
        // two list counts are written even when zero, so an empty block is still 4 + 16 + 2 + 2 =
        // 24 bytes long.
        SerBuffer b;
        b.WriteUINT32(coin);
        for (int i = 0; i < 4; ++i) b.WriteUINT32(0);
        b.WriteUINT16(static_cast<uint16_t>(items.size()));
        for (auto& i : items) b.WriteUINT16(i.first), b.WriteUINT8(0), b.WriteUINT8(0), b.WriteUINT16(i.second);
        b.WriteUINT16(static_cast<uint16_t>(gers.size()));
        // A general has no count here, only a type id in the last of three 16-bit fields, so each
        // id stands for one general.
        for (uint16_t g : gers) b.WriteUINT16(0), b.WriteUINT16(0), b.WriteUINT16(g);
        return QZ_RewardData::create(&b);
    }
    QZ_LayerWindow* parent = nullptr;
};

TEST_F(RewardShowTest, EmptyBlockShowsNothing) {
    EXPECT_EQ(block(0, {}, {})->showReward(parent, 0), 0);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    EXPECT_EQ(block(0, {}, {})->showWorshipReward(parent, 12, 3), 0);
}

TEST_F(RewardShowTest, CoinsAloneShowTheSingleRewardPopupOnTheWindow) {
    EXPECT_EQ(block(500, {}, {})->showReward(parent, 20), 1);
    auto* one = dynamic_cast<QZ_LayerRewardOne*>(parent->getSubLayer());
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->getParent(), parent);
    EXPECT_EQ(one->getType(), 1);
    // The coin amount carries no item id; it is turned into a type 1 reward with template 21100,
    // which is why SetUp must register that template for the name.
    EXPECT_EQ(one->getTypeID(), 21100);
    EXPECT_EQ(one->getNum(), 500u);
    EXPECT_EQ(one->getNameLabel()->getString(), "Coin*500");
    EXPECT_TRUE(m_log.contains("ValueID : 21100 , Number : 500 "));
}

TEST_F(RewardShowTest, OneGeneralShowsTheGeneralForm) {
    gerTemplete(501, "Guan");
    EXPECT_EQ(block(0, {}, {501})->showReward(parent, 0), 1);
    auto* one = dynamic_cast<QZ_LayerRewardOne*>(parent->getSubLayer());
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->getLayoutFile(), "ccbfiles/gui_reward_one_s.ccbi");
    EXPECT_EQ(one->getType(), 2);
    EXPECT_EQ(one->getNum(), 1u);
}

TEST_F(RewardShowTest, CoinsAndAnItemShowTheListPopupCoinFirst) {
    EXPECT_EQ(block(500, {{3001, 2}}, {})->showReward(parent, 18), 1);
    auto* more = dynamic_cast<QZ_LayerRewardMore*>(parent->getSubLayer());
    ASSERT_NE(more, nullptr);
    ASSERT_EQ(more->getRewards()->count(), 2u);
    EXPECT_EQ(static_cast<RewardTempleteValue*>(more->getRewards()->objectAtIndex(0))->getValueID(), 21100);
    EXPECT_EQ(more->getSlotName(0)->getString(), "Coin*500");
    EXPECT_EQ(more->getSlotName(1)->getString(), "Sword*2");
    EXPECT_FLOAT_EQ(more->getSlotName(0)->getFontSize(), 18);
}

TEST_F(RewardShowTest, WithoutAWindowOrAMainSceneNothingIsPushedAnywhere) {
    // The result tells that the block held something, not that a popup was shown: it is 1 even
    // here.
    EXPECT_EQ(block(500, {}, {})->showReward(nullptr, 0), 1);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    // The one child is the parent window added in SetUp.
    EXPECT_EQ(m_scene->getChildrenCount(), 1u);
    EXPECT_TRUE(m_log.contains("no main screen"));
}

TEST_F(RewardShowTest, WithoutAWindowThePopupGoesOnTheMainScenesCurrentScreen) {
    engine::Director::getInstance()->replaceScene(QZ_SceneMain::scene());
    // The new scene gets a frame to start running before getRunning is asked for it.
    step();
    QZ_SceneMain* main = QZ_SceneMain::getRunning();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(block(500, {}, {})->showReward(nullptr, 0), 1);  // no current screen yet
    main->enterLayer(1, 0, false);
    ASSERT_NE(main->getSubLayer(), nullptr);
    EXPECT_EQ(block(500, {}, {})->showReward(nullptr, 0), 1);
    // Two levels down: main scene, its current screen, then the popup.
    EXPECT_NE(dynamic_cast<QZ_LayerRewardOne*>(main->getSubLayer()->getSubLayer()), nullptr);
}

TEST_F(RewardShowTest, WorshipRewardGetsItsFontSizeAndCityNumber) {
    EXPECT_EQ(block(500, {{3001, 2}}, {})->showWorshipReward(parent, 14, 7), 1);
    auto* worship = dynamic_cast<QZ_LayerCityBattleWorshipAllReward*>(parent->getSubLayer());
    ASSERT_NE(worship, nullptr);
    EXPECT_EQ(worship->getRewards()->count(), 2u);
    EXPECT_EQ(worship->getLabelFontSize(), 14);
    EXPECT_EQ(worship->getCityNumber(), 7u);
    EXPECT_EQ(block(1, {}, {})->showWorshipReward(parent, 0, 2), 1);
}

}  // namespace
