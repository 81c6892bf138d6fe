// The start scene, the story scene, the server list window, and every login screen opened
// headless on the sample layouts at a few frame sizes.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "Common/GameApplication.h"
#include "Game/Activity/QZ_LayerTutorialDialog.h"
#include "Game/Login/QZ_LayerAccoutManager.h"
#include "Game/Login/QZ_LayerFirstLogin.h"
#include "Game/Login/QZ_NodeServerInfo.h"
#include "Game/Login/QZ_SceneInitGer.h"
#include "Game/Login/QZ_SceneLogin.h"
#include "Game/Login/QZ_SceneLoginBackground.h"
#include "Game/Login/QZ_SceneRegist.h"
#include "Game/Login/QZ_SceneRoleCreate.h"
#include "Game/Login/QZ_SceneServerList.h"
#include "Game/Login/QZ_SceneStart.h"
#include "Game/Login/QZ_SceneStory.h"
#include "Game/Login/QZ_ServerList.h"
#include "LoginFixture.h"
#include "Common/TableView.h"
#include "Common/TableViewCell.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Scene.h"

using logintest::Reply;

namespace {

class ScreensTest : public logintest::LoginTest {
protected:
    engine::Node* runningChild() {
        engine::Scene* s = engine::Director::getInstance()->getRunningScene();
        return s && s->getChildrenCount() ? static_cast<engine::Node*>(s->getChildren()->objectAtIndex(0)) : nullptr;
    }
    QZ_LayerTutorialDialog* dialog() {
        engine::Scene* s = engine::Director::getInstance()->getRunningScene();
        for (engine::Ref* r : *s->getChildren())
            if (auto* d = dynamic_cast<QZ_LayerTutorialDialog*>(r)) return d;
        return nullptr;
    }
};

// --------------------------------------------------------------- start scene

TEST_F(ScreensTest, TheStartSceneAsksForTheVideoAfterItsAnimationAndShowsTheBackdrop5sLater) {
    m_h.shell().answer("JavaToCppHelper", "getVersion", platform::ShellValue::string("1.0.5"));
    QZ_SceneStart* start = QZ_SceneStart::create();
    scene()->addChild(start);
    step(2);
    EXPECT_EQ(m_h.shell().count("playVideo"), 0u);  // the layout's timeline runs 0.5 s
    frames().runFor(0.6);
    EXPECT_EQ(m_h.shell().count("playVideo"), 1u);
    EXPECT_FALSE(start->isSwitched());
    frames().runFor(5.1);
    EXPECT_TRUE(start->isSwitched());
    ASSERT_NE(start->getVersionLabel(), nullptr);
    EXPECT_EQ(start->getVersionLabel()->getString(), "1.0.5");
    frames().runFor(6);
    EXPECT_EQ(m_h.shell().count("playVideo"), 1u);  // once
}

TEST_F(ScreensTest, AStartLayoutWithoutATimelineAsksForTheVideoAtOnce) {
    std::filesystem::remove(m_h.dir().path() + "res/ccbfiles/gui_start_loading.ccbi");
    scene()->addChild(QZ_SceneStart::create());
    step(2);
    EXPECT_EQ(m_h.shell().count("playVideo"), 1u);
}

// --------------------------------------------------------------- story

TEST_F(ScreensTest, StoryPartOneShowsItsTextAndThenRoleCreation) {
    engine::Director::getInstance()->replaceScene(QZ_SceneStory::scene(1));
    step(2);
    EXPECT_TRUE(m_log.contains("story init ccbfiles/dlg_start_1.ccbi"));
    frames().runFor(1.1);
    QZ_LayerTutorialDialog* d = dialog();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->isLeft());
    EXPECT_EQ(d->getText().substr(0, 6), "乱世");
    EXPECT_EQ(d->getZOrder(), 4);
    d->onCloseClicked(nullptr);  // the whole text (when it is still coming)
    d->onCloseClicked(nullptr);  // the callback
    step(2);
    EXPECT_NE(dynamic_cast<QZ_SceneRoleCreate*>(runningChild()), nullptr);
}

TEST_F(ScreensTest, StoryPartTwoLeadsToTheFirstGeneralChoice) {
    engine::Director::getInstance()->replaceScene(QZ_SceneStory::scene(2));
    step(2);
    frames().runFor(1.1);
    ASSERT_NE(dialog(), nullptr);
    EXPECT_FALSE(dialog()->isLeft());
    dialog()->onCloseClicked(nullptr);
    if (dialog()) dialog()->onCloseClicked(nullptr);
    step(2);
    EXPECT_NE(dynamic_cast<QZ_SceneInitGer*>(runningChild()), nullptr);
}

