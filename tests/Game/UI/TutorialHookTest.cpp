// The window base's tutorial hook: "tutorial" nodes collected at role level 10 and below, the
// overlay opened over the last one that may trigger, the per-frame poll.
#include "Game/Activity/QZ_LayerTutorial.h"
#include "Game/Activity/QZ_LayerTutorialDialog.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "UIFixture.h"
#include "support/ActivityData.h"
#include "engine/LayoutAnimationManager.h"
#include "engine/LayoutBuilder.h"

namespace uitest {
namespace {

using engine::LayoutBuilder;
using engine::LayoutNodeBuilder;

// A window base that reads a layout with itself as owner, as screens built on it do.
class LayoutWindow : public QZ_LayerWindow {
public:
    // The layout is read only after init() has succeeded, and the "tutorial" nodes are collected
    // during that read. The role level must therefore be set before create(), since a later change
    // does not redo the collecting.
    static LayoutWindow* create(const std::string& file) {
        LayoutWindow* w = new LayoutWindow();
        bool ok = w->init();
        if (ok) QZ_LayoutFile::readInto(w, file, w, w->m_manager);
        return engine::autoreleasedIfInit(w, ok);
    }
    ~LayoutWindow() override { engine::safeRelease(m_manager); }
    // The base gets the first say. A name it claims never reaches `others`; a name it turns down
    // is recorded with a trailing space, so the string shows both which members were left to the
    // subclass and in what order.
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& name, engine::Node* node) override {
        if (QZ_LayerWindow::onAssignCCBMemberVariable(target, name, node)) return true;
        if (target == this) others += name + " ";
        return false;
    }
    std::string others;

private:
    // Handed to readInto() in create() and released by the destructor. It stays null when init()
    // fails, because no layout is read then.
    engine::LayoutAnimationManager* m_manager = nullptr;
};

// Writes a layout with two "tutorial" nodes, tagged 1999 and 2000, and one unrelated member. The
// tags lie on either side of the limit that decides between the positional overlay and the story
// dialog. The first node sits inside a shifted parent, so its world place (140, 150) differs from
// its own position (40, 50).
class TutorialHookTest : public UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        tutorial = QZ_TutorialManager::getInstance();
        LayoutBuilder(LayoutNodeBuilder("Layer")
                          .child(LayoutNodeBuilder("Node").position(100, 100).child(
                              LayoutNodeBuilder("Node").member("tutorial").tag(1999).position(40, 50)))
                          .child(LayoutNodeBuilder("Node").member("tutorial").tag(2000))
                          .child(LayoutNodeBuilder("Node").member("m_pOther")))
            .writeTo(resourceRoot() + "/ccbfiles/gui_guided.ccbi");
    }
    // Joining the running scene is what makes the window look for a step to open, while create()
    // alone only collects. Call guide() first when a test needs an overlay on entering.
    LayoutWindow* open() {
        LayoutWindow* w = LayoutWindow::create("gui_guided");
        scene()->addChild(w);
        return w;
    }
    // The overlay is a direct child of the scene, not of the window, and carries the tag of the
    // node it was opened for.
    engine::Node* overlay(int tag) const { return scene()->getChildByTag(tag); }
    // A new manager over a step table of the new-player guide, its state 0 (a fresh guide).
    void guide(const std::vector<testsupport::TutorialStep>& steps) {
        // The old manager goes before the table is written, so that the next getInstance() starts
        // from the new rows. The `tutorial` pointer has to be fetched again, as the old one
        // dangles after this.
        QZ_TutorialManager::destroyInstance();
        testsupport::writeTutorialTable(steps);
        tutorial = QZ_TutorialManager::getInstance();
        tutorial->change_tutorial_cannel(0, 0);
    }
    QZ_TutorialManager* tutorial = nullptr;
};

// Level 10 still counts as a tutorial level. The window is never added to a scene here, which
// shows that collecting, raising the nodes and scheduling the poll all happen while the layout is
// read.
TEST_F(TutorialHookTest, LevelTen_CollectsTutorialNodesAboveTheirSiblings) {
    QZ_RoleData::getInstance()->setLevel(10);
    LayoutWindow* w = LayoutWindow::create("gui_guided");
    ASSERT_EQ(w->getTutorialNodes()->count(), 2u);
    auto* first = static_cast<engine::Node*>(w->getTutorialNodes()->objectAtIndex(0));
    EXPECT_EQ(first->getTag(), 1999);
    EXPECT_EQ(first->getZOrder(), QZ_LayerWindow::kTutorialNodeZOrder);
    EXPECT_TRUE(w->isScheduled(schedule_selector(QZ_LayerWindow::tickTutorial)));
    EXPECT_EQ(w->others, "m_pOther ");
}

