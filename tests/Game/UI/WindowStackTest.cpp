// The window stack: pushes as a child and in place, pops, replacements, links and destruction.
#include <memory>

#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Common/SocketResponse.h"
#include "UIFixture.h"
#include "support/WireHarness.h"

namespace uitest {
namespace {

// A scene of [X, A, Y] so that the places in the list of children show.
class WindowStackTest : public UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        x = window("X");
        a = window("A");
        y = window("Y");
        scene()->addChild(x);
        scene()->addChild(a);
        scene()->addChild(y);
        step();
        m_t.take();
    }
    ProbeWindow* x = nullptr;
    ProbeWindow* a = nullptr;
    ProbeWindow* y = nullptr;
};

TEST_F(WindowStackTest, ChildPushThenPopWithRefresh_ParentRefreshesOnceAndChildIsDestroyed) {
    ProbeWindow* b = window("B");
    a->pushLayer(b, false);
    EXPECT_EQ(b->getParent(), a);
    EXPECT_EQ(a->getSubLayer(), b);
    EXPECT_EQ(b->getLogicParent(), a);  // the node parent stands in
    EXPECT_EQ(b->getHeldParent(), nullptr);
    step();
    m_t.take();

    b->popLayer(true);
    EXPECT_EQ(a->getSubLayer(), nullptr);
    EXPECT_EQ(a->getChildrenCount(), 0u);
    EXPECT_EQ(m_life.of("B"), 0);  // unlinked at once, destroyed at the end of the frame
    step();
    EXPECT_EQ(m_t.take(), "A.reset B.destroyed");
    step(3);
    EXPECT_EQ(a->resets, 1);
    EXPECT_EQ(m_life.of("B"), 1);
}

TEST_F(WindowStackTest, ChildPopWithoutRefresh_LeavesParentAlone) {
    ProbeWindow* b = window("B");
    a->pushLayer(b, false);
    b->popLayer1();
    step(2);
    EXPECT_EQ(a->resets, 0);
    EXPECT_EQ(a->getSubLayer(), nullptr);  // the window's own link goes with it
    EXPECT_EQ(m_life.of("B"), 1);
}

TEST_F(WindowStackTest, InPlaceChainThenPops_EachComesBackInItsPlace) {
    ProbeWindow* b = window("B");
    ProbeWindow* c = window("C");
    a->pushLayer(b, true);
    EXPECT_EQ(order(scene()), "X B Y");
    EXPECT_EQ(a->getParent(), nullptr);
    EXPECT_FALSE(a->isRunning());
    EXPECT_EQ(b->getLogicParent(), a);
    EXPECT_EQ(b->getHeldParent(), a);
    b->pushLayer(c, true);
    EXPECT_EQ(order(scene()), "X C Y");
    EXPECT_EQ(c->getLogicParent(), b);
    step();
    EXPECT_EQ(m_life.of("A") + m_life.of("B"), 0);  // kept alive by the windows pushed over them
    m_t.take();

    c->popLayer(false);
    EXPECT_EQ(order(scene()), "X B Y");
    EXPECT_TRUE(b->isRunning());
    EXPECT_EQ(b->getLogicParent(), a);
    EXPECT_EQ(c->getLogicParent(), a);  // moved one step up before it goes
    step();
    EXPECT_EQ(m_t.take(), "B.touchOn C.destroyed");

    b->popLayer(true);
    EXPECT_EQ(order(scene()), "X A Y");
    EXPECT_TRUE(a->isRunning());
    step();
    EXPECT_EQ(m_t.take(), "A.touchOn A.reset B.destroyed");
    EXPECT_EQ(m_life.of("A"), 0);
    EXPECT_EQ(m_life.of("B"), 1);
    EXPECT_EQ(m_life.of("C"), 1);
}

TEST_F(WindowStackTest, PopBringsLogicParentBack_TouchesOnBeforeItsRefresh) {
    ProbeWindow* b = window("B");
    a->pushLayer(b, true);
    m_t.take();
    b->popLayer(true);
    EXPECT_EQ(m_t.take(), "A.touchOn");
    step();
    EXPECT_EQ(m_t.take(), "A.reset B.destroyed");
}

TEST_F(WindowStackTest, HiddenWindow_RefreshWaitsUntilItIsBack) {
    ProbeWindow* b = window("B");
    a->pushLayer(b, true);
    a->dirty();
    step(3);
    EXPECT_EQ(a->resets, 0);  // its dirty tick is paused off the scene
    b->popLayer(false);
    step();
    EXPECT_EQ(a->resets, 1);
}

// A mark made while a scene change is pending (a reply that pushed the fight scene) waits until the
// window's scene runs again; then the refresh comes once.
TEST_F(WindowStackTest, DirtyMarkWaitsWhileASceneChangeIsPending) {
    engine::Director* director = engine::Director::getInstance();
    engine::Scene* own = director->getRunningScene();
    director->pushScene(engine::Scene::create());
    a->dirty();
    step(3);
    EXPECT_EQ(a->resets, 0);
    EXPECT_NE(director->getRunningScene(), own);
    director->popScene();
    step(2);
    EXPECT_EQ(director->getRunningScene(), own);
    EXPECT_EQ(a->resets, 1);
}

TEST_F(WindowStackTest, ReplaceWithFlagFalse_InheritsLogicParent) {
    ProbeWindow* b = window("B");
    ProbeWindow* c = window("C");
    a->pushLayer(b, true);
    b->replaceLayer(c, false);
    EXPECT_EQ(order(scene()), "X C Y");
    EXPECT_EQ(c->getLogicParent(), a);
    EXPECT_EQ(c->getHeldParent(), a);
    step();
    EXPECT_EQ(m_life.of("B"), 1);
    EXPECT_EQ(m_life.of("A"), 0);
    c->popLayer(false);
    EXPECT_EQ(order(scene()), "X A Y");
    step();
    EXPECT_EQ(m_life.of("C"), 1);
    EXPECT_EQ(m_life.of("A"), 0);
}

