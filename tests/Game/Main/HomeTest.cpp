// The homeland map's lock tips and red dots: terrace, bounty tasks and the workshop.
#include <gtest/gtest.h>

#include "Game/Campaign/QZ_DataWanted.h"
#include "support/ActivityData.h"
#include "support/NodeLookup.h"
#include "Game/Campaign/WantedServerInfo.h"
#include "Game/Dungeon/QZ_LayerTerrace.h"
#include "Game/Item/FactoryItem.h"
#include "Game/Item/QZ_DataSmeltManager.h"
#include "Game/Main/QZ_NodeHome.h"
#include "Game/Role/QZ_RoleData.h"
#include "MainFixture.h"
#include "engine/LabelTTF.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

namespace maintest {
namespace {

class HomeTest : public MainTest {
protected:
    // Starts the main scene first, since scene() needs a running one. Role data, server time and
    // workshop slots have to be set before the call, because the map shows them as soon as it is
    // built.
    QZ_NodeHome* map() {
        runMain();
        QZ_NodeHome* home = QZ_NodeHome::create();
        scene()->addChild(home);
        step();
        return home;
    }
    static bool dot(QZ_NodeHome* home, QZ_NodeHome::Building b) { return home->getBuilding(b).dot->isVisible(); }
};

// The limit fills two fixture texts: "H%d" becomes the tip "H20" and "L%d" the toast "L20".
TEST_F(HomeTest, TerraceOneLevelBelow_LockTipAndLimitMessage) {
    QZ_RoleData::getInstance()->setTerraceLimit(20);
    QZ_RoleData::getInstance()->setLevel(19);
    QZ_NodeHome* home = map();
    const QZ_NodeHome::BuildingNodes& terrace = home->getBuilding(QZ_NodeHome::kTerrace);
    ASSERT_NE(terrace.tip, nullptr);
    EXPECT_TRUE(terrace.tip->isVisible());
    EXPECT_EQ(terrace.tip->getString(), "H20");
    EXPECT_TRUE(terrace.tipBack->isVisible());
    // Drops the prompts from building the scene, leaving just the click's.
    clearPrompts();
    home->onTerraceClick(nullptr);
    EXPECT_EQ(prompts(), "toast(L20)");
}

// The limit is inclusive: level 20 with limit 20 is unlocked. The click then shows neither a
// message nor a screen.
TEST_F(HomeTest, TerraceAtItsLimit_NoTip_ClickWaitsForTheTerraceData) {
    QZ_RoleData::getInstance()->setTerraceLimit(20);
    QZ_RoleData::getInstance()->setLevel(20);
    QZ_NodeHome* home = map();
    const QZ_NodeHome::BuildingNodes& terrace = home->getBuilding(QZ_NodeHome::kTerrace);
    EXPECT_FALSE(terrace.tip->isVisible());
    EXPECT_FALSE(terrace.tipBack->isVisible());
    clearPrompts();
    home->onTerraceClick(nullptr);
    step();
    EXPECT_EQ(prompts(), "");
    EXPECT_EQ(testsupport::findNode<QZ_LayerTerrace>(scene()), nullptr) << "the terrace data has not arrived";
}

// Mission 2 began at 99940 and takes 60 seconds, so it is done exactly at the server time of
// 100000. Mission 1 stays unbegun in both lists, so the dot can only come from mission 2.
TEST_F(HomeTest, BountyNotBegun_NoDot_BegunAndDone_Dot) {
    serverTime(100000);
    testsupport::giveWantedMissions({{1, 0, 0, {}}});
    QZ_NodeHome* home = map();
    EXPECT_FALSE(dot(home, QZ_NodeHome::kBounty)) << "begin time 0: not begun";
    testsupport::giveWantedMissions({{1, 0, 0, {}}, {2, 100000 - 60, 60, {}}});
    // The map is already built, so it has to be told to read the missions again.
    home->onResetWnd();
    EXPECT_TRUE(dot(home, QZ_NodeHome::kBounty));
}

struct WorkshopCase {
    const char* name;
    int64_t nowAfterEnd;  // seconds past the production's end
    bool dot;
};

class WorkshopTest : public HomeTest, public testing::WithParamInterface<WorkshopCase> {};

// Production ends at 500000 + 3600 = 503600. One second before that, at 503599, there is no dot
// yet; at 503600 there is.
TEST_P(WorkshopTest, DotOnceLessThanASecondIsLeft) {
    const uint64_t start = 500000;
    const uint32_t need = 3600;
    // The sum is unsigned, so -1 wraps round and still gives 503599.
    serverTime(static_cast<uint32_t>(start + need + GetParam().nowAfterEnd));
    QZ_DataSmeltManager* smelt = QZ_DataSmeltManager::getInstance();
    auto* item = new FactoryItem();
    item->setItemTypeID(31);
    item->setNeedTime(need);
    smelt->addFactoryItem(item);
    item->release();
    // The slot holds only the type and the start; the 3600 seconds come from the factory item with
    // the same type id, 31.
    smelt->setWorkshopSlot(0, 31, start);
    // The workshop's dot sits on the building called kBarrack.
    EXPECT_EQ(dot(map(), QZ_NodeHome::kBarrack), GetParam().dot);
}

INSTANTIATE_TEST_SUITE_P(Ends, WorkshopTest,
                         testing::Values(WorkshopCase{"EndedOneSecondAgo", 1, true}, WorkshopCase{"EndsNow", 0, true},
                                         WorkshopCase{"EndsInOneSecond", -1, false}),
                         [](const testing::TestParamInfo<WorkshopCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace maintest