// One level higher the base claims no "tutorial" node, so both names fall through to the subclass
// in layout order.
TEST_F(TutorialHookTest, LevelEleven_CollectsNothingAndSchedulesNoPoll) {
    QZ_RoleData::getInstance()->setLevel(11);
    LayoutWindow* w = LayoutWindow::create("gui_guided");
    EXPECT_EQ(w->getTutorialNodes()->count(), 0u);
    EXPECT_FALSE(w->isScheduled(schedule_selector(QZ_LayerWindow::tickTutorial)));
    EXPECT_EQ(w->others, "tutorial tutorial m_pOther ");  // left to the subclass
}

TEST_F(TutorialHookTest, TagBelow2000_OpensThePositionalOverlayAtTheNodesWorldPlace) {
    QZ_RoleData::getInstance()->setLevel(10);
    // A row starts with the step's type ID and the tag of its node: here step 1 belongs to the
    // node tagged 1999.
    guide({{1, 1999}});
    open();
    auto* pos = dynamic_cast<QZ_LayerTutorial*>(overlay(1999));
    ASSERT_NE(pos, nullptr);
    EXPECT_EQ(pos->getZOrder(), QZ_LayerWindow::kTutorialOverlayZOrder);
    // World place of the nested node: parent (100, 100) plus its own (40, 50).
    EXPECT_EQ(pos->getPosition(), engine::Point(140, 150));
    EXPECT_TRUE(tutorial->getIsOpen());
    EXPECT_TRUE(m_log.contains("position tag: 1999 "));
}

TEST_F(TutorialHookTest, Tag2000_OpensTheStoryDialogAtTheOrigin) {
    QZ_RoleData::getInstance()->setLevel(10);
    guide({{2, 2000, 0, 0, "step two"}});
    open();
    auto* story = dynamic_cast<QZ_LayerTutorialDialog*>(overlay(2000));
    ASSERT_NE(story, nullptr);
    EXPECT_EQ(story->getPosition(), engine::Point::ZERO);
    EXPECT_EQ(story->getText(), "step two");
    EXPECT_TRUE(m_log.contains("story tag: 2000 "));
}

// The window is already in the scene before the scene runs, so its check happens while the scene
// is being entered. An overlay added at that moment must still be started with the others.
// replaceScene() takes effect in the following step().
TEST_F(TutorialHookTest, WindowInASceneThatStartsRunning_OverlayRunsToo) {
    QZ_RoleData::getInstance()->setLevel(10);
    guide({{2, 2000}});
    engine::Scene* next = engine::Scene::create();
    next->addChild(LayoutWindow::create("gui_guided"));
    engine::Director::getInstance()->replaceScene(next);
    step();
    engine::Node* story = next->getChildByTag(2000);
    ASSERT_NE(story, nullptr);
    EXPECT_TRUE(story->isRunning());
}

// Both nodes have a step that may trigger, and the one collected last, tag 2000, wins. The order
// of the nodes in the layout therefore decides which overlay the player sees.
TEST_F(TutorialHookTest, TwoTriggerableNodes_OnlyTheLastCollectedOpens) {
    QZ_RoleData::getInstance()->setLevel(10);
    guide({{1, 1999}, {2, 2000}});
    open();
    EXPECT_NE(overlay(2000), nullptr);
    EXPECT_EQ(overlay(1999), nullptr);
}

TEST_F(TutorialHookTest, NothingTriggerable_NothingOpens) {
    QZ_RoleData::getInstance()->setLevel(10);
    guide({{1, 1999, 0}, {2, 2000, 1}});
    tutorial->change_tutorial_cannel(0, 109);  // the guide finished
    open();
    EXPECT_EQ(overlay(1999), nullptr);
    EXPECT_EQ(overlay(2000), nullptr);
    EXPECT_FALSE(tutorial->getIsOpen());
}

// One poll check: `type` and `status` are passed to change_tutorial_cannel(), `curType` is the
// type ID of a step made current beforehand, and `opens` is the expected result.
struct PollCase {
    const char* name;
    uint8_t type;
    int status;
    int curType;  // a running step started first (0: none)
    bool opens;
};

