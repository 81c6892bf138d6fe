/*
 * Builds small node trees, calls one engine operation on them and compares what is left with a
 * written-out result. Two ways of looking recur: tagsOf turns a child list into a string such as
 * "2 3 5 1 4", and probe nodes write their callbacks into the transcript t, whose take hands back
 * the marks so far and starts afresh. Tests about hooks, touches and drawing need a running scene
 * and frames from step; the others work on detached trees. Probes must get their transcript before
 * they join a running scene, because joining fires their hooks at once.
 */
#include <gtest/gtest.h>

#include "engine/Director.h"
#include "engine/Integer.h"
#include "engine/Layer.h"
#include "engine/LayerColor.h"
#include "engine/NodeSearch.h"
#include "engine/TouchDispatcher.h"
#include "EngineProbes.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

using namespace engine;
using probes::HookNode;
using probes::Transcript;

namespace {

class NodeTest : public testsupport::EngineFixture {
protected:
    Transcript t;  // outlives TearDown, where running probes still record
};

// Reads the child list in its stored order and does not sort it, so a test can compare the order
// before and after sortAllChildren. The cast relies on the list holding nothing but nodes.
std::string tagsOf(Node* parent) {
    std::string out;
    for (Ref* r : *parent->getChildren()) {
        if (!out.empty()) out += ' ';
        out += std::to_string(static_cast<Node*>(r)->getTag());
    }
    return out;
}

// The returned pointer is borrowed: the parent keeps the node alive, so a test that removes the
// child and still reads it has to retain it first.
Node* child(Node* parent, int z, int tag) {
    Node* n = Node::create();
    parent->addChild(n, z, tag);
    return n;
}

// The z values are 1:1, 2:-1, 3:0, 4:1 and 5:0. Sorting gives 2, then 3 and 5 in order of arrival,
// then 1 and 4.
TEST_F(NodeTest, ChildrenSortByZThenArrivalAtTheNextSort) {
    Node* p = Node::create();
    child(p, 1, 1);
    child(p, -1, 2);
    child(p, 0, 3);
    child(p, 1, 4);
    child(p, 0, 5);
    EXPECT_EQ(tagsOf(p), "1 2 3 4 5");  // adding appends
    p->sortAllChildren();
    EXPECT_EQ(tagsOf(p), "2 3 5 1 4");
    // The z stays 0, so nothing but the arrival order can move this child: 3 was ahead of 5 and
    // now follows it. Likewise 4 joins 2 at z -1 and lands behind it.
    p->reorderChild(p->getChildByTag(3), 0);  // a new stamp: behind 5
    p->getChildByTag(4)->setZOrder(-1);        // through the parent: a new stamp too
    p->sortAllChildren();
    EXPECT_EQ(tagsOf(p), "2 4 5 3 1");
}

// With equal z the sort falls back on arrival order, so an exchange has to swap that order along
// with the list positions. If it moved the pointers alone, the sort would put 2 back in front of
// 4.
TEST_F(NodeTest, ExchangeKeepsEveryOtherPositionAndSurvivesTheSort) {
    Node* p = Node::create();
    for (int tag = 1; tag <= 5; ++tag) child(p, 0, tag);
    p->exchangeChildren(p->getChildByTag(2), p->getChildByTag(4));
    EXPECT_EQ(tagsOf(p), "1 4 3 2 5");
    p->sortAllChildren();
    EXPECT_EQ(tagsOf(p), "1 4 3 2 5");
    // The same through the children list itself, then a new child and a sort.
    p->getChildren()->exchangeObjectAtIndex(0, 4);
    // The list is now 5 4 3 2 1. Child 6 has the latest arrival and must stay behind them at z 0,
    // while 7 at z -1 goes to the front.
    child(p, 0, 6);
    child(p, -1, 7);  // makes the list dirty
    p->sortAllChildren();
    EXPECT_EQ(tagsOf(p), "7 5 4 3 2 1 6");
}

// The sort compares z first, so an exchange lasts only among children of the same z. Here tag 1
// has z 0 and tag 2 has z 1, and the swapped order "2 1" falls back to "1 2".
TEST_F(NodeTest, ExchangeOfDifferentZIsUndoneByTheSort) {
    Node* p = Node::create();
    child(p, 0, 1);
    child(p, 1, 2);
    p->exchangeChildren(p->getChildByTag(1), p->getChildByTag(2));
    EXPECT_EQ(tagsOf(p), "2 1");
    p->sortAllChildren();
    EXPECT_EQ(tagsOf(p), "1 2");
}

TEST_F(NodeTest, TagsRemovalAndCleanup) {
    testsupport::LogCapture log;
    Node* p = Node::create();
    child(p, 0, 7);
    child(p, 0, 8);
    EXPECT_EQ(p->getChildByTag(8)->getParent(), p);
    EXPECT_EQ(p->getChildByTag(99), nullptr);
    EXPECT_EQ(Node::create()->getTag(), kNodeTagInvalid);
    p->removeChildByTag(7);
    EXPECT_EQ(tagsOf(p), "8");
    // An unknown tag is logged and changes nothing; child 8 is still there to be fetched below.
    p->removeChildByTag(99);
    EXPECT_TRUE(log.contains("no child with tag 99"));
    Node* c = p->getChildByTag(8);
    // Removal drops the parent's reference. This one keeps c readable for the getParent check and
    // is given back by the release below.
    c->retain();
    c->removeFromParentAndCleanup(false);
    EXPECT_EQ(c->getParent(), nullptr);
    EXPECT_EQ(p->getChildrenCount(), 0u);
    c->release();
    child(p, 0, 1);
    child(p, 0, 2);
    p->removeAllChildren();
    EXPECT_EQ(p->getChildrenCount(), 0u);
}

// Three refusals that leave the tree as it was: a child that already has a parent stays with the
// first one, an ancestor cannot go under its own descendant because that would close a loop, and a
// null child is not counted. The final count of 1 is c alone.
TEST_F(NodeTest, AddingAChildThatHasAParentOrAnAncestorIsRefused) {
    testsupport::LogCapture log;
    Node* a = Node::create();
    Node* b = Node::create();
    Node* c = child(a, 0, 1);
    b->addChild(c);
    EXPECT_EQ(c->getParent(), a);
    EXPECT_TRUE(log.contains("already has a parent"));
    c->addChild(a);
    EXPECT_TRUE(log.contains("below itself"));
    a->addChild(nullptr);
    EXPECT_EQ(a->getChildrenCount(), 1u);
}

// A row finds the screen it sits in: the nearest one up its parents, itself only when asked.
TEST_F(NodeTest, AncestorSearchFindsTheNearestOfTheClass) {
    // The chain from the top is outer (Layer), middle (Node), inner (Layer), row (Node), so both a
    // skipped plain node and a nearer match in front of a farther one are covered.
    Layer* outer = Layer::create();
    Node* middle = Node::create();
    Layer* inner = Layer::create();
    Node* row = Node::create();
    outer->addChild(middle);
    middle->addChild(inner);
    inner->addChild(row);
    EXPECT_EQ(findAncestor<Layer>(row), inner);
    EXPECT_EQ(findAncestor<Layer>(inner), outer);
    EXPECT_EQ(findSelfOrAncestor<Layer>(inner), inner);
    EXPECT_EQ(findSelfOrAncestor<Layer>(middle), outer);
    EXPECT_EQ(findAncestor<Layer>(outer), nullptr);
    // The class asked for is narrower than what is there: two plain layers lie above row, but
    // neither is a LayerColor.
    EXPECT_EQ(findAncestor<LayerColor>(row), nullptr);
    EXPECT_EQ(findAncestor<Layer>(nullptr), nullptr);
    EXPECT_EQ(findSelfOrAncestor<Layer>(nullptr), nullptr);
}

// The hooks run in passes over the whole subtree, parent before child, and one pass ends before
// the next begins: two passes on entering, three on removal. The scene already runs, so addChild
// sets off the entering passes without waiting for a frame.
TEST_F(NodeTest, EnterAndExitHookOrderAndParentLinkDuringExit) {
    Scene* scene = runNewScene();
    HookNode* c = HookNode::create(&t, "C");
    HookNode* g = HookNode::create(&t, "G");
    c->addChild(g);
    scene->addChild(c);
    EXPECT_EQ(t.take(), "C:enter G:enter C:etdf G:etdf");
    EXPECT_TRUE(c->isRunning() && g->isRunning());
    // Passing true is what asks for the last pass, the cleanup marks.
    c->removeFromParentAndCleanup(true);
    EXPECT_EQ(t.take(), "C:exts G:exts C:exit G:exit C:cleanup G:cleanup");
}

// A node that, entering, adds a sibling to its parent (as a window opens an overlay on the scene).
class AddsSibling : public Node {
public:
    static AddsSibling* create(Transcript* t) {
        AddsSibling* n = new AddsSibling();
        n->m_t = t;
        n->autorelease();
        return n;
    }
    // The base call comes first, so this node is running when it changes its parent's child list.
    // That parent is still in the middle of entering its children. The hook needs a parent, so the
    // node must be entered through one.
    void onEnter() override {
        Node::onEnter();
        HookNode* sibling = HookNode::create(m_t, "S");
        getParent()->addChild(sibling);
    }
    Transcript* m_t = nullptr;
};

// The sibling could be entered twice, by addChild and by the parent's own walk over its children,
// or not at all. One "S:enter" and one "S:etdf" show that it happens exactly once. It is appended,
// hence index 1.
TEST_F(NodeTest, ChildAddedWhileTheParentEnters_EntersOnceTheParentRuns) {
    Scene* scene = Scene::create();
    scene->addChild(AddsSibling::create(&t));
    Director::getInstance()->runWithScene(scene);
    step();
    EXPECT_EQ(t.take(), "S:enter S:etdf");
    ASSERT_EQ(scene->getChildrenCount(), 2u);
    EXPECT_TRUE(static_cast<Node*>(scene->getChildren()->objectAtIndex(1))->isRunning());
}

TEST_F(NodeTest, LayerRegistersTouchesBeforeItsChildrenEnter) {
    Scene* scene = runNewScene();
    auto* outer = probes::TouchProbe::create(&t, "L", 0, true);
    auto* inner = probes::TouchProbe::create(&t, "C", 0, true);
    // Registration happens on entering, so the recording has to be switched on before the tree
    // joins the scene.
    outer->m_recordRegistration = inner->m_recordRegistration = true;
    outer->addChild(inner);
    struct EnterProbe : Node {
        Transcript* t;
        void onEnter() override {
            // The mark is written before the base call, so it shows the moment the node is
            // reached, after both layers above it have registered.
            t->add("N:enter");
            Node::onEnter();
        }
    };
    auto* n = new EnterProbe();
    n->t = &t;
    n->autorelease();
    inner->addChild(n);
    // Attached last, so that the finished tree enters in one go and the transcript shows one
    // unbroken order.
    scene->addChild(outer);
    EXPECT_EQ(t.take(), "L:register C:register N:enter");
    auto handlers = Director::getInstance()->getTouchDispatcher()->getTargetedDelegates();
    ASSERT_EQ(handlers.size(), 2u);
    EXPECT_EQ(handlers[0], static_cast<TouchDelegate*>(inner));  // registered after its parent: first
}

// The children arrive as A, B, C, D and nobody calls the sort here, so the frame itself must order
// them. D (-2) and B (-1) come before P, while C at z 0 already counts as after its parent,
// followed by A (1).
TEST_F(NodeTest, VisitDrawsNegativeZThenSelfThenTheRestAndSkipsHidden) {
    Scene* scene = runNewScene();
    HookNode* p = HookNode::create(&t, "P");
    p->m_recordDraw = true;
    for (auto [z, name] : {std::pair<int, const char*>{1, "A"}, {-1, "B"}, {0, "C"}, {-2, "D"}}) {
        HookNode* c = HookNode::create(nullptr, name);
        c->m_transcript = &t;
        c->m_recordDraw = true;
        p->addChild(c, z);
    }
    scene->addChild(p);
    // Drops the marks from entering the running scene, so that only draws remain to compare.
    t.take();
    step();
    EXPECT_EQ(t.take(), "D:draw B:draw P:draw C:draw A:draw");
    p->setVisible(false);
    step();
    EXPECT_EQ(t.take(), "");
}

// The parent calls visit on a hidden child too; skipping is left to the base visit. An override
// that works before calling the base must therefore ask isVisible itself.
TEST_F(NodeTest, OverriddenVisitRunsEvenWhenHidden) {
    Scene* scene = runNewScene();
    struct VisitProbe : Node {
        Transcript* t;
        void visit() override {
            t->add(isVisible() ? "visit" : "visit(hidden)");
            Node::visit();
        }
    };
    auto* v = new VisitProbe();
    v->t = &t;
    v->autorelease();
    v->setVisible(false);
    scene->addChild(v);
    step();
    EXPECT_EQ(t.take(), "visit(hidden)");
}

// Plain nodes have no size and are placed by their anchor. Layers and scenes fill the frame and
// ignore the anchor for their position, and a LayerColor fills the frame unless it is given a
// size.
TEST_F(NodeTest, DefaultsOfNodesLayersAndScenes) {
    Node* n = Node::create();
    EXPECT_EQ(n->getAnchorPoint(), Point(0, 0));
    EXPECT_FALSE(n->isIgnoreAnchorPointForPosition());
    EXPECT_EQ(n->getContentSize(), Size(0, 0));
    EXPECT_TRUE(n->isVisible());
    EXPECT_EQ(n->getOpacity(), 255);
    EXPECT_EQ(n->getColor(), Color3B::WHITE);
    Layer* l = Layer::create();
    EXPECT_TRUE(l->isIgnoreAnchorPointForPosition());
    EXPECT_EQ(l->getContentSize(), Size(kFrameWidth, kFrameHeight));
    EXPECT_FALSE(l->isTouchEnabled());
    EXPECT_EQ(l->getTouchMode(), TouchMode::AllAtOnce);
    EXPECT_EQ(l->getTouchPriority(), 0);
    EXPECT_TRUE(l->isSwallowsTouches());
    LayerColor* c = LayerColor::create(Color4B(10, 20, 30, 128), 100, 50);
    EXPECT_EQ(c->getColor4B(), Color4B(10, 20, 30, 128));
    EXPECT_EQ(c->getContentSize(), Size(100, 50));
    EXPECT_EQ(LayerColor::create()->getContentSize(), Size(kFrameWidth, kFrameHeight));
    Scene* s = Scene::create();
    EXPECT_TRUE(s->isIgnoreAnchorPointForPosition());
    EXPECT_EQ(s->getContentSize(), Size(kFrameWidth, kFrameHeight));
}

TEST_F(NodeTest, SpaceConversionThroughAllAncestors) {
    Node* root = Node::create();
    root->setPosition(100, 50);
    root->setScale(2.0f);
    Node* n = Node::create();
    n->setContentSize(Size(40, 20));
    n->setAnchorPoint(Point(0.5f, 0.5f));
    n->setPosition(10, 10);
    root->addChild(n);
    // n's lower-left corner sits at (10 - 20, 10 - 10) in root, scaled by 2 then moved.
    Point world = n->convertToWorldSpace(Point(0, 0));
    // The corner (-10, 0) becomes (-20, 0) after scaling and (80, 50) after the move by (100, 50).
    EXPECT_FLOAT_EQ(world.x, 80.0f);
    EXPECT_FLOAT_EQ(world.y, 50.0f);
    Point back = n->convertToNodeSpace(Point(80, 50));
    // An absolute tolerance, because EXPECT_FLOAT_EQ measures in steps of the float's own size and
    // near zero these are far smaller than the rounding of the inverse transform.
    EXPECT_NEAR(back.x, 0.0f, 1e-4);
    EXPECT_NEAR(back.y, 0.0f, 1e-4);
    // The AR pair measures from the anchor point instead of the lower-left corner; going out and
    // back must return the same point.
    Point ar = n->convertToNodeSpaceAR(n->convertToWorldSpaceAR(Point(3, 4)));
    EXPECT_NEAR(ar.x, 3.0f, 1e-4);
    EXPECT_NEAR(ar.y, 4.0f, 1e-4);
    // A rotation of 90 degrees clockwise turns +x into -y.
    n->setRotation(90.0f);
    // (10, 0) from the anchor turns into (0, -10), which is (10, 0) in root once the position (10,
    // 10) is added. Doubled and moved that gives (120, 50).
    Point tip = n->convertToWorldSpaceAR(Point(10, 0));
    EXPECT_NEAR(tip.x, 120.0f, 1e-3);
    EXPECT_NEAR(tip.y, 50.0f, 1e-3);
}

// The anchor lies (20, 10) inside the content, so the box starts at (80, 90). With x doubled the
// anchor is 40 in, giving 60 and width 80. A quarter turn swaps the sides about (100, 100), giving
// 20 by 40 from (90, 80).
TEST_F(NodeTest, BoundingBoxIsTheContentThroughTheOwnTransform) {
    Node* n = Node::create();
    n->setContentSize(Size(40, 20));
    n->setAnchorPoint(Point(0.5f, 0.5f));
    n->setPosition(100, 100);
    EXPECT_EQ(n->boundingBox(), Rect(80, 90, 40, 20));
    n->setScaleX(2.0f);
    EXPECT_EQ(n->boundingBox(), Rect(60, 90, 80, 20));
    n->setScaleX(1.0f);
    n->setRotation(90.0f);
    Rect r = n->boundingBox();
    EXPECT_NEAR(r.origin.x, 90.0f, 1e-3);
    EXPECT_NEAR(r.origin.y, 80.0f, 1e-3);
    EXPECT_NEAR(r.size.width, 20.0f, 1e-3);
    EXPECT_NEAR(r.size.height, 40.0f, 1e-3);
}

TEST_F(NodeTest, IgnoredAnchorPlacesTheLowerLeftCorner) {
    Layer* l = Layer::create();
    l->setContentSize(Size(100, 50));
    l->setPosition(10, 20);
    EXPECT_EQ(l->boundingBox(), Rect(10, 20, 100, 50));
    // The position now places the anchor, which for a layer is its middle: 10 - 50 = -40 and 20 -
    // 25 = -5.
    l->ignoreAnchorPointForPosition(false);
    EXPECT_EQ(l->boundingBox(), Rect(-40, -5, 100, 50));
}

TEST_F(NodeTest, UserObjectIsRetainedAndDescriptionListsTheTree) {
    Node* p = Node::create();
    Integer* value = Integer::create(42);
    p->setUserObject(value);
    // One reference is from create, waiting for the autorelease pool, and one belongs to p.
    EXPECT_EQ(value->getReferenceCount(), 2);
    EXPECT_EQ(static_cast<Integer*>(p->getUserObject())->getValue(), 42);
    p->setTag(5);
    Node* c = child(p, 1, 6);
    c->setPosition(3, 4);
    child(p, -1, 7)->setVisible(false);
    // Children are listed by z, so 7 comes before 6 although it arrived later; a level of depth
    // indents by two spaces.
    EXPECT_EQ(p->describeTree(),
              "Node tag=5 z=0 pos=(0,0) size=(0,0)\n"
              "  Node tag=7 z=-1 pos=(0,0) size=(0,0) hidden\n"
              "  Node tag=6 z=1 pos=(3,4) size=(0,0)\n");
}

}  // namespace
