// The city battle's small popups: the worship-all rewards on their shipped layout (the first four,
// an unknown type, the city number, the confirm button) and the rules text of the help.
#include <gtest/gtest.h>

#include "CityBattleFixture.h"
#include "Game/CityWar/QZ_LayerCityBattleHelp.h"
#include "Game/CityWar/QZ_LayerCityBattleWorshipAllReward.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_RewardData.h"
#include "engine/Array.h"
#include "engine/LabelTTF.h"

namespace citytest {
namespace {

// Works on popups pushed onto a window layer, so that closing can be seen on the parent.
class WorshipRewardTest : public CityBattleTest {
protected:
    void SetUp() override {
        CityBattleTest::SetUp();
        itemRow(30001, "Sword", 3);
        generalRow(1001, "GuanYu", 5);
        parent = QZ_LayerWindow::create();
        scene()->addChild(parent);
    }
    static engine::Array* rewards(std::initializer_list<std::pair<uint8_t, uint16_t>> values) {
        engine::Array* a = engine::Array::create();
        // Each pair is a type and an id, where type 1 is an item and type 2 a general. The number
        // is fixed at 2, which gives names such as Sword*2.
        for (auto& v : values) a->addObject(QZ_RewardData::makeValue(v.first, v.second, 2));
        return a;
    }
    QZ_LayerWindow* parent = nullptr;
};

// Counts its calls.
class Probe : public engine::Ref {
public:
    // The Ref parameter is required by callfuncO_selector and is ignored.
    void called(engine::Ref*) { ++calls; }
    int calls = 0;
};

TEST_F(WorshipRewardTest, SixRewardsShowTheFirstFour) {
    auto* p = QZ_LayerCityBattleWorshipAllReward::create(
        rewards({{1, 30001}, {2, 1001}, {1, 30001}, {2, 1001}, {1, 30001}, {1, 30001}}));
    ASSERT_NE(p, nullptr);
    // All six rewards are kept although only four slots exist, so the cut affects the display and
    // not the data.
    EXPECT_EQ(p->getRewards()->count(), 6u);
    for (int i = 0; i < 4; ++i) {
        ASSERT_NE(p->getSlotRoot(i), nullptr) << i;
        EXPECT_TRUE(p->getSlotRoot(i)->isVisible()) << i;
        EXPECT_EQ(p->getSlotIcon(i)->getChildrenCount(), 1u) << i;
    }
    EXPECT_EQ(p->getSlotName(0)->getString(), "Sword*2");
    EXPECT_EQ(p->getSlotName(1)->getString(), "GuanYu*2");
    p->setCityNumber(7);
    EXPECT_EQ(p->getCityNumberLabel()->getString(), "7");
    // Slot 3 is checked to show that the size reaches the last slot too.
    p->setLabelFontSize(14);
    EXPECT_FLOAT_EQ(p->getSlotName(3)->getFontSize(), 14.0f);
}

TEST_F(WorshipRewardTest, AnUnknownTypeLeavesAnEmptySlotShown) {
    // Type 3 has no icon, but its slot stays visible with an empty icon node. Slots without a
    // reward are hidden.
    auto* p = QZ_LayerCityBattleWorshipAllReward::create(rewards({{3, 77}}));
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->getSlotRoot(0)->isVisible());
    EXPECT_EQ(p->getSlotIcon(0)->getChildrenCount(), 0u);
    EXPECT_FALSE(p->getSlotRoot(1)->isVisible());
    EXPECT_TRUE(m_log.contains("unkown type:3, valueID:77"));
}

TEST_F(WorshipRewardTest, ConfirmRunsTheCallbackWhenSetAndCloses) {
    auto* p = QZ_LayerCityBattleWorshipAllReward::create(rewards({{1, 30001}}));
    parent->pushLayer(p, false);
    // The handler is called directly with a null sender. The step after it lets the layer leave
    // its parent before the check.
    p->onCommitClicked(nullptr, 0);
    step();
    EXPECT_EQ(parent->getSubLayer(), nullptr);
    EXPECT_TRUE(m_log.contains("onCommitClicked"));

    // With a callback set, confirming must call it exactly once and still close the popup. The
    // first half shows that closing works without one.
    Probe probe;
    auto* q = QZ_LayerCityBattleWorshipAllReward::create(rewards({{1, 30001}}));
    q->setCallBack(&probe, callfuncO_selector(Probe::called));
    parent->pushLayer(q, false);
    q->onCommitClicked(nullptr, 0);
    step();
    EXPECT_EQ(probe.calls, 1);
    EXPECT_EQ(parent->getSubLayer(), nullptr);
}

TEST_F(WorshipRewardTest, TheHelpIsTheTablesTextOrEmpty) {
    // Starts with text in it, so the empty result proves that a missing table clears the string
    // and does not leave it alone.
    std::string text = "old";
    QZ_LayerCityBattleHelp::create()->loadDetail(text);
    EXPECT_EQ(text, "") << "no table";
    writeTable(QZ_LayerCityBattleHelp::kTable, "<help des=\"rules {b}here{/b}\"/>");
    QZ_LayerCityBattleHelp::create()->loadDetail(text);
    // The curly tags pass through unchanged, so turning them into formatting is not the job of
    // loadDetail.
    EXPECT_EQ(text, "rules {b}here{/b}");
}

}  // namespace
}  // namespace citytest
