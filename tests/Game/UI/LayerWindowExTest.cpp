// The layout window: reading its layout, the refresh at draw time, child-layer switching, clipping
// and timelines.
#include "Game/UI/QZ_TransitionLayer.h"
#include "UIFixture.h"
#include "support/ActivityData.h"
#include "engine/LayoutAnimationManager.h"
#include "engine/LayoutBuilder.h"
#include "engine/ScissorState.h"

namespace uitest {
namespace {

using engine::LayoutBuilder;
using engine::LayoutNodeBuilder;

class LayerWindowExTest : public UIFixture {
protected:
    ProbeWindowEx* make(const std::string& name, const std::string& layout = "") {
        return ProbeWindowEx::create(&m_t, &m_life, name, layout);
    }
    // A failed assertion here returns from this helper only; the calling test goes on and fails
    // later, when its window has no root node.
    void writeLayout(const std::string& name, const LayoutBuilder& layout) {
        ASSERT_TRUE(layout.writeTo(resourceRoot() + "/ccbfiles/" + name + ".ccbi"));
    }
};

class Transition : public QZ_TransitionLayer {
public:
    ENGINE_CREATE_FUNC(Transition)
    void setTransitionFromLayer(engine::Layer* previous) override { from = previous; }
    // A marker that is neither null nor a real layer, so a hook that was not called can be told
    // from one called with null. It is only compared, never followed.
    engine::Layer* from = reinterpret_cast<engine::Layer*>(1);
};

TEST_F(LayerWindowExTest, InitReadsTheLayoutAndTheFirstDrawRefreshes) {
    writeLayout("gui_probe", LayoutBuilder(LayoutNodeBuilder("Layer").child(LayoutNodeBuilder("Sprite").tag(7)))
                                 .sequence(0, "open", 0.5f));
    ProbeWindowEx* w = make("W", "ccbfiles/gui_probe.ccbi");
    ASSERT_NE(w, nullptr);
    ASSERT_NE(w->getRootNode(), nullptr);
    EXPECT_EQ(w->getRootNode()->getParent(), w);
    EXPECT_NE(w->getRootNode()->getChildByTag(7), nullptr);
    EXPECT_NE(w->getAnimationManager(), nullptr);
    // A new window starts out dirty, which is why its first draw refreshes it without anybody
    // asking.
    EXPECT_TRUE(w->isDirty());
    EXPECT_TRUE(m_log.contains("QZ_LayerWindowEx create!"));
    scene()->addChild(w);
    // Being added to the scene does not refresh the window; only the following frame does.
    EXPECT_EQ(w->resets, 0);
    step();
    EXPECT_EQ(w->resets, 1);
    w->removeFromParent();
    // The frame lets the pool drain, after which the life record and the log can show that the
    // window was destroyed.
    step();
    EXPECT_EQ(m_life.of("W"), 1);
    EXPECT_TRUE(m_log.contains("QZ_LayerWindowEx destroy!"));
}

TEST_F(LayerWindowExTest, MissingLayout_WindowStillInitialises) {
    ProbeWindowEx* w = make("W", "ccbfiles/nothing_here.ccbi");
    // A missing layout does not fail create(). The root node and the animation manager stay null,
    // so code using them has to allow for that.
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->getRootNode(), nullptr);
    EXPECT_EQ(w->getAnimationManager(), nullptr);
    w->playCcbAnimation("open");  // nothing to play
}

TEST_F(LayerWindowExTest, ManyDirtyCalls_OneRefreshAtTheNextDraw) {
    ProbeWindowEx* w = make("W");
    scene()->addChild(w);
    step();
    // The first frame has already refreshed the new window once; clearing the count leaves only
    // what the dirty() calls cause.
    w->resets = 0;
    for (int i = 0; i < 10; ++i) w->dirty();
    // The first of the three frames does the refresh, and the other two show that the dirty mark
    // was cleared by it.
    step(3);
    EXPECT_EQ(w->resets, 1);
}

TEST_F(LayerWindowExTest, InvisibleWindow_RefreshesWhenItsDrawingIsReached) {
    ProbeWindowEx* w = make("W");
    // The window's own visible flag does not hold back its refresh, because its parent still
    // reaches it while drawing. The next test hides the parent instead.
    w->setVisible(false);
    scene()->addChild(w);
    step();
    EXPECT_EQ(w->resets, 1);
}

TEST_F(LayerWindowExTest, NeverDrawn_NeverRefreshes) {
    // A hidden parent is not descended into, so the window below it is not reached and stays
    // unrefreshed.
    engine::Node* hidden = engine::Node::create();
    hidden->setVisible(false);
    scene()->addChild(hidden);
    ProbeWindowEx* w = make("W");
    hidden->addChild(w);
    ProbeWindowEx* off = make("Off");
    // This window has no parent, so it needs a reference of its own to last through the five
    // frames; the release at the end balances it.
    off->retain();
    step(5);
    EXPECT_EQ(w->resets, 0);
    EXPECT_EQ(off->resets, 0);
    off->release();
}

TEST_F(LayerWindowExTest, EnterSchedulesNoDirtyTickAndBindingCollectsNoTutorialNodes) {
    // Everything a tutorial step needs is arranged here: the level, a table row for step 1 with
    // tag 5, and a manager created anew after the table is written. The absence of an overlay
    // below therefore comes from the window, not from missing data.
    QZ_RoleData::getInstance()->setLevel(1);
    testsupport::writeTutorialTable({{1, 5}});
    QZ_TutorialManager::destroyInstance();
    QZ_TutorialManager::getInstance()->change_tutorial_cannel(0, 0);  // step 1 (tag 5) may start
    // The node carries both the member name and the tag of the step, yet the window must not
    // collect it.
    writeLayout("gui_tutorial", LayoutBuilder(LayoutNodeBuilder("Layer").child(
                                    LayoutNodeBuilder("Node").member("tutorial").tag(5))));
    ProbeWindowEx* w = make("W", "ccbfiles/gui_tutorial.ccbi");
    scene()->addChild(w);
    step();
    EXPECT_FALSE(w->isScheduled(schedule_selector(QZ_LayerWindow::tickDirty)));
    EXPECT_FALSE(w->isScheduled(schedule_selector(QZ_LayerWindow::tickTutorial)));
    EXPECT_EQ(w->getTutorialNodes()->count(), 0u);
    EXPECT_EQ(scene()->getChildByTag(5), nullptr);  // no overlay
}

TEST_F(LayerWindowExTest, ChildLayerSwitch_FirstRequestSinceTheLastDrawWins) {
    ProbeWindowEx* w = make("W");
    scene()->addChild(w);
    engine::Layer* a = engine::Layer::create();
    engine::Layer* b = engine::Layer::create();
    engine::RetainScope keepA(a);  // the switch removes it with cleanup later
    engine::RetainScope keepB(b);  // the ignored request holds nothing
    // A request is only noted down here. The layer gets its parent at the next draw, which is why
    // it has none right after the second request.
    w->replaceChildLayer(a);
    w->replaceChildLayer(b);
    EXPECT_EQ(a->getParent(), nullptr);
    step();
    EXPECT_EQ(w->getCurrentChildLayer(), a);
    EXPECT_EQ(a->getParent(), w);
    EXPECT_EQ(b->getParent(), nullptr);
    // The draw that carries out the switch also clears the pending layer, which opens the way for
    // a new request.
    EXPECT_EQ(w->getPendingChildLayer(), nullptr);

    // The same layer that was ignored before is accepted now, since a frame has passed since the
    // last request.
    w->replaceChildLayer(b);
    step();
    EXPECT_EQ(w->getCurrentChildLayer(), b);
    EXPECT_EQ(a->getParent(), nullptr);
}

TEST_F(LayerWindowExTest, SwitchToTheCurrentLayer_LogsTheAssertionAndGoesOn) {
    ProbeWindowEx* w = make("W");
    scene()->addChild(w);
    engine::Layer* a = engine::Layer::create();
    w->replaceChildLayer(a);
    step();
    // The failed assertion is written to the log and does not stop the program. The current layer
    // must neither be removed nor added twice by the frame that follows.
    w->replaceChildLayer(a);
    EXPECT_TRUE(m_log.contains("Assert failed: suggest layer different to m_pCurrentLayer! "));
    EXPECT_TRUE(m_log.contains("Classes/Game/QZ_LayerWindowEx function:replaceChildLayer line:"));
    step();
    EXPECT_EQ(w->getCurrentChildLayer(), a);
    EXPECT_EQ(a->getParent(), w);
}

TEST_F(LayerWindowExTest, TransitionLayer_IsHandedTheCurrentLayer) {
    ProbeWindowEx* w = make("W");
    scene()->addChild(w);
    engine::Layer* a = engine::Layer::create();
    w->replaceChildLayer(a);
    step();
    Transition* t = Transition::create();
    w->replaceTransitionLayer(t);
    step();
    // The previous layer is handed over in place of the marker value, so the hook ran and received
    // the layer that was current before the switch.
    EXPECT_EQ(t->from, a);
    EXPECT_EQ(w->getCurrentChildLayer(), t);
}

TEST_F(LayerWindowExTest, ClipInsideAScaledParent_UsesTheProductOfTheScales) {
    engine::Node* parent = engine::Node::create();
    parent->setScale(2.0f);
    parent->setPosition(engine::Point(10, 20));
    scene()->addChild(parent);
    ProbeWindowEx* w = make("W");
    w->setContentSize(engine::Size(100, 60));
    // The parent's 2.0 times the window's 0.5 gives 1.0, so the clip must be the full 100 x 60.
    // Using only one of the two scales would give 50 x 30 or 200 x 120.
    w->setScale(0.5f);
    w->setPosition(engine::Point(30, 40));
    w->setViewClip(true);
    parent->addChild(w);
    engine::ScissorState::reset();
    step();
    engine::Rect clip = engine::ScissorState::getRect();
    EXPECT_FLOAT_EQ(clip.size.width, 100.0f);
    EXPECT_FLOAT_EQ(clip.size.height, 60.0f);
    // The clip's corner is compared with the window's own origin in world coordinates, so it
    // includes the parent's position and scale as well.
    engine::Point origin = w->convertToWorldSpace(engine::Point::ZERO);
    EXPECT_FLOAT_EQ(clip.origin.x, origin.x);
    EXPECT_FLOAT_EQ(clip.origin.y, origin.y);
    EXPECT_FALSE(engine::ScissorState::isEnabled());  // the clip ends with the drawing
    EXPECT_EQ(engine::ScissorState::transcript().substr(0, 6), "enable");
}

TEST_F(LayerWindowExTest, ClipOff_SetsNoScissor) {
    ProbeWindowEx* w = make("W");
    scene()->addChild(w);
    // Clears what earlier drawing recorded, so an empty transcript means that this frame touched
    // no scissor state.
    engine::ScissorState::reset();
    step();
    EXPECT_EQ(engine::ScissorState::transcript(), "");
}

TEST_F(LayerWindowExTest, TimelineEnd_ReachesTheHookWhileOnTheScene) {
    writeLayout("gui_anim", LayoutBuilder(LayoutNodeBuilder("Layer")).sequence(0, "open", 0.25f));
    ProbeWindowEx* w = make("W", "ccbfiles/gui_anim.ccbi");
    scene()->addChild(w);
    step();
    // Empties the transcript, which holds the refresh of the first frame, so that only the end of
    // the timeline remains to be seen.
    m_t.take();
    w->playCcbAnimation("open");
    w->playCcbAnimation("");  // ignored
    frames().runFor(0.5f);
    EXPECT_EQ(m_t.take(), "W.animationDone");
    // Holds the window while it has no parent; the scene takes over when it is added again, and
    // the extra reference is given back right after.
    w->retain();
    w->removeFromParentAndCleanup(false);
    // Started while the window is off the scene. Its end is still reported, because entering the
    // scene again happens before the timeline runs out.
    w->playCcbAnimation("open");
    scene()->addChild(w);  // enter routes the end again
    w->release();
    frames().runFor(0.5f);
    EXPECT_EQ(m_t.take(), "W.reset W.animationDone");
}

TEST_F(LayerWindowExTest, LeavingTheScene_DropsTheTimelineRoute) {
    writeLayout("gui_anim", LayoutBuilder(LayoutNodeBuilder("Layer")).sequence(0, "open", 0.25f));
    ProbeWindowEx* w = make("W", "ccbfiles/gui_anim.ccbi");
    engine::RetainScope keep(w);
    scene()->addChild(w);
    step();
    w->removeFromParentAndCleanup(false);
    // The layout's root alone on the scene plays the timeline to its end: nobody is told.
    engine::Node* root = w->getRootNode();
    engine::RetainScope keepRoot(root);
    // The root is moved out of the window and onto the scene, so its timeline can advance while
    // the window itself stays off the scene.
    root->removeFromParentAndCleanup(false);
    scene()->addChild(root);
    m_t.take();
    w->playCcbAnimation("open");
    frames().runFor(0.5f);
    // Proves that the timeline did reach its end; without this, the empty transcript could simply
    // mean that nothing had played.
    EXPECT_EQ(w->getAnimationManager()->getLastCompletedSequenceName(), "open");
    EXPECT_EQ(m_t.take(), "");
    root->removeFromParent();
}

TEST_F(LayerWindowExTest, DesignSizeAndMessageHook_BaseDefaults) {
    // Uses the base class directly instead of the probe, so the answers below are its own
    // defaults: no design size, no clipping, and no selector or member resolved.
    QZ_LayerWindowEx* w = QZ_LayerWindowEx::create();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->getUiDesignSize(), engine::Size::ZERO);
    EXPECT_FALSE(w->getViewClip());
    w->onMessage(1, nullptr);
    EXPECT_EQ(w->onResolveCCBCCMenuItemSelector(w, "onClose"), nullptr);
    EXPECT_EQ(w->onResolveCCBCCControlSelector(w, "onClose"), nullptr);
    EXPECT_FALSE(w->onAssignCCBMemberVariable(w, "tutorial", engine::Node::create()));
}

}  // namespace
}  // namespace uitest