TEST_F(WindowStackTest, ReplaceWithFlagTrue_DropsTheHiddenChain) {
    ProbeWindow* b = window("B");
    ProbeWindow* c = window("C");
    a->pushLayer(b, true);
    b->replaceLayer(c, true);
    EXPECT_TRUE(b->getReplaceFlag());
    EXPECT_EQ(c->getLogicParent(), nullptr);
    step();
    EXPECT_EQ(m_life.of("B"), 1);
    EXPECT_EQ(m_life.of("A"), 1);  // B held the last reference
    c->popLayer(true);
    EXPECT_EQ(order(scene()), "X Y");
    step();
    EXPECT_EQ(m_life.of("C"), 1);
    EXPECT_EQ(x->resets + y->resets, 0);
}

TEST_F(WindowStackTest, ReplaceWithFlagTrueDeepChain_ReleasesWindowByWindow) {
    ProbeWindow* b = window("B");
    ProbeWindow* c = window("C");
    ProbeWindow* d = window("D");
    a->pushLayer(b, true);
    b->pushLayer(c, true);
    c->replaceLayer(d, true);
    step();
    EXPECT_EQ(m_life.of("A"), 1);
    EXPECT_EQ(m_life.of("B"), 1);
    EXPECT_EQ(m_life.of("C"), 1);
    EXPECT_EQ(order(scene()), "X D Y");
}

TEST_F(WindowStackTest, ManyDirtyCallsInOneFrame_OneRefresh) {
    for (int i = 0; i < 20; ++i) a->dirty();
    step(3);
    EXPECT_EQ(a->resets, 1);
    EXPECT_FALSE(a->isDirty());
    a->onDirtyOver(0);
    EXPECT_EQ(a->resets, 2);
}

TEST_F(WindowStackTest, InPlacePushOrReplaceWithoutParent_LogsAndChangesNothing) {
    ProbeWindow* loose = window("L");
    loose->retain();
    ProbeWindow* b = window("B");
    loose->pushLayer(b, true);
    loose->replaceLayer(b, false);
    EXPECT_EQ(m_log.count("error: rootNode can't replace!"), 2);
    EXPECT_EQ(b->getParent(), nullptr);
    EXPECT_EQ(b->getLogicParent(), nullptr);
    EXPECT_FALSE(loose->getReplaceFlag());
    loose->replaceLayer(b, true);
    EXPECT_TRUE(loose->getReplaceFlag());  // recorded before the check
    loose->release();
    step();
    EXPECT_EQ(m_life.of("L"), 1);
    EXPECT_EQ(m_life.of("B"), 1);
}

TEST_F(WindowStackTest, SetLogicParentTwice_ReleasesTheFirstHeldParent) {
    ProbeWindow* p1 = window("P1");
    ProbeWindow* p2 = window("P2");
    ProbeWindow* b = window("B");
    a->pushLayer(b, false);
    b->setLogicParent(p1);
    b->setLogicParent(p2);
    EXPECT_EQ(b->getHeldParent(), p2);
    step();
    EXPECT_EQ(m_life.of("P1"), 1);
    EXPECT_EQ(m_life.of("P2"), 0);
    b->popLayer1();
    step();
    EXPECT_EQ(m_life.of("P2"), 0);  // brought back under A by the pop
    EXPECT_EQ(p2->getParent(), a);
}

TEST_F(WindowStackTest, SubLayerRemovedByHand_LinkReadsNone) {
    ProbeWindow* b = window("B");
    a->pushLayer(b, false);
    b->removeFromParent();
    step();
    EXPECT_EQ(m_life.of("B"), 1);
    EXPECT_EQ(a->getSubLayer(), nullptr);
}

// A window registered for a message closes itself from its handler: it is destroyed after the
// dispatch, and the registry unregisters it in its destructor.
class MessageWindow : public ProbeWindow {
public:
    static MessageWindow* create(testsupport::Transcript* t, Life* life) {
        MessageWindow* w = new MessageWindow(t, life);
        return engine::autoreleasedIfInit(w, w->init());
    }
    ~MessageWindow() override {
        if (SocketClient::isAlive()) SocketManager::getInstance()->unregisterAllResponseObjectForTarget(this);
    }
    void onServerMsgRecv(engine::Node*, void* data) {
        uint16_t number = 0;
        static_cast<SocketResponse*>(data)->startReading(number);
        popLayer(true);
        handled = number;  // still a live object here
    }
    uint16_t handled = 0;

private:
    MessageWindow(testsupport::Transcript* t, Life* life) : ProbeWindow(t, life, "M") {
        SocketManager::getInstance()->registerResponseObject(10102, callfuncND_selector(MessageWindow::onServerMsgRecv),
                                                              this);
    }
};

TEST_F(WindowStackTest, WindowClosedInMessageHandler_DestroyedAfterDispatch) {
    auto wire = std::make_unique<testsupport::WireHarness>();
    MessageWindow* m = MessageWindow::create(&m_t, &m_life);
    a->pushLayer(m, true);
    step();
    m_t.take();
    wire->reply(10102).u8(1).push();
    step();
    EXPECT_EQ(m_life.of("M"), 1);
    EXPECT_EQ(order(scene()), "X A Y");
    step();
    EXPECT_EQ(a->resets, 1);
    wire->reply(10102).u8(1).push();
    step();  // nobody left for the number
    EXPECT_EQ(m_life.of("M"), 1);
    wire.reset();
}

}  // namespace
}  // namespace uitest
