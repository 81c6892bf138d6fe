// The one-key quick pass: the dialog's result, the reward grid's merging and geometry.
#include <gtest/gtest.h>

#include "DungeonFixture.h"
#include "Game/Activity/QZ_AchievementData.h"
#include "Game/Activity/QZ_AchievementManager.h"
#include "Game/Dungeon/ClimbAchievement.h"
#include "Game/Dungeon/QZ_EventManager.h"
#include "Game/Dungeon/QZ_LayerHuarongQuick.h"
#include "Game/Dungeon/QZ_LayerHuarongQuickReward.h"
#include "Game/Dungeon/QZ_LayerHuarongRewardList.h"
#include "Game/Dungeon/QZ_NodeHuaRong.h"
#include "Game/Item/ItemData.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/RewardTempleteValue.h"
#include "Game/UI/QZ_RewardData.h"
#include "engine/ScrollView.h"
#include "support/ActivityData.h"

namespace dungeontest {
namespace {

using List = QZ_LayerHuarongRewardList;

// Covers the quick pass from reply 11376 to the reward popup, along with the static helpers that
// merge rewards and lay out their grid. The reply reaches an open dialog on the floor node; an
// accepted one swaps the dialog for the popup, a refused one leaves it in place. Setting the floor
// on the popup also raises the climb achievement, so the last test works on the achievement
// manager as well. Rewards are compared as text, built by the helper below.
class ClimbQuickPassTest : public DungeonTest {
protected:
    void SetUp() override {
        DungeonTest::SetUp();
        events();
        itemTemplete(100, "gem");
    }
    // Renders a reward list as type/id x number, so 1/100x7 is seven of item 100 with type 1.
    // Every element must be a RewardTempleteValue, since the cast is unchecked.
    std::string values(engine::Array* list) {
        std::string out;
        for (engine::Ref* o : *list) {
            auto* v = static_cast<RewardTempleteValue*>(o);
            out += (out.empty() ? "" : " ") + std::to_string(v->getType()) + "/" + std::to_string(v->getValueID()) + "x" +
                   std::to_string(v->getNumber());
        }
        return out;
    }
};

TEST_F(ClimbQuickPassTest, PassResultDropsEmptyRewardsRemovesTheWholeConsumedCountAndReplacesTheDialog) {
    // The manager has to exist before the reply that puts item 55, 500 pieces of template 100,
    // into the bag.
    ItemManager::getInstance();
    deliver(wire().reply(10613).u16(1).u64(55).u16(100).u8(0).u8(0).u16(500).u32(0).u16(0));
    QZ_NodeHuaRong* floor = QZ_NodeHuaRong::create();
    scene()->addChild(floor);
    QZ_LayerHuarongQuick* dialog = QZ_LayerHuarongQuick::create();
    floor->pushLayer(dialog, false);
    step();
    // Result 0, floor 9 and morale 40 lead the reply, followed by four packed rewards. Types 6 and
    // 7 become value types 1 and 2, and the last reward, an amount of 0, is dropped. The closing
    // pair says that 300 of item 100 were used.
    deliver(wire().reply(11376).u8(0).u32(9).u32(40).u16(4).u8(1).u32(100).u8(6).u32(200 * 65536 + 2)
                .u8(7).u32(300 * 65536 + 1).u8(1).u32(0).u16(100).u16(300));
    auto* popup = find<QZ_LayerHuarongQuickReward>(floor);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(values(popup->getMerged()), "1/21100x100 1/200x2 2/300x1");
    EXPECT_EQ(find<QZ_LayerHuarongQuick>(floor), nullptr);
    // 500 - 300 = 200. The consumed count is above 255, so a reader that kept one byte would take
    // off 44 and leave 456.
    EXPECT_EQ(ItemManager::getInstance()->getItemDataByUID(55)->getItemNumber(), 200);
    EXPECT_EQ(textOf(member(popup, "m_pDungeon")), "当前已经到达第9关");
    EXPECT_EQ(textOf(member(popup, "m_pMorale")), "40");
}

TEST_F(ClimbQuickPassTest, ARefusedPassToastsAndKeepsTheDialog) {
    QZ_NodeHuaRong* floor = QZ_NodeHuaRong::create();
    scene()->addChild(floor);
    floor->pushLayer(QZ_LayerHuarongQuick::create(), false);
    step();
    clearPrompts();
    // Result 4 refuses the pass: the toast says that today's challenges are used up, and the
    // dialog stays open for the player.
    deliver(wire().reply(11376).u8(4).u32(0).u32(0));
    EXPECT_NE(prompts().find("今天挑战次数没有了"), std::string::npos) << prompts();
    EXPECT_NE(find<QZ_LayerHuarongQuick>(floor), nullptr);
}

TEST_F(ClimbQuickPassTest, MergingIgnoresTheType) {
    engine::Array* in = engine::Array::create();
    in->addObject(QZ_RewardData::makeValue(1, 100, 3));
    in->addObject(QZ_RewardData::makeValue(2, 100, 4));
    in->addObject(QZ_RewardData::makeValue(1, 101, 1));
    // Entries are joined by id alone: 3 + 4 = 7 of item 100, under the type and position of the
    // first one.
    EXPECT_EQ(values(List::merge(in)), "1/100x7 1/101x1");
}

TEST_F(ClimbQuickPassTest, GridGapsContentAndCellCentres) {
    engine::Size view(480, 290), cell(80, 100);
    // Four columns of 80 leave 160 of the 480 width, shared by five gaps: 32 each. Nine cells take
    // three rows, and 3 * 100 + 4 * 30 gives the height of 420.
    List::Grid g = List::grid(view, cell, 9);
    EXPECT_FLOAT_EQ(g.hGap, 32);
    EXPECT_FLOAT_EQ(g.vGap, 30);
    EXPECT_EQ(g.rows, 3);
    EXPECT_FLOAT_EQ(g.contentHeight, 420);
    EXPECT_FLOAT_EQ(view.height - g.contentHeight, -130);
    // Y grows upwards, so the first row has the largest value: 420 - 30 - 50 = 340. Index 5 is
    // column 1 of row 1: x = 32 + 112 + 40 = 184 and y = 340 - 130 = 210.
    const std::pair<int, engine::Point> cells[] = {{0, {72, 340}}, {5, {184, 210}}, {8, {72, 80}}};
    for (const auto& c : cells) {
        engine::Point p = List::cellCentre(g, cell, c.first);
        EXPECT_FLOAT_EQ(p.x, c.second.x) << c.first;
        EXPECT_FLOAT_EQ(p.y, c.second.y) << c.first;
    }
    EXPECT_EQ(List::grid(view, cell, 8).rows, 3);
}

// Two records of the climb's type: the fight reply raises the first, the quick pass the last, by
// the floor minus its progress; one that reached its target shows its completion message.
TEST_F(ClimbQuickPassTest, TheClimbAchievementRisesToTheFloorAndShowsItsCompletion) {
    // The singleton is dropped so that the next getInstance starts from the table and records
    // written here; the later sections do the same for their own records.
    QZ_AchievementManager::destroyInstance();
    testsupport::writeAchievementTable({{7, 107, 20, "climb"}, {8, 107, 5, "climb"}, {9, 101, 5, "fight"}});
    testsupport::giveAchievements({{7, 3}, {8, 2}, {9, 0}});
    QZ_AchievementManager* achievements = QZ_AchievementManager::getInstance();
    auto progress = [&](unsigned i) {
        return static_cast<QZ_AchievementData*>(achievements->getAchievementArray()->objectAtIndex(i))
            ->getAchievementCompleteTimes();
    };
    // The first record of type 107 stands at 3, so 7 - 3 = 4 is added.
    EXPECT_TRUE(ClimbAchievement::raiseTo(7, false));
    EXPECT_TRUE(m_log.contains("QZ_AchievementManager::addTime 107 4"));
    EXPECT_EQ(progress(0), 7);
    EXPECT_FALSE(ClimbAchievement::showFinished()) << "below its target";
    // True reports that a record of the type exists, not that it moved; the last line of the test
    // gets false without one.
    EXPECT_TRUE(ClimbAchievement::raiseTo(7, false)) << "at the floor already: nothing added";
    EXPECT_EQ(progress(0), 7);

    QZ_LayerHuarongQuickReward* popup = QZ_LayerHuarongQuickReward::create(engine::Array::create());
    ASSERT_NE(popup, nullptr);
    popup->setDungeon(6);  // the last record is 8 at 2: 4 more, counted on the first open one (7)
    EXPECT_EQ(progress(0), 11);
    EXPECT_EQ(progress(1), 2);
    EXPECT_TRUE(achievements->getToastQueue().empty());

    QZ_AchievementManager::destroyInstance();
    testsupport::giveAchievements({{8, 2}});
    achievements = QZ_AchievementManager::getInstance();
    // Record 8 is now the sole one: 2 + 4 = 6 passes its target of 5, which queues its completion
    // message.
    QZ_LayerHuarongQuickReward::create(engine::Array::create())->setDungeon(6);
    ASSERT_EQ(achievements->getToastQueue().size(), 1u);
    EXPECT_EQ(achievements->getToastQueue().front(), 8u);
    EXPECT_EQ(achievements->getCurrentFinishedAchievementId(104), 0u);

    QZ_AchievementManager::destroyInstance();
    testsupport::giveAchievements({{9, 4}});
    achievements = QZ_AchievementManager::getInstance();
    // 4 + 1 reaches the target of 5, but on type 101, which the climb check must not pick up.
    achievements->addTime(101, 1);
    EXPECT_FALSE(ClimbAchievement::showFinished()) << "another type's finished fight";
    EXPECT_FALSE(ClimbAchievement::raiseTo(6, true)) << "no record of the type";
}

}  // namespace
}  // namespace dungeontest