struct StoryTable {
    const char* xml;
    int part;
    bool found;
    const char* text;
    bool left;
};

class StoryTableTest : public ScreensTest, public ::testing::WithParamInterface<StoryTable> {};

TEST_P(StoryTableTest, TheFirstElementOfThePartGivesTheText) {
    m_h.dir().write("res/xml/tutorial/tutorial_init.xml", GetParam().xml);
    std::filesystem::remove(m_h.dir().path() + "res/xml/tutorial/tutorial_init.xb");
    std::string text;
    bool left = false;
    EXPECT_EQ(QZ_SceneStory::findStoryText(GetParam().part, text, left), GetParam().found);
    if (GetParam().found) {
        EXPECT_EQ(text, GetParam().text);
        EXPECT_EQ(left, GetParam().left);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tables, StoryTableTest,
    ::testing::Values(
        StoryTable{R"(<r><tutorial id="2" isleft="1" text="two"/><tutorial id="1" isleft="0" text="one"/></r>)", 1,
                   true, "one", false},
        StoryTable{R"(<r><tutorial id="1" isleft="1" text="first"/><tutorial id="1" text="second"/></r>)", 1, true,
                   "first", true},
        StoryTable{R"(<r><other id="1" text="x"/><tutorial id="1" isleft="2" text="y"/></r>)", 1, true, "y", false},
        StoryTable{R"(<r><tutorial id="1" isleft="1"/><tutorial id="1" text="late"/></r>)", 1, false, "", false},
        StoryTable{R"(<r><tutorial text="no id"/></r>)", 1, false, "", false},
        StoryTable{"not xml", 2, false, "", false}));

TEST_F(ScreensTest, AStoryPartWithoutATextEndsAtOnce) {
    std::filesystem::remove(m_h.dir().path() + "res/xml/tutorial/tutorial_init.xml");
    std::filesystem::remove(m_h.dir().path() + "res/xml/tutorial/tutorial_init.xb");
    engine::Director::getInstance()->replaceScene(QZ_SceneStory::scene(1));
    step(2);
    frames().runFor(1.1);
    step(2);
    EXPECT_NE(dynamic_cast<QZ_SceneRoleCreate*>(runningChild()), nullptr);
}

TEST_F(ScreensTest, AnUnknownStoryPartIsLogged) {
    engine::Director::getInstance()->replaceScene(QZ_SceneStory::scene(3));
    step(2);
    frames().runFor(1.1);
    EXPECT_TRUE(m_log.contains("error story part:"));
}

// --------------------------------------------------------------- server list window

struct RowsCase {
    const char* history;
    int servers;
    int rows;
};

class ServerListRowsTest : public ScreensTest, public ::testing::WithParamInterface<RowsCase> {};

TEST_P(ServerListRowsTest, RowsAreTheHeadersAndTwoServersARow) {
    std::string list;
    for (int i = 1; i <= GetParam().servers; ++i)
        list += (i > 1 ? "\n" : "") + std::string("1,S") + std::to_string(i) + "," + std::to_string(i) + ",h,1";
    QZ_ServerList::getInstance()->initList(GetParam().history, list, "");
    QZ_SceneServerList* window = QZ_SceneServerList::create();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getTotalRows(), GetParam().rows);
}

INSTANTIATE_TEST_SUITE_P(Counts, ServerListRowsTest,
                         ::testing::Values(RowsCase{"1,2,3,4,5", 3, 7}, RowsCase{"", 3, 3}, RowsCase{"", 0, 1},
                                           RowsCase{"2", 4, 5}));

