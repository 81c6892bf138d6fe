// The sweep's summary panel, its fight rows and the list screen that reveals them.
#include <gtest/gtest.h>

#include "CampaignFixture.h"
#include "Game/Campaign/QZ_LayerSweep.h"
#include "Game/Campaign/QZ_NodeNewSweep.h"
#include "Game/Campaign/QZ_NodeSweepUnit.h"
#include "Game/Fight/FightRecord.h"
#include "Game/Item/RewardTempleteValue.h"
#include "Game/Role/QZ_RoleData.h"
#include "engine/LabelTTF.h"
#include "engine/Menu.h"

namespace campaigntest {
namespace {

// A drop: an item (count >= 1) or a general (count -1).
struct Drop {
    // Says whether the drop is an item or a general, together with the sign of num: a general is
    // written as -1, an item as its amount.
    uint16_t type;
    int32_t num;
    uint16_t rank = 0;
};

// Builds one reward per inner list with the same experience and coins in each. The array comes
// from new[], so it must be released as a whole with its length, as the fight row test does.
p_reward* fights(const std::vector<std::vector<Drop>>& drops, uint32_t exp = 10, uint32_t coin = 3) {
    auto* out = new p_reward[drops.size()];
    for (size_t i = 0; i < drops.size(); ++i) {
        out[i].roleExp = exp;
        out[i].coin = coin;
        // The tail pointer appends each unit at the end, so the drops keep the order in which the
        // test lists them.
        p_reward_unit** tail = &out[i].rewardList;
        for (const Drop& d : drops[i]) {
            auto* u = new p_reward_unit();
            u->typeID = d.type;
            u->num = d.num;
            u->rank = d.rank;
            *tail = u;
            tail = &u->next;
        }
    }
    return out;
}

class SweepTest : public CampaignTest {
protected:
    void SetUp() override {
        CampaignTest::SetUp();
        itemTemplete(21100, "Coin");
        itemTemplete(30001, "Blade", 3);
        itemTemplete(30002, "Bow");
        gerTemplete(1001, "Guan", 2);
        // Each entry is a quality followed by its colour, so quality 3 gives the colour (1, 2, 3)
        // that the fight row checks for Blade.
        descriptionTables({{3, 1, 2, 3}, {4, 4, 5, 6}});
    }
    std::string text(engine::Node* root, const std::string& name) {
        auto* label = dynamic_cast<engine::LabelTTF*>(member(root, name));
        return label ? label->getString() : "?";
    }
    // A slot that is absent from the layout and one that is hidden both read as false, so the
    // check works in the small and the large layout alike.
    bool shown(engine::Node* root, const std::string& name) {
        engine::Node* n = member(root, name);
        return n && n->isVisible();
    }
    void dirtyCalled() { ++m_called; }
    int m_called = 0;
};

// The callback target of the panels.
class Probe : public engine::Ref {
public:
    ENGINE_CREATE_FUNC(Probe)
    bool init() { return true; }
    // Takes no arguments, as a callfunc selector requires. Counting instead of setting a flag
    // would also show a callback that ran twice.
    void hit() { ++calls; }
    int calls = 0;
};

TEST_F(SweepTest, TotalsMergeItemsByTypeAndCountGeneralsWon) {
    // Two fights with two Blades each add up to 4. The generals' -1 marks one general per drop and
    // is not summed, so two fights give 2. With the coins, 2 times 3, that makes three entries:
    // items first, then generals, then coins.
    QZ_NodeNewSweep* panel = QZ_NodeNewSweep::create(
        fights({{{30001, 1}, {30001, 1}, {1001, -1}}, {{30001, 1}, {30001, 1}, {1001, -1}}}), 2, 0);
    ASSERT_EQ(panel->getItemTotals()->count(), 1u);
    auto* item = static_cast<RewardTempleteValue*>(panel->getItemTotals()->objectAtIndex(0));
    EXPECT_EQ(item->getNumber(), 4u);
    ASSERT_EQ(panel->getGerTotals()->count(), 1u);
    EXPECT_EQ(static_cast<RewardTempleteValue*>(panel->getGerTotals()->objectAtIndex(0))->getNumber(), 2u);
    EXPECT_EQ(panel->getEntryCount(), 3u);
    EXPECT_EQ(text(panel, "name1"), "Blade*4");
    EXPECT_EQ(text(panel, "name2"), "Guan*2");
    EXPECT_EQ(text(panel, "name3"), "Coin*6");
    EXPECT_FALSE(shown(panel, "name4"));
}

// The coins count as an entry. Two items, a general and the coins make four and still fit the
// small layout; a third item makes five.
TEST_F(SweepTest, FourEntriesUseTheSmallLayout_FiveTheLarge) {
    QZ_NodeNewSweep* four = QZ_NodeNewSweep::create(fights({{{30001, 1}, {30002, 1}, {1001, -1}}}), 1, 0);
    EXPECT_EQ(four->getEntryCount(), 4u);
    EXPECT_EQ(four->getLayoutFile(), "ccbfiles/gui_reward_battlesweep1.ccbi");
    EXPECT_EQ(text(four, "name4"), "Coin*3");
    itemTemplete(30003, "Axe");
    QZ_NodeNewSweep* five = QZ_NodeNewSweep::create(fights({{{30001, 1}, {30002, 1}, {30003, 1}, {1001, -1}}}), 1, 0);
    EXPECT_EQ(five->getLayoutFile(), "ccbfiles/gui_reward_battlesweep2.ccbi");
    EXPECT_EQ(text(five, "name5"), "Coin*3");
    EXPECT_FALSE(shown(five, "name6"));
}

TEST_F(SweepTest, MoreEntriesThanSlotsKeepTheCoinsInTheLastSlot) {
    std::vector<Drop> drops;
    // Ten different items and the coins make eleven entries for eight slots. Seven items fill the
    // first slots, up to 30106, and the last slot is kept for the coins.
    for (uint16_t id = 30100; id < 30110; ++id) {
        itemTemplete(id, "I" + std::to_string(id));
        drops.push_back({id, 1});
    }
    QZ_NodeNewSweep* panel = QZ_NodeNewSweep::create(fights({drops}), 1, 0);
    EXPECT_EQ(panel->getEntryCount(), 11u);
    EXPECT_EQ(text(panel, "name7"), "I30106*1");
    EXPECT_EQ(text(panel, "name8"), "Coin*3");
}

TEST_F(SweepTest, ExperienceShowsTheFightsLessTheBonusAndTheBonus_ThreeHundredFightsAllCount) {
    p_reward* two = fights({{}, {}});
    two[0].roleExp = 100;
    two[1].roleExp = 120;
    // 100 and 120 less the bonus of 20 give 200. In the next case 5 less 20 must read -15, so the
    // subtraction has to be signed.
    EXPECT_EQ(text(QZ_NodeNewSweep::create(two, 2, 20), "m_pLabelExp"), "200|20");
    EXPECT_EQ(text(QZ_NodeNewSweep::create(fights({{}}, 5), 1, 20), "m_pLabelExp"), "-15|20");
    // 300 does not fit in a byte, so a narrower counter would lose fights. At 3 coins each the
    // total must be 900.
    QZ_NodeNewSweep* many = QZ_NodeNewSweep::create(fights(std::vector<std::vector<Drop>>(300)), 300, 0);
    EXPECT_EQ(many->getFightCount(), 300);
    EXPECT_EQ(many->getCoinTotal(), 900u);
}

// The panel removes itself on the press, so afterwards the test looks it up by its tag and does
// not touch the pointer.
TEST_F(SweepTest, ConfirmCallsTheCallbackThenLeaves) {
    Probe* probe = Probe::create();
    QZ_NodeNewSweep* panel = QZ_NodeNewSweep::create(fights({{}}), 1, 0);
    panel->setCallBack(probe, callfunc_selector(Probe::hit));
    scene()->addChild(panel, 5, 8889);
    ASSERT_TRUE(press(panel, "onCommitClicked"));
    EXPECT_EQ(probe->calls, 1);
    EXPECT_EQ(scene()->getChildByTag(8889), nullptr);
}

TEST_F(SweepTest, AFightRowShowsItsNumberResultAndSixDropsAtMost) {
    // Eight drops for six slots, numbered 0 to 5. The general has a rank of 21, which shows as
    // "Guan+1" in the colour of quality 4.
    std::vector<Drop> drops = {{30001, 2}, {1001, -1, 21}};
    for (int i = 0; i < 6; ++i) drops.push_back({30002, 1});
    p_reward* one = fights({drops}, 30, 7);
    // The index counts from zero and the label from one, so index 2 reads "F3".
    QZ_NodeSweepUnit* row = QZ_NodeSweepUnit::create(one, 2);
    EXPECT_EQ(text(row, "m_pFightNum"), "F3");
    EXPECT_EQ(text(row, "m_pExp"), "30");
    EXPECT_EQ(text(row, "m_pCoin"), "7");
    EXPECT_TRUE(shown(row, "m_pNodeWin"));
    EXPECT_FALSE(shown(row, "m_pNodeFail"));
    EXPECT_EQ(text(row, "m_pItem0"), "Bladex2");
    EXPECT_EQ(member(row, "m_pItem0")->getColor(), engine::Color3B(1, 2, 3));
    EXPECT_EQ(text(row, "m_pItem1"), "Guan+1x1");
    EXPECT_EQ(member(row, "m_pItem1")->getColor(), engine::Color3B(4, 5, 6));
    EXPECT_TRUE(shown(row, "m_pItem5"));
    deleteFightRewards(one, 1);

    // Only the experience is 0; the coins and the drop are still there. A fight without experience
    // is what the row shows as lost.
    p_reward* lost = fights({{{30001, 1}}}, 0);
    QZ_NodeSweepUnit* failed = QZ_NodeSweepUnit::create(lost, 0);
    EXPECT_TRUE(shown(failed, "m_pNodeFail"));
    EXPECT_FALSE(shown(failed, "m_pItem1"));
    deleteFightRewards(lost, 1);
}

// One run of the list: how many fights it reveals, the energy left, and whether the energy hint
// shows and with which text.
struct HintCase {
    int fights;
    int energy;
    bool shown;
    const char* text;
};

class SweepListTest : public SweepTest, public ::testing::WithParamInterface<HintCase> {};

TEST_P(SweepListTest, RevealsEveryTwoSecondsThenTheEndAndTheEnergyHint) {
    const HintCase& c = GetParam();
    role()->setEnergy(static_cast<uint16_t>(c.energy));
    QZ_LayerSweep* list = QZ_LayerSweep::create(fights(std::vector<std::vector<Drop>>(c.fights)), static_cast<uint16_t>(c.fights));
    scene()->addChild(list);
    step();
    EXPECT_FALSE(list->getOver()->isVisible());
    EXPECT_FALSE(list->getMenu()->isEnabled());
    // Each fight takes two seconds, so ten fights need twenty. The end mark and the menu must be
    // there by then, and neither may be available earlier.
    frames().runFor(2.0 * c.fights);
    EXPECT_TRUE(list->getOver()->isVisible());
    EXPECT_TRUE(list->getEnd()->isVisible());
    EXPECT_TRUE(list->getMenu()->isEnabled());
    EXPECT_EQ(list->getEnergyLow()->isVisible(), c.shown);
    EXPECT_EQ(static_cast<engine::LabelTTF*>(list->getEnergyLow())->getString(), c.text);
}

// Energy 5 gives no hint after ten fights but does after nine. With energy 0 the hint shows too,
// with the other text.
INSTANTIATE_TEST_SUITE_P(Hints, SweepListTest,
                         ::testing::Values(HintCase{10, 5, false, "体力不足"}, HintCase{9, 5, true, "10000616"},
                                           HintCase{3, 0, true, "体力不足"}));

TEST_F(SweepTest, TheListsButtonsCallTheCallbackAndClose) {
    Probe* probe = Probe::create();
    // The probe and the list are held for the whole test, because closing takes the list off the
    // scene and both are still read afterwards.
    engine::RetainScope keep(probe);
    QZ_LayerSweep* list = QZ_LayerSweep::create(fights({{}}), 1);
    engine::RetainScope keepList(list);
    list->setCallBack(probe, callfunc_selector(Probe::hit));
    scene()->addChild(list);
    frames().runFor(1.0);
    ASSERT_TRUE(press(list, "onOverClick"));
    EXPECT_EQ(probe->calls, 1);
    EXPECT_EQ(list->getParent(), nullptr);
}

}  // namespace
}  // namespace campaigntest
