// The main layer's icon trays: the grid, hidden icons, the toggles and their dots, the factory
// count-down, the achievement rule and the special activity's frames.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "Common/SocketClient.h"
#include "Common/SocketHeartBit.h"
#include "Game/Activity/ExploreManager.h"
#include "Game/Activity/QZ_AchievementManager.h"
#include "Game/Activity/QZ_MoneyEevntManager.h"
#include "Game/Activity/QZ_TaskManager.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/QZ_ArmamentConfig.h"
#include "Game/Item/QZ_FactorySystemData.h"
#include "Game/Main/MainRules.h"
#include "Game/Role/QZ_RoleData.h"
#include "MainFixture.h"
#include "support/ActivityData.h"
#include "support/BuyBackData.h"
#include "engine/LabelTTF.h"
#include "engine/MenuItemImage.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"

namespace maintest {
namespace {

class TraysTest : public MainTest {
protected:
    // Tray 1 with seven icons of ids 101 ... 107 (no rule hides them).
    QZ_LayerMain* sevenIcons() {
        std::string xml = "<root><IndexIcon Type=\"1\">";
        for (int id = 101; id <= 107; ++id)
            xml += "<Icon Id=\"" + std::to_string(id) + "\" Ccbi=\"obj_index_icon_task.ccbi\"/>";
        writeResource("xml/index_icon.xml", xml + "</IndexIcon></root>");
        // The item manager is dropped after the table is written, so the next getInstance() starts
        // without icons kept from an earlier read.
        ItemManager::destroyInstance();
        runMain();
        QZ_LayerMain* l = layer();
        // The grid follows the tray's width, so the size must be set before sorting; 250 gives
        // five columns of 50.
        l->getTrayContainer(1)->setContentSize(engine::Size(250, 200));
        l->sortIndexIcon(1);
        return l;
    }
    // An icon's tag is its id, which lets a test find it whatever its place in the grid.
    static engine::Point at(QZ_LayerMain* l, int id) { return l->getTrayContainer(1)->getChildByTag(id)->getPosition(); }
    static void setNow(uint32_t seconds) { SocketClient::getInstance()->getHeartBit()->setServerTime(seconds); }
    // Gives both toggles of the main layout a normal frame "tray_n.png" and a selected frame
    // "tray_s.png" (cached frames of two textures).
    void toggleFrames() {
        // The toggles need two different frames because trayState() tells their states apart by
        // comparing them. The frames go into the cache under the names that the layout will refer
        // to.
        engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
        cache->addSpriteFrame(engine::SpriteFrame::create("tray_n.png", engine::Rect(0, 0, 4, 4)), "tray_n.png");
        cache->addSpriteFrame(engine::SpriteFrame::create("tray_s.png", engine::Rect(4, 0, 4, 4)), "tray_s.png");
        std::ifstream in(resourceRoot() + "/ccbfiles/gui_main_index.ccbi");
        std::stringstream text;
        text << in.rdbuf();
        std::string layout = text.str();
        const std::string frames =
            "<dict><key>name</key><string>normalSpriteFrame</string><key>type</key><string>SpriteFrame</string>"
            "<key>value</key><string>tray_n.png</string></dict>"
            "<dict><key>name</key><string>selectedSpriteFrame</string><key>type</key><string>SpriteFrame</string>"
            "<key>value</key><string>tray_s.png</string></dict>";
        for (const char* member : {"<string>m_pMenuEnhance</string>", "<string>m_pMenuWelware</string>"}) {
            // The member name is searched first, then the next "<array>" after it, which holds
            // that toggle's properties; the first array in the file could belong to another node.
            // The inserted frames contain no member name, so the second pass is not misled by the
            // first insertion.
            size_t at = layout.find(member);
            ASSERT_NE(at, std::string::npos) << member;
            at = layout.find("<array>", at);
            ASSERT_NE(at, std::string::npos) << member;
            layout.insert(at + 7, frames);
        }
        // The layout is read when the main layer is built, so a test calls toggleFrames() before
        // runMain().
        writeResource("ccbfiles/gui_main_index.ccbi", layout);
    }
};

TEST_F(TraysTest, SevenIconsInWidth250_FiveColumnsTwoRows) {
    QZ_LayerMain* l = sevenIcons();
    // Five cells of 50 have their centres at 25, 75, 125, 175 and 225; icons six and seven start
    // again at 25. The rows lie 34.5 and 99.5 below the top, thus at 165.5 and 100.5.
    const float xs[] = {25, 75, 125, 175, 225, 25, 75};
    for (int i = 0; i < 7; ++i) {
        EXPECT_FLOAT_EQ(at(l, 101 + i).x, xs[i]) << i;
        EXPECT_FLOAT_EQ(at(l, 101 + i).y, i < 5 ? 200 - 34.5f : 200 - 99.5f) << i;
    }
}

TEST_F(TraysTest, HiddenIcon_FreesItsPlace) {
    QZ_LayerMain* l = sevenIcons();
    // Six icons stay. 103 moves from 125 to the free 75, 106 comes up from the second row to 225,
    // and 107 becomes the first of that row.
    l->getTrayContainer(1)->getChildByTag(102)->setVisible(false);
    l->sortIndexIcon(1);
    EXPECT_FLOAT_EQ(at(l, 103).x, 75);
    EXPECT_FLOAT_EQ(at(l, 106).x, 225);
    EXPECT_FLOAT_EQ(at(l, 107).x, 25);
    EXPECT_FLOAT_EQ(at(l, 107).y, 200 - 99.5f);
}

// One line per step: the open tray, whether a tray animation runs, each tray shown (+) or not (-),
// each toggle's dot, and which frame each toggle's normal image shows (s selected, n normal).
std::string trayState(QZ_LayerMain* l) {
    // A missing node gives "-", as a hidden one does.
    auto mark = [](engine::Node* n) { return n && n->isVisible() ? "+" : "-"; };
    auto frame = [](engine::MenuItemImage* toggle) {
        auto* normal = dynamic_cast<engine::Sprite*>(toggle->getNormalImage());
        engine::Node* selected = toggle->getSelectedImage();
        // The normal image counts as "s" when it shows the very frame of the selected image; a
        // missing image gives "n". This works only while the two frames differ, which
        // toggleFrames() sees to.
        return normal && selected && normal->isFrameDisplayed(selected->displayFrame()) ? "s" : "n";
    };
    return "open " + std::to_string(l->getOpenTray()) + (l->isTrayAnimating() ? " moving" : "") + " | trays " +
           mark(l->getTrayContainer(1)) + mark(l->getTrayContainer(2)) + " | dots " +
           mark(l->getNodeMember(QZ_LayerMain::kEnhanceNum)) + mark(l->getNodeMember(QZ_LayerMain::kWelwareNum)) +
           " | toggles " + frame(l->getTrayToggle(1)) + frame(l->getTrayToggle(2)) + "\n";
}

// Explore data waits (icon 3, tray 1) and a task can be claimed (icon 5, tray 2): a closed tray's
// toggle shows the dot, an open one never; an icon hidden by its rule gives no dot. Clicks during
// a tray animation are ignored; a redraw keeps the open tray.
TEST_F(TraysTest, ToggleSequence_OneTrayAtATime_DotOnlyWhileClosed) {
    toggleFrames();
    // Each manager is dropped before its table is written, so neither keeps earlier data when the
    // layer asks for the dots.
    ExploreManager::destroyInstance();
    testsupport::writeExploreTable({{1, "A", "a.png"}});
    testsupport::giveBuyBackInfo({{1, {{5, 900, 50}}, 0, 20}});  // one entry can be bought back
    QZ_TaskManager::destroyInstance();
    testsupport::writeMissionTable({{1, 1, 3}});
    testsupport::giveTasks({{1, 3}});  // one task can be claimed
    runMain();
    QZ_LayerMain* l = layer();
    ASSERT_NE(l, nullptr);
    ASSERT_NE(l->getTrayToggle(1), nullptr);
    ASSERT_NE(l->getTrayToggle(2), nullptr);
    std::string log = trayState(l);
    // Logs right after the click, while the animation still runs; settle() logs again when it has
    // ended.
    auto click = [&](const char* name, void (QZ_LayerMain::*toggle)(engine::Ref*)) {
        (l->*toggle)(nullptr);
        log += std::string(name) + " " + trayState(l);
    };
    auto settle = [&] {
        frames().runFor(QZ_LayerMain::kTrayAnimSeconds + 0.1);
        log += "  " + trayState(l);
    };
    click("enhance", &QZ_LayerMain::OnClickEnhance);
    // The state must repeat the one logged before it.
    click("welfare", &QZ_LayerMain::OnClickWalwere);  // ignored while the trays move
    settle();
    click("enhance", &QZ_LayerMain::OnClickEnhance);
    settle();
    click("enhance", &QZ_LayerMain::OnClickEnhance);
    settle();
    click("welfare", &QZ_LayerMain::OnClickWalwere);
    settle();
    click("welfare", &QZ_LayerMain::OnClickWalwere);
    settle();
    QZ_RoleData::getInstance()->setExploreLimit(20);  // icon 3 hides; its effect node stays shown
    // State 2 instead of 3: the task can no longer be claimed, so the second toggle loses its dot
    // as well.
    testsupport::giveTasks({{1, 2}});
    l->onResetWnd();
    log += "redraw " + trayState(l);
    // The steps are compared as one text, since each starts from the state the last one left.
    // While one tray replaces another both are shown ("++"); after settle() only the open one is,
    // and -1 means none is open.
    EXPECT_EQ(log,
              "open 2 | trays -+ | dots +- | toggles ns\n"
              "enhance open 1 moving | trays ++ | dots -+ | toggles sn\n"
              "welfare open 1 moving | trays ++ | dots -+ | toggles sn\n"
              "  open 1 | trays +- | dots -+ | toggles sn\n"
              "enhance open -1 moving | trays +- | dots ++ | toggles nn\n"
              "  open -1 | trays -- | dots ++ | toggles nn\n"
              "enhance open 1 moving | trays +- | dots -+ | toggles sn\n"
              "  open 1 | trays +- | dots -+ | toggles sn\n"
              "welfare open 2 moving | trays ++ | dots +- | toggles ns\n"
              "  open 2 | trays -+ | dots +- | toggles ns\n"
              "welfare open -1 moving | trays -+ | dots ++ | toggles nn\n"
              "  open -1 | trays -- | dots ++ | toggles nn\n"
              "redraw open -1 | trays -- | dots -- | toggles nn\n");
    // The cache outlives the test, so later tests must not find these frames in it.
    engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
}

TEST_F(TraysTest, FactoryCountDown_HoursMinutesSeconds_ThenReadyAndStops) {
    setNow(1000000);
    QZ_FactorySystemData* factory = QZ_FactorySystemData::getInstance();
    factory->setFactoryIsBegin(true);
    QZ_ArmamentConfig* production = QZ_ArmamentConfig::create();
    production->setIsBegin(true);
    factory->getArmamentList(0)->addObject(production);
    QZ_ArmamentConfig* running = QZ_ArmamentConfig::create();
    // The time is the moment of completion, not a length: 3725 seconds ahead of the clock are 3600
    // + 120 + 5, shown as 01:02:05.
    running->setNeedTime(1000000 + 3725);
    factory->setCurArmament(running);
    runMain();
    QZ_LayerMain* l = layer();
    engine::LabelTTF* label = l->getLabelMember(QZ_LayerMain::kLabelTime);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "01:02:05");
    EXPECT_TRUE(l->isScheduled(schedule_selector(QZ_LayerMain::TimeTick)));
    // One second past the end. The tick then writes the ready text and takes itself off the
    // schedule.
    setNow(1000000 + 3726);
    l->TimeTick(1);
    EXPECT_EQ(label->getString(), "可以领取!");
    EXPECT_FALSE(l->isScheduled(schedule_selector(QZ_LayerMain::TimeTick)));
}

// Type 106 counts down: reached while the target is at least the progress.
TEST_F(TraysTest, CountDownAchievement_ReachedAtFiveNotAtSix) {
    QZ_AchievementManager::destroyInstance();
    // Achievement 7 has the target 5 and starts with progress 5, so 5 >= 5 holds; raising the
    // progress to 6 gives 5 >= 6, which fails, and nothing can be claimed.
    testsupport::writeAchievementTable({{7, 106, 5, ""}});
    testsupport::giveAchievements({{7, 5}});
    auto* a = static_cast<QZ_AchievementData*>(QZ_AchievementManager::getInstance()->getAchievementArray()->objectAtIndex(0));
    EXPECT_TRUE(MainRules::achievementClaimable());
    a->setAchievementCompleteTimes(6);
    EXPECT_FALSE(MainRules::achievementClaimable());
}

TEST_F(TraysTest, InviteShareDot_OnlyAfterMoreThanSevenDays) {
    setNow(2000000);
    // 604800 seconds are 7 x 86400. The dot needs more than that, so it appears one second later,
    // at 604801.
    QZ_RoleData::getInstance()->setLastWeiXinShareSec(2000000 - 604800);
    wire().reply(10125).u16(1).u8(2).push();  // settings code 2: the invite icon shows
    step();
    runMain();
    QZ_LayerMain* l = layer();
    engine::Node* dot = l->getNodeMember(QZ_LayerMain::kInviteEfc);
    ASSERT_NE(dot, nullptr);
    l->checkInviteEffect();
    EXPECT_FALSE(dot->isVisible()) << "exactly seven days";
    QZ_RoleData::getInstance()->setLastWeiXinShareSec(2000000 - 604801);
    l->checkInviteEffect();
    EXPECT_TRUE(dot->isVisible());
}

// Two icon strings and, for each image of the menu item, whether it must change to the cached
// frame.
struct IconCase {
    const char* name;
    const char* normal;
    const char* selected;
    bool normalChanged;
    bool selectedChanged;
};

class SpecialIconTest : public TraysTest, public testing::WithParamInterface<IconCase> {};

TEST_P(SpecialIconTest, FramesFromTheTwoStrings) {
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    engine::SpriteFrame* n = engine::SpriteFrame::create("n.png", engine::Rect(0, 0, 4, 4));
    engine::SpriteFrame* s = engine::SpriteFrame::create("s.png", engine::Rect(0, 0, 4, 4));
    cache->addSpriteFrame(n, "n.png");
    cache->addSpriteFrame(s, "s.png");
    QZ_MoneyEevntManager* events = QZ_MoneyEevntManager::getInstance();
    wire().reply(11902).u16(1).u16(5).str("").str("spec_sale").push();  // one special activity
    step();
    events->setSpecialIcon({GetParam().normal, GetParam().selected});
    runMain();
    QZ_LayerMain* l = layer();
    engine::MenuItemImage* menu = l->getSpecialActivityMenu();
    ASSERT_NE(menu, nullptr);
    l->applySpecialIconFrames();
    auto shows = [](engine::Node* image, engine::SpriteFrame* frame) {
        auto* sprite = dynamic_cast<engine::Sprite*>(image);
        return sprite && sprite->isFrameDisplayed(frame);
    };
    EXPECT_EQ(shows(menu->getNormalImage(), n), GetParam().normalChanged);
    EXPECT_EQ(shows(menu->getSelectedImage(), s), GetParam().selectedChanged);
    cache->removeSpriteFrames();
}

// The part up to the last slash of the first string is the cut: "sheet/a/" has eight characters
// and leaves "n.png" and "s.png", both cached. Without a slash nothing changes. In the last case
// "x/s" has three characters, fewer than eight, so the first image changes and the second keeps
// its frame.
INSTANTIATE_TEST_SUITE_P(
    Strings, SpecialIconTest,
    testing::Values(IconCase{"BothFound", "sheet/a/n.png", "sheet/a/s.png", true, true},
                    IconCase{"NoSlash", "n.png", "s.png", false, false},
                    IconCase{"SecondShorterThanTheCut", "sheet/a/n.png", "x/s", true, false}),
    [](const testing::TestParamInfo<IconCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace maintest