TEST_F(ScreensTest, TheListShowsHeadersAndRowsAndAChoiceGoesToTheFirstLoginScreen) {
    setPlatformType(9);
    QZ_LayerFirstLogin* first = openFirstLogin();
    first->onLoginStart(R"({"arg1":"1","arg2":"s"})");
    m_accounts->answer("loginmi?", 200,
                       Reply().result(0).servers("1,A,1,h,1\n2,B,2,h,2\n1,C,3,h,3").history("3,8,1").account().body());
    first->onClickServerList(nullptr);
    QZ_SceneServerList* window = nullptr;
    for (engine::Ref* r : *scene()->getChildren())
        if (auto* w = dynamic_cast<QZ_SceneServerList*>(r)) window = w;
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->getTable(), nullptr);
    step();
    TableView* table = window->getTable();
    EXPECT_EQ(table->getCellCount(), 2u + 2u + 2u);  // header, 2 latest rows, header, 2 server rows
    auto labelOf = [](TableViewCell* cell) {
        auto* l = cell ? dynamic_cast<engine::LabelTTF*>(cell->getChildren()->objectAtIndex(0)) : nullptr;
        return l ? l->getString() : std::string("?");
    };
    EXPECT_EQ(labelOf(table->cellAtIndex(0)), "10000012");
    EXPECT_EQ(labelOf(table->cellAtIndex(3)), "10000011");
    // Row 1: the latest ids 3 and 8; 8 is not a server, so the row shows one entry.
    TableViewCell* latest = table->cellAtIndex(1);
    ASSERT_NE(latest, nullptr);
    ASSERT_EQ(latest->getChildrenCount(), 1u);
    auto* row = dynamic_cast<QZ_NodeServerInfo*>(latest->getChildren()->objectAtIndex(0));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getServerID(), 3);
    EXPECT_EQ(row->getZone(), "zone3");
    EXPECT_EQ(row->getPosition().x, 70);  // half the 140-point entry
    TableViewCell* all = table->cellAtIndex(4);
    ASSERT_NE(all, nullptr);
    EXPECT_EQ(all->getChildrenCount(), 2u);
    EXPECT_EQ(static_cast<engine::Node*>(all->getChildren()->objectAtIndex(1))->getPosition().x, 300 - 70);

    row->onZoneNodeClick(nullptr);
    EXPECT_EQ(first->getSelectedServerID(), 3);
    step(2);
    EXPECT_EQ(first->getParent(), scene());
}

// --------------------------------------------------------------- every screen, headless

struct ScreenCase {
    const char* name;
    std::function<engine::Node*()> make;
};

struct FrameSize {
    float w, h;
};

class HeadlessScreensTest : public logintest::LoginTest,
                            public ::testing::WithParamInterface<std::tuple<ScreenCase, FrameSize>> {};

TEST_P(HeadlessScreensTest, BuildsBindsRedrawsAndCloses) {
    const ScreenCase& c = std::get<0>(GetParam());
    const FrameSize& f = std::get<1>(GetParam());
    engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    view->setFrameSize(f.w, f.h);
    GameApplication::Resolution r = GameApplication::chooseResolution(f.w, f.h);
    view->setDesignResolutionSize(r.design.width, r.design.height, engine::ResolutionPolicy::ShowAll);
    QZ_ServerList::getInstance()->initList("2", "1,A,1,h,1\n2,B,2,h,2", "");
    engine::Node* screen = c.make();
    ASSERT_NE(screen, nullptr) << c.name;
    scene()->addChild(screen);
    step(3);
    if (auto* w = dynamic_cast<QZ_LayerWindow*>(screen)) w->dirty();
    step(2);
    screen->removeFromParentAndCleanup(true);
    step();
    EXPECT_FALSE(m_log.contains("not found")) << c.name;
}

// The resource update screen runs the updater over HTTP: it is opened in the Net tests.
INSTANTIATE_TEST_SUITE_P(
    All, HeadlessScreensTest,
    ::testing::Combine(
        ::testing::Values(
            ScreenCase{"Start", [] { return QZ_SceneStart::create(); }},
            ScreenCase{"FirstLogin", [] { return QZ_LayerFirstLogin::create(); }},
            ScreenCase{"FirstLogin2", [] { return QZ_LayerFirstLogin::create2(); }},
            ScreenCase{"ServerList", [] { return QZ_SceneServerList::create(); }},
            ScreenCase{"ServerRow", [] { return QZ_NodeServerInfo::create("zone1", "A", 1, 1); }},
            ScreenCase{"AccountManager0", [] { return QZ_LayerAccoutManager::create(0); }},
            ScreenCase{"AccountManager1", [] { return QZ_LayerAccoutManager::create(1); }},
            ScreenCase{"AccountManager2", [] { return QZ_LayerAccoutManager::create(2); }},
            ScreenCase{"AccountLogin", [] { return QZ_SceneLogin::create(); }},
            ScreenCase{"RegistBind", [] { return QZ_SceneRegist::create(105); }},
            ScreenCase{"RegistLogin", [] { return QZ_SceneRegist::create(); }},
            ScreenCase{"Story1", [] { return QZ_SceneStory::create(1); }},
            ScreenCase{"Story2", [] { return QZ_SceneStory::create(2); }},
            ScreenCase{"LoginBackground", [] { return QZ_SceneLoginBackground::create(); }}),
        ::testing::Values(FrameSize{640, 960}, FrameSize{768, 1024}, FrameSize{720, 1280})),
    [](const ::testing::TestParamInfo<std::tuple<ScreenCase, FrameSize>>& info) {
        return std::string(std::get<0>(info.param).name) + "_" +
               std::to_string(static_cast<int>(std::get<1>(info.param).w));
    });

}  // namespace
