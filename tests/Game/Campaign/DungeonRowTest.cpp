// The dungeon row: what it shows of its dungeon, and its fight and sweep buttons.
#include <gtest/gtest.h>

#include "CampaignFixture.h"
#include "Game/Campaign/QZ_ChapterManager.h"
#include "Game/Campaign/QZ_ExpDungeonData.h"
#include "Game/Campaign/QZ_LayerMainCampaign.h"
#include "Game/Campaign/QZ_NodeDowninfo.h"
#include "Game/Campaign/QZ_NodeDungeonUnit.h"
#include "Game/Role/QZ_RoleData.h"
#include "engine/LabelTTF.h"
#include "engine/MenuItem.h"

namespace campaigntest {
namespace {

// Rows come from two sources here. Most tests build one directly from a hand-made dungeon, while
// the tests that send a request take the row from a popup shown in the hub.
class DungeonRowTest : public CampaignTest {
protected:
    // A member that is missing or is not a label reads as "?", so the comparison fails with a
    // visible value instead of crashing on null.
    std::string text(engine::Node* row, const char* name) {
        auto* label = dynamic_cast<engine::LabelTTF*>(member(row, name));
        return label ? label->getString() : "?";
    }
    // A missing node counts as hidden, so only a true result also proves that the node exists.
    bool shown(engine::Node* row, const char* name) {
        engine::Node* n = member(row, name);
        return n && n->isVisible();
    }
    // The stars go in as the best score, where 0 stands for a dungeon not yet beaten. The other
    // values are fixed so that tests can expect texts such as "3/10" and "6".
    QZ_DungeonData* dungeon(uint8_t stars, bool touchable = true) {
        QZ_DungeonData* d = QZ_DungeonData::create();
        d->setID(101);
        d->name = "D101";
        d->setLeftTime(3);
        d->setMaxTimes(10);
        d->setCostEnergy(6);
        d->setBestScore(stars);
        d->setIsCanTouch(touchable);
        return d;
    }
    // The popup of a normal chapter in the hub, and the row of its first dungeon.
    QZ_NodeDungeonUnit* popupRow() {
        normalCampaign(1);
        QZ_ChapterManager::getInstance()->setNowDungeon(102);
        QZ_LayerMainCampaign* h = runHub(25);
        h->showSubLayer(QZ_NodeDowninfo::create(QZ_ChapterManager::getInstance()->getChapterDataByID(1), 0));
        // The search can come back null, so callers assert the row before pressing its buttons.
        return find<QZ_NodeDungeonUnit>(h->getSubLayer());
    }
};

TEST_F(DungeonRowTest, ShowsItsNamesFightsCostAndRewards) {
    itemTemplete(30001, "Blade", 3);
    descriptionTables({{3, 10, 20, 30}});
    QZ_DungeonData* d = dungeon(1);
    d->setDropItem1(30001);
    // No item 39999 is put in the table, so the second slot ends up with a single space for its
    // name and no icon child.
    d->setDropItem2(39999);
    d->setCoin(120);
    d->setExpRole(33);
    QZ_NodeDungeonUnit* row = QZ_NodeDungeonUnit::create(d, 0);
    EXPECT_EQ(text(row, "level_name"), "D101");
    EXPECT_EQ(text(row, "lefttimes"), "3/10");
    EXPECT_EQ(text(row, "costEnergy"), "6");
    EXPECT_EQ(text(row, "m_pMoney"), "120");
    EXPECT_EQ(text(row, "m_pExp"), "33");
    EXPECT_EQ(text(row, "m_pItem0Name"), "Blade");
    // The 3 given to Blade selects the description row {3, 10, 20, 30}, whose last three numbers
    // are the name's colour.
    EXPECT_EQ(member(row, "m_pItem0Name")->getColor(), engine::Color3B(10, 20, 30));
    EXPECT_EQ(member(row, "m_pItem0")->getChildrenCount(), 1u);
    EXPECT_EQ(text(row, "m_pItem1Name"), " ");
    EXPECT_EQ(member(row, "m_pItem1")->getChildrenCount(), 0u);
    EXPECT_TRUE(shown(row, "star1"));
    EXPECT_FALSE(shown(row, "star2"));
    EXPECT_EQ(row->getCellSize(), engine::Size(300, 100));
}

TEST_F(DungeonRowTest, ThreeStarsFromTheSweepLevelShowTheSweepInsteadOfTheStars) {
    // The level bound is inclusive: 20 against a limit of 20 shows the sweep, 19 shows the stars.
    // The role is set up before the row is created because creation already draws it.
    role()->setLevel(20);
    role()->setRoleSweepLimit(20);
    QZ_NodeDungeonUnit* row = QZ_NodeDungeonUnit::create(dungeon(3), 0);
    EXPECT_TRUE(shown(row, "m_pNodeSweep"));
    role()->setLevel(19);
    row->onResetWnd();
    EXPECT_FALSE(shown(row, "m_pNodeSweep"));
    EXPECT_TRUE(shown(row, "m_pNodeStar"));
    EXPECT_TRUE(shown(row, "star3"));
}

TEST_F(DungeonRowTest, AnEncounterDungeonShowsItsStateAsAPercentage) {
    QZ_ExpDungeonData* d = QZ_ExpDungeonData::create();
    // The state counts down towards a win, so the row shows the rest: 100 - 40 = 60 percent, and
    // the bar is scaled to 0.6.
    d->setState(40);
    QZ_NodeDungeonUnit* row = QZ_NodeDungeonUnit::create(d, 1);
    EXPECT_EQ(text(row, "m_pLabelPercent"), "60%");
    EXPECT_FLOAT_EQ(member(row, "m_pSpritePercent")->getScaleX(), 0.6f);
    EXPECT_TRUE(shown(row, "m_pNodeHpBar"));
    EXPECT_FALSE(shown(row, "m_pNodeStar"));
    EXPECT_EQ(text(row, "lefttimes"), "10000446");
}

TEST_F(DungeonRowTest, OnlyATouchableDungeonFights_AFreshOneShowsTheMarker) {
    QZ_NodeDungeonUnit* fresh = QZ_NodeDungeonUnit::create(dungeon(0), 0);
    EXPECT_TRUE(fresh->getFightButton()->isEnabled());
    EXPECT_TRUE(shown(fresh, "m_pNodeBattleWarn"));
    // Only the touchable flag differs from the row above, so the flag alone disables the button
    // and hides the marker.
    QZ_NodeDungeonUnit* locked = QZ_NodeDungeonUnit::create(dungeon(0, false), 0);
    EXPECT_FALSE(locked->getFightButton()->isEnabled());
    EXPECT_FALSE(shown(locked, "m_pNodeBattleWarn"));
    QZ_NodeDungeonUnit* pillage = QZ_NodeDungeonUnit::create(dungeon(2), 15);
    EXPECT_FALSE(shown(pillage, "m_pNodeStar"));
}

TEST_F(DungeonRowTest, TheFightButtonNeedsALineUpThenAsksThePopup) {
    QZ_NodeDungeonUnit* row = popupRow();
    ASSERT_NE(row, nullptr);
    clearPrompts();
    // Without a line-up the press is still taken, but it ends in a prompt and no 10206 goes out.
    // The line-up added below is what lets the second press through.
    ASSERT_TRUE(press(row, "onBattleClick"));
    EXPECT_EQ(wire().sentCount(10206), 0u);
    EXPECT_NE(prompts().find("30000400"), std::string::npos) << prompts();
    pressFirst();
    lineUp(0, 7, 1001);
    ASSERT_TRUE(press(row, "onBattleClick"));
    ASSERT_EQ(wire().sentCount(10206), 1u);
    EXPECT_EQ(wire().lastSent(10206)->fields().u16(), 101);
    EXPECT_EQ(wire().lastSent(10206)->expected, 10207);
}

// The field limit is used only for its sign: a negative one raises the VIP level to 20. The field
// expected is the whole prompt log, one prompt to a line.
struct SweepCase {
    const char* name;
    int vip, energy, limit, bought;
    const char* expected;
};

class SweepButtonTest : public DungeonRowTest, public ::testing::WithParamInterface<SweepCase> {};

TEST_P(SweepButtonTest, ChecksVipThenEnergyThenPurchases) {
    const SweepCase& c = GetParam();
    role()->setRoleSweepVip(3);
    role()->setVipLevel(static_cast<uint8_t>(c.vip));
    role()->setEnergy(static_cast<uint16_t>(c.energy));
    role()->setEnergyBuyTimes(static_cast<uint16_t>(c.bought));
    // This has to follow the first setVipLevel, or the case's own level would overwrite the 20.
    if (c.limit < 0) role()->setVipLevel(20);
    QZ_NodeDungeonUnit* row = QZ_NodeDungeonUnit::create(dungeon(3), 0);
    clearPrompts();
    row->onSweepClick(nullptr);
    std::string expected = c.expected;
    // The price is read from the role at run time rather than written into the case. The 6 is the
    // length of "%price", as the 5 below is that of "%left".
    if (expected.find("%price") != std::string::npos)
        expected.replace(expected.find("%price"), 6, std::to_string(role()->getNeedGold()));
    if (expected.find("%left") != std::string::npos)
        expected.replace(expected.find("%left"), 5,
                         std::to_string(role()->getNowBuyLimit(kBuyTimesEnergy) - static_cast<int>(role()->getEnergyBuyTimes())));
    EXPECT_EQ(prompts(), expected) << c.name;
}

// The cases walk down the checks. VIP 2 is under the required 3 and stops first, although energy 5
// is also short of the cost 6. VIP 3 with energy 5 reaches the energy prompt. With 1000 purchases
// made, VIP 20 gets only a toast, while VIP 3 gets a confirm.
INSTANTIATE_TEST_SUITE_P(
    Rules, SweepButtonTest,
    ::testing::Values(
        SweepCase{"vip", 2, 5, 0, 0, "removeALLMessage\nconfirm(30000208|V3|30000154|30000155)"},
        SweepCase{"energy", 3, 5, 0, 0, "removeALLMessage\nconfirm(10000639|10000638|30000670|30000671)"},
        SweepCase{"vip20NoPurchases", 20, 0, -1, 1000, "toast(10000637)"},
        SweepCase{"lowVipNoPurchases", 3, 0, 0, 1000, "removeALLMessage\nconfirm(10000060|30000508|30000479|30000013)"}),
    [](const ::testing::TestParamInfo<SweepCase>& info) { return std::string(info.param.name); });

TEST_F(DungeonRowTest, ConfirmingTheSweepAsksThePopupToSweep) {
    // The row must sit in a popup here, since it is the popup that sends the 10214 once the first
    // button of the prompt is pressed.
    QZ_NodeDungeonUnit* row = popupRow();
    ASSERT_NE(row, nullptr);
    role()->setEnergy(5);
    row->onSweepClick(nullptr);
    pressFirst();
    ASSERT_EQ(wire().sentCount(10214), 1u);
    EXPECT_EQ(wire().lastSent(10214)->fields().u16(), 101);
}

}  // namespace
}  // namespace campaigntest