class TutorialPollTest : public TutorialHookTest, public ::testing::WithParamInterface<PollCase> {};

// The finished guide keeps the check on entering from opening anything, so an overlay seen at the
// end can only come from the poll. The case's state is set afterwards, then setIsNeedOpen(true)
// and one frame let the poll run once. All three steps point at tag 1999, so one lookup covers
// every case.
TEST_P(TutorialPollTest, PollChecksByTutorialType) {
    QZ_RoleData::getInstance()->setLevel(10);
    guide({{5, 1999}, {203, 1999}, {220, 1999}});
    tutorial->change_tutorial_cannel(0, 109);  // nothing for the check on entering
    open();
    step();
    tutorial->change_tutorial_cannel(GetParam().type, GetParam().status);
    if (GetParam().curType) {
        ASSERT_TRUE(tutorial->canTriggerByTypeID(GetParam().curType));
    }
    tutorial->setIsNeedOpen(true);
    step();
    EXPECT_EQ(overlay(1999) != nullptr, GetParam().opens);
}

// The pairs sit on the limits: type 0 opens at 108 but not at 109, type 1 at 249 but neither at
// 250 nor at 209. With step 203 current, type 1 at 205 opens nothing, and type 2 opens nothing
// either.
INSTANTIATE_TEST_SUITE_P(Cases, TutorialPollTest,
                         ::testing::Values(PollCase{"Newcomer108", 0, 108, 0, true},
                                           PollCase{"Newcomer109", 0, 109, 0, false},
                                           PollCase{"Duel249", 1, 249, 0, true},
                                           PollCase{"Duel250", 1, 250, 0, false},
                                           PollCase{"Duel209", 1, 209, 0, false},
                                           PollCase{"DuelStep203", 1, 205, 203, false},
                                           PollCase{"OtherType", 2, 0, 0, false}),
                         [](const ::testing::TestParamInfo<PollCase>& info) { return std::string(info.param.name); });

TEST_F(TutorialHookTest, PollWithoutAStepWaiting_OpensNothing) {
    QZ_RoleData::getInstance()->setLevel(10);
    guide({{1, 1999}});
    tutorial->change_tutorial_cannel(0, 109);
    open();
    step();
    // From here the step could trigger again, so only the cleared flag below holds the poll back.
    tutorial->change_tutorial_cannel(0, 0);
    tutorial->setIsNeedOpen(false);  // as after step 50: the poll waits to be asked
    step(3);
    EXPECT_EQ(overlay(1999), nullptr);
    tutorial->setIsNeedOpen(true);
    step();
    EXPECT_NE(overlay(1999), nullptr);
}

// The poll notices the new level on its next tick and unschedules itself. The list is checked only
// after an explicit onCheckTutorial().
TEST_F(TutorialHookTest, RoleGrowsPastTen_PollStopsAndListEmpties) {
    QZ_RoleData::getInstance()->setLevel(10);
    LayoutWindow* w = open();
    step();
    QZ_RoleData::getInstance()->setLevel(11);
    step();
    EXPECT_FALSE(w->isScheduled(schedule_selector(QZ_LayerWindow::tickTutorial)));
    w->onCheckTutorial();
    EXPECT_EQ(w->getTutorialNodes()->count(), 0u);
}

TEST_F(TutorialHookTest, CurrentTutorialNode_ByTheStepsTag) {
    QZ_RoleData::getInstance()->setLevel(10);
    LayoutWindow* w = open();
    EXPECT_EQ(w->getCurTutorialNode(), nullptr);  // -1: no overlay open
    // The window stays open while the manager is replaced, and the lookups below already answer
    // from the new one.
    guide({{2, 2000}, {3, 5}});
    ASSERT_TRUE(tutorial->canTriggerByTypeID(2));
    tutorial->setIsOpen(true);
    ASSERT_NE(w->getCurTutorialNode(), nullptr);
    EXPECT_EQ(w->getCurTutorialNode()->getTag(), 2000);
    tutorial->setIsOpen(false);
    // Step 3 names tag 5, which no collected node carries. The manager still reports the tag, but
    // the window has no node to return.
    ASSERT_TRUE(tutorial->canTriggerByTypeID(3));
    tutorial->setIsOpen(true);
    EXPECT_EQ(tutorial->getTutorialNodeTag(), 5);
    EXPECT_EQ(w->getCurTutorialNode(), nullptr);
}

}  // namespace
}  // namespace uitest
