// The screen router: every group and screen number, the failure line, the menus and the gate.
#include <gtest/gtest.h>

#include <vector>

#include "Game/Activity/QZ_TutorialManager.h"
#include "Game/Arena/QZ_LayerPvpCommand.h"
#include "Game/Campaign/QZ_LayerPveCommand.h"
#include "Game/Dungeon/QZ_LayerTerrace.h"
#include "Game/Dungeon/QZ_TerraceData.h"
#include "Game/Main/QZ_LayerHome.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Shop/QZ_LayerFirstRecharge.h"
#include "MainFixture.h"
#include "support/ActivityData.h"
#include "support/NodeLookup.h"
#include "Game/Main/QZ_LayerMap.h"
#include "Game/UI/QZ_LayerWarningHeader.h"
#include "engine/Menu.h"
#include "engine/MenuItemImage.h"
#include "engine/Scene.h"

namespace maintest {
namespace {

// Where a group's screen goes: in the current screen's place, or over it as its child.
enum class Placement { Current, OverMain };

// A null name means that the screen's name depends on its numbers, and expectedScreen builds it.
// Groups 1 to 6 select the button one below their number, groups 7 to 12 select none.
struct RouteCase {
    int group;
    int screen;
    bool flag;
    const char* shown;  // the current screen, or the screen pushed over the main layer
    Placement placement;
    int button;         // the selected main button, -1 for none
};

std::vector<RouteCase> routeCases() {
    std::vector<RouteCase> cases;
    // The name is read right after enterLayer, before any step, so 2 and 3 still read as the main
    // layer here. ScreenToShowTest steps a frame and finds the lists for the same numbers. Screen
    // 16 replaces the layer at once and has its own test.
    for (int s : {0, 2, 3, 4, 8, 17}) cases.push_back({1, s, false, "QZ_LayerMain", Placement::Current, 0});
    for (int s : {17, 18, 20, 21, 22, 25, 26, 27, 28, 29, 30})
        cases.push_back({2, s, false, nullptr, Placement::Current, 1});
    // The flag reaches the campaign screen as its second argument, so this case expects
    // "QZ_LayerMainCampaign(17, 1)".
    cases.push_back({2, 17, true, nullptr, Placement::Current, 1});
    for (int s = 31; s <= 50; ++s) cases.push_back({3, s, false, nullptr, Placement::Current, 2});
    // For group 3 the flag shows up in the log line but not in the screen's name, which stays
    // "QZ_LayerPVP(39)".
    cases.push_back({3, 39, true, nullptr, Placement::Current, 2});
    for (int s : {51, 52, 53}) cases.push_back({4, s, false, nullptr, Placement::Current, 3});
    for (int s : {60, 62, 63}) cases.push_back({5, s, false, nullptr, Placement::Current, 4});
    for (int s : {0, 6, 64, 67, 68, 69}) cases.push_back({6, s, false, nullptr, Placement::Current, 5});
    cases.push_back({7, 0, false, "QZ_LayerAchievement", Placement::Current, -1});
    cases.push_back({8, 0, false, "QZ_LayerSettingMain", Placement::Current, -1});
    cases.push_back({9, 0, false, "QZ_LayerExplore", Placement::OverMain, -1});
    cases.push_back({10, 0, false, "QZ_LayerEvolution", Placement::OverMain, -1});
    cases.push_back({11, 0, false, "QZ_LayerPrecious", Placement::OverMain, -1});
    for (int s : {0, 54, 55, 56}) cases.push_back({12, s, false, "QZ_LayerHome", Placement::Current, -1});
    return cases;
}

// The class and arguments the router gives a group's screen.
std::string expectedScreen(const RouteCase& c) {
    if (c.shown) return c.shown;
    std::string flag = c.flag ? "1" : "0";
    switch (c.group) {
        case 2: return "QZ_LayerMainCampaign(" + std::to_string(c.screen) + ", " + flag + ")";
        case 3: return "QZ_LayerPVP(" + std::to_string(c.screen) + ")";
        case 4: return "QZ_LayerGerCommand(" + std::to_string(c.screen) + ")";
        case 5: return "QZ_ShopMainView(" + std::to_string(c.screen) + ")";
        case 6: return "QZ_LayerActivityEntry(" + std::to_string(c.screen) + ")";
        // No screen has this name, so a case added without a fixed name or a branch above fails in
        // the comparison.
        default: return "?";
    }
}

// googletest accepts letters, digits and underscores here and wants each name once. The suffix
// keeps g2_s17 and g2_s17_flag apart.
std::string caseName(const testing::TestParamInfo<RouteCase>& info) {
    return "g" + std::to_string(info.param.group) + "_s" + std::to_string(info.param.screen) +
           (info.param.flag ? "_flag" : "");
}

class RouterTableTest : public MainTest, public testing::WithParamInterface<RouteCase> {};

TEST_P(RouterTableTest, BuildsTheGroupsScreenWithItsArgumentsInItsPlace) {
    const RouteCase& c = GetParam();
    QZ_SceneMain* m = runMain();
    QZ_LayerMain* first = layer();
    ASSERT_NE(first, nullptr);
    // The router may destroy the first layer, so the weak reference is asked before the plain
    // pointer is used again.
    engine::WeakRef<QZ_LayerMain> firstRef(first);
    m->enterLayer(c.group, c.screen, c.flag);
    EXPECT_EQ(m->getMainLayerStatus(), c.group);
    EXPECT_EQ(m->getSubLayerStatus(), c.screen);
    if (c.placement == Placement::Current) {
        EXPECT_EQ(current(), expectedScreen(c));
        if (c.group == 1) {
            // A new main layer each time: the first one is gone at the frame's end.
            EXPECT_NE(layer(), nullptr);
            // The replaced layer lives until the frame ends, which lets a click handler of that
            // layer finish after it has called the router.
            step();
            EXPECT_FALSE(firstRef.alive()) << "a new main layer each time";
        }
    } else {
        ASSERT_TRUE(firstRef.alive());
        EXPECT_EQ(layer(), first) << "the main layer stays the current screen";
        engine::Node* over = first->getSubLayer();
        ASSERT_NE(over, nullptr);
        EXPECT_EQ(over->getClassName(), expectedScreen(c));
        EXPECT_EQ(over->getParent(), first);
    }
    if (c.group == 2) {
        EXPECT_EQ(m->getLayerMain()->getTag(), 102);
    }
    // Every button is checked, not just the expected one, so a button left selected from the
    // screen before fails too. With -1 no index matches and all must be unselected.
    for (int b = 0; b < QZ_SceneMain::kButtons; ++b)
        EXPECT_EQ(m->getButton(b)->isSelected(), b == c.button) << "button " << b;
    EXPECT_TRUE(m_log.contains("QZ_SceneMain::enterLayer " + std::to_string(c.group) + " " + std::to_string(c.screen) +
                               (c.flag ? " 1" : " 0")));
}

INSTANTIATE_TEST_SUITE_P(EveryGroupAndScreen, RouterTableTest, testing::ValuesIn(routeCases()), caseName);

class RouterTest : public MainTest {};

// The statuses are stored before the group is found to be unknown. Afterwards they read 13 and 0
// while the main layer is still shown, so they tell what was asked for last and not what is on
// screen.
TEST_F(RouterTest, UnknownGroup_LogsAndKeepsItsStatuses) {
    QZ_SceneMain* m = runMain();
    m->enterLayer(13, 0, false);
    EXPECT_TRUE(m_log.contains("enter layer failed. maintype:13, subtype:0"));
    EXPECT_EQ(m->getMainLayerStatus(), 13);
    EXPECT_EQ(m->getSubLayerStatus(), 0);
    EXPECT_EQ(current(), "QZ_LayerMain");
    for (int b = 0; b < QZ_SceneMain::kButtons; ++b) EXPECT_FALSE(m->getButton(b)->isSelected());
}

// Group 12 is known, so there is no failure line; the screen number alone is refused, in silence,
// and the statuses still take the new values.
TEST_F(RouterTest, HomeWithAnotherScreen_CreatesNothing) {
    QZ_SceneMain* m = runMain();
    m->enterLayer(12, 57, false);
    EXPECT_EQ(current(), "QZ_LayerMain");
    EXPECT_EQ(m->getMainLayerStatus(), 12);
    EXPECT_EQ(m->getSubLayerStatus(), 57);
    EXPECT_FALSE(m_log.contains("enter layer failed"));
}

// The home screen opens in both cases; the level decides only whether its mine request follows.
TEST_F(RouterTest, HomeMining_SendsTheMineRequestOrShowsTheLimit) {
    QZ_RoleData::getInstance()->setRoleMiningLimit(20);
    QZ_SceneMain* m = runMain();
    m->enterLayer(12, 56, false);
    EXPECT_EQ(current(), "QZ_LayerHome");
    EXPECT_EQ(wire().sentCount(13701), 0u);
    EXPECT_EQ(prompts(), "toast(L20)");
    // A level equal to the limit is enough: 20 passes a limit of 20.
    QZ_RoleData::getInstance()->setLevel(20);
    clearPrompts();
    m->enterLayer(12, 56, false);
    EXPECT_EQ(wire().sentCount(13701), 1u);
    EXPECT_EQ(prompts(), "removeALLMessage\nwait(15)");
}

TEST_F(RouterTest, HomeBountyAndTerrace_RunTheirBuildingsClicks) {
    QZ_SceneMain* m = runMain();
    m->enterLayer(12, 54, false);
    EXPECT_EQ(wire().sentCount(17601), 1u);
    m->enterLayer(12, 55, false);
    step();
    // The terrace does not become the main scene's current screen, so it is looked up in the whole
    // running scene.
    EXPECT_EQ(testsupport::findNode<QZ_LayerTerrace>(scene()), nullptr) << "the terrace waits for its data";
    QZ_TerraceData::getInstance()->setIsRecvInfo(true);
    m->enterLayer(12, 55, false);
    step();
    EXPECT_NE(testsupport::findNode<QZ_LayerTerrace>(scene()), nullptr);
}

// Screen 16 belongs to group 1, so the router first makes a new main layer and that layer opens
// the talent screen in its own place. The next call with group 1 makes a main layer again.
TEST_F(RouterTest, TalentScreen_OpensOnTheNewMainLayer) {
    QZ_SceneMain* m = runMain();
    m->enterLayer(1, 16, false);
    EXPECT_EQ(current(), "QZ_LayerTalentMain");
    EXPECT_TRUE(m_log.contains("QZ_LayerMain::enterSubLayer 16"));
    m->enterLayer(1, 2, false);
    EXPECT_EQ(current(), "QZ_LayerMain");
}

TEST_F(RouterTest, PveTwice_OpensThenCloses_PvpClosesPve) {
    QZ_SceneMain* m = runMain();
    m->onPVEClicked(nullptr);
    QZ_LayerPveCommand* pve = m->getPveCommand();
    ASSERT_NE(pve, nullptr);
    EXPECT_EQ(pve->getParent(), m);
    EXPECT_EQ(pve->getZOrder(), 20);
    // The button works as a switch: a second click closes the menu, and the scene forgets its
    // pointer at once.
    m->onPVEClicked(nullptr);
    EXPECT_EQ(m->getPveCommand(), nullptr);
    m->onPVEClicked(nullptr);
    m->onPVPClicked(nullptr);
    EXPECT_EQ(m->getPveCommand(), nullptr);
    ASSERT_NE(m->getPvpCommand(), nullptr);
    // The pointer is gone at once, but the node may take some frames to leave; after thirty of
    // them no campaign menu may be left among the children.
    step(30);
    for (engine::Ref* child : *m->getChildren())
        EXPECT_EQ(dynamic_cast<QZ_LayerPveCommand*>(child), nullptr) << "a closed menu leaves the scene";
    m->enterLayer(1, 0, false);
    EXPECT_EQ(m->getPvpCommand(), nullptr) << "the router closes the menus last";
}

// Each button leads to one fixed screen of its group: 52 for the generals, 63 for the shop and 0
// for the activities.
TEST_F(RouterTest, Buttons_OpenTheirGroups) {
    QZ_SceneMain* m = runMain();
    m->onRoleClicked(nullptr);
    EXPECT_EQ(current(), "QZ_LayerGerCommand(52)");
    m->onShopClicked(nullptr);
    EXPECT_EQ(current(), "QZ_ShopMainView(63)");
    m->onOtherClicked(nullptr);
    EXPECT_EQ(current(), "QZ_LayerActivityEntry(0)");
    m->onMainClicked(nullptr);
    EXPECT_EQ(current(), "QZ_LayerMain");
}

// The selector serves twice, as the start of the expected log line and as the test's name, so it
// has to match the handler's name in the log.
struct GateCase {
    const char* selector;
    void (QZ_SceneMain::*click)(engine::Ref*);
    bool completes;
};

class GateTest : public MainTest, public testing::WithParamInterface<GateCase> {};

// The open step points at a node with tag 7 that the scene does not own. The gate must then stop
// the click before it does anything: no route, no menu and no completed step.
TEST_P(GateTest, TutorialWithoutItsNode_IgnoresTheClick) {
    QZ_SceneMain* m = runMain();
    QZ_TutorialManager* tutorial = testsupport::openTutorialStep({{1, 7}}, 1);
    // Makes sure that a step is really open; without one the gate would have nothing to hold back.
    ASSERT_EQ(tutorial->getTutorialNodeTag(), 7);
    int statusBefore = m->getMainLayerStatus();
    (m->*GetParam().click)(nullptr);
    EXPECT_TRUE(m_log.contains(std::string(GetParam().selector) + " cancel for tutornode not owned"));
    EXPECT_EQ(m->getMainLayerStatus(), statusBefore);
    EXPECT_EQ(m->getPveCommand(), nullptr);
    EXPECT_EQ(m->getPvpCommand(), nullptr);
    EXPECT_FALSE(m_log.contains("QZ_TutorialManager::triggerComplete 1"));
}

// At the tutorial's level the scene collects its "tutorial" nodes; owning the step's node lets the
// click through and completes the step where the button does.
TEST_P(GateTest, TutorialNodeOwned_ActsAndCompletesTheStepWhereItShould) {
    QZ_SceneMain* m = runMain();
    // The level is set before the node is assigned, because the scene keeps "tutorial" nodes only
    // at the tutorial's level.
    QZ_RoleData::getInstance()->setLevel(5);
    engine::Node* node = engine::Node::create();
    node->setTag(7);
    // Hands the node over the way the layout loader does; true means that the scene has taken it.
    ASSERT_TRUE(m->onAssignCCBMemberVariable(m, "tutorial", node));
    QZ_TutorialManager* tutorial = testsupport::openTutorialStep({{1, 7}}, 1);
    (m->*GetParam().click)(nullptr);
    EXPECT_FALSE(m_log.contains("cancel for tutornode not owned"));
    // The count must be exactly one, so a button that completed the step twice would fail as well.
    EXPECT_EQ(m_log.count("QZ_TutorialManager::triggerComplete 1"), GetParam().completes ? 1 : 0);
    EXPECT_EQ(tutorial->getStatusID(0), GetParam().completes ? 1 : 0);
}

// Four buttons complete the step themselves. onPVPClicked and onOtherClicked pass the gate but
// leave the step open, with its status at 0.
INSTANTIATE_TEST_SUITE_P(SixButtons, GateTest,
                         testing::Values(GateCase{"onMainClicked", &QZ_SceneMain::onMainClicked, true},
                                         GateCase{"onPVEClicked", &QZ_SceneMain::onPVEClicked, true},
                                         GateCase{"onPVPClicked", &QZ_SceneMain::onPVPClicked, false},
                                         GateCase{"onRoleClicked", &QZ_SceneMain::onRoleClicked, true},
                                         GateCase{"onShopClicked", &QZ_SceneMain::onShopClicked, true},
                                         GateCase{"onOtherClicked", &QZ_SceneMain::onOtherClicked, false}),
                         [](const testing::TestParamInfo<GateCase>& i) { return std::string(i.param.selector); });

struct ShowCase {
    kSceneTipLayerType value;
    const char* route;
    const char* shown;
};

class ScreenToShowTest : public MainTest, public testing::WithParamInterface<ShowCase> {};

// The wish is set before the scene runs, since entering the scene reads it.
TEST_P(ScreenToShowTest, EnteringTheSceneOpensTheScreenAskedFor) {
    QZ_RoleData::getInstance()->setWillShowLayer(GetParam().value);
    runMain();
    EXPECT_TRUE(m_log.contains(GetParam().route));
    EXPECT_EQ(current(), GetParam().shown);
    // The wish is used up; if it stayed, each later entry would open the same screen again.
    EXPECT_EQ(QZ_RoleData::getInstance()->getWillShowLayer(), kSceneTipNone);
    EXPECT_TRUE(m_log.contains("QZ_SDKPlatform::showFloatWindow"));
}

// Each value stands for one group and screen: kSceneTipGerList goes to group 1, screen 2, and ends
// on the list the main layer then opens.
INSTANTIATE_TEST_SUITE_P(
    SixValues, ScreenToShowTest,
    testing::Values(ShowCase{kSceneTipShopGift, "QZ_SceneMain::enterLayer 5 63 0", "QZ_ShopMainView(63)"},
                    ShowCase{kSceneTipActivity, "QZ_SceneMain::enterLayer 6 0 0", "QZ_LayerActivityEntry(0)"},
                    ShowCase{kSceneTipGerList, "QZ_SceneMain::enterLayer 1 2 0", "QZ_NodeGerList(0, 0, 1)"},
                    ShowCase{kSceneTipShopGold, "QZ_SceneMain::enterLayer 5 60 0", "QZ_ShopMainView(60)"},
                    ShowCase{kSceneTipAdventure, "QZ_SceneMain::enterLayer 2 18 0", "QZ_LayerMainCampaign(18, 0)"},
                    ShowCase{kSceneTipEquipList, "QZ_SceneMain::enterLayer 1 3 0", "QZ_LayerListEquip(0)"}));

TEST_F(RouterTest, ShowCommonView_PushesOverTheCurrentScreen) {
    runMain();
    QZ_RoleData::getInstance()->goFirstCharge();
    // The view lies over the main layer as its child and does not go through the router, so the
    // main layer stays the current screen underneath.
    auto* shown = dynamic_cast<QZ_LayerFirstRecharge*>(layer()->getSubLayer());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->getParent(), layer());
}

TEST_F(RouterTest, SceneChildren_TagsAndOrders) {
    QZ_SceneMain* m = runMain();
    EXPECT_EQ(m->getTag(), 101);
    ASSERT_NE(scene()->getChildByTag(107), nullptr);
    EXPECT_EQ(scene()->getChildByTag(107)->getZOrder(), 1);
    ASSERT_NE(scene()->getChildByTag(110), nullptr);
    EXPECT_EQ(scene()->getChildByTag(110)->getZOrder(), 2);
    ASSERT_NE(m->getLayerMap(), nullptr);
    // Being the first child, the map is drawn beneath later children of the same order.
    EXPECT_EQ(m->getChildren()->objectAtIndex(0), static_cast<engine::Ref*>(m->getLayerMap())) << "the map is made first";
    ASSERT_NE(m->getLayerRoleInfoHeader(), nullptr);
    EXPECT_EQ(m->getRoleInfoHeaderOrder(), 6);
    ASSERT_NE(m->getLayerWarningHeader(), nullptr);
    EXPECT_EQ(m->getLayerWarningHeader()->getZOrder(), 10080);
    // The stored order is compared with the menu's own, so the two have to be changed together.
    EXPECT_EQ(m->getMenuOrder(), m->getMainMenu()->getZOrder());
}

}  // namespace
}  // namespace maintest
