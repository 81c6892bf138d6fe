/*
 * Keeps the scene tree: links children to parents, passes enter and exit hooks down, draws in
 * z-order and converts points between spaces. Adding a child to a running node fires its enter
 * hooks at once, and detaching fires the exit hooks before the link is cut. Order changes that
 * need a sort set m_reorderChildDirty, and the next visit sorts. Transform setters likewise mark
 * the cached matrix stale, and nodeToParentTransform rebuilds it on demand. Actions and timers
 * live in the Director's action manager and scheduler, keyed by the node and paused while it isn't
 * running.
 */
#include "engine/Node.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <typeinfo>
#include <vector>

#include "engine/ActionManager.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/Scheduler.h"
#include "engine/Touch.h"

namespace engine {

namespace {
// One counter serves all nodes. Among siblings of equal z-order the lower stamp is visited first,
// so a child added later is drawn over an earlier one.
unsigned g_orderOfArrival = 1;

// Runs fn on a retained copy of the children, so hooks may add or remove children meanwhile.
template <class Fn>
void forEachChildSafely(const Array* children, Fn fn) {
    if (children->empty()) return;
    // The whole copy is retained before the first call, so a node stays valid even when the hook
    // of an earlier one removes it. It may no longer be a child by its turn, which is why callers
    // that depend on that test m_parent.
    std::vector<Ref*> copy(children->begin(), children->end());
    for (Ref* r : copy) r->retain();
    for (Ref* r : copy) fn(static_cast<Node*>(r));
    for (Ref* r : copy) r->release();
}
}  // namespace

// The children list of a node: an exchange also swaps the arrival stamps.
class ChildArray : public Array {
public:
    explicit ChildArray(Node* owner) : m_owner(owner) {}
    void sortByZThenArrival() {
        std::stable_sort(m_data.begin(), m_data.end(), [](const Ref* l, const Ref* r) {
            const Node* a = static_cast<const Node*>(l);
            const Node* b = static_cast<const Node*>(r);
            // Children with (z-order, arrival) of (0, 7), (-1, 9) and (0, 3) end up as (-1, 9),
            // (0, 3), (0, 7).
            if (a->m_zOrder != b->m_zOrder) return a->m_zOrder < b->m_zOrder;
            return a->m_orderOfArrival < b->m_orderOfArrival;
        });
        changed();
    }

protected:
    void onExchanged(unsigned i, unsigned j) override {
        Node* a = static_cast<Node*>(m_data[i]);
        Node* b = static_cast<Node*>(m_data[j]);
        // With the stamps left alone, the next sort would undo an exchange between children of
        // equal z-order. Between different z-orders the z-order still decides, so the list is
        // marked for sorting.
        std::swap(a->m_orderOfArrival, b->m_orderOfArrival);
        if (a->m_zOrder != b->m_zOrder) m_owner->m_reorderChildDirty = true;
    }

private:
    Node* m_owner;
};

Node::Node() : m_children(new ChildArray(this)) {}

// A node unschedules its timers and drops its actions by construction.
Node::~Node() {
    Director* director = Director::getInstance();
    director->getScheduler()->unscheduleAllForTarget(this);
    director->getActionManager()->forgetTarget(this);
    safeRelease(m_userObject);
    // A child retained elsewhere outlives this node, so its parent link is cleared before the list
    // is released; otherwise it would point at freed memory.
    for (Ref* r : *m_children) static_cast<Node*>(r)->m_parent = nullptr;
    m_children->release();
}

// --- tree

void Node::insertChild(Node* child, int zOrder) {
    if (!m_children->empty()) {
        const Node* last = static_cast<const Node*>(m_children->lastObject());
        // Appending keeps a sorted list sorted unless the last child has a higher z-order, because
        // the new child also has the newest stamp. After z-orders 0 and 5, adding another 5 needs
        // no sort, while adding 2 does.
        if (last->m_zOrder > zOrder) m_reorderChildDirty = true;
    }
    m_children->addObject(child);
    child->m_zOrder = zOrder;
    child->m_orderOfArrival = g_orderOfArrival++;
}

// Refused with a log line: no child, a child that has a parent, or this node or one of its ancestors.
void Node::addChild(Node* child, int zOrder, int tag) {
    if (!child) {
        log("Node::addChild: no child given");
        return;
    }
    if (child->m_parent) {
        log("Node::addChild: the child already has a parent; remove it first");
        return;
    }
    // A cycle in the parent links would keep upward walks such as nodeToWorldTransform from
    // ending.
    for (const Node* n = this; n; n = n->m_parent) {
        if (n == child) {
            log("Node::addChild: a node cannot be added below itself");
            return;
        }
    }
    insertChild(child, zOrder);
    child->m_tag = tag;
    child->m_parent = this;
    // The hooks come last so that they find the parent and the tag in place. Under a node that
    // isn't running, the child enters later with that node's own onEnter.
    if (m_running) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

Node* Node::getChildByTag(int tag) const {
    // Asking for the invalid tag finds nothing, even when children carry that value. Among
    // children with the same tag the first in the list wins, and a sort may change which one that
    // is.
    if (tag == kNodeTagInvalid) return nullptr;
    for (Ref* r : *m_children) {
        Node* n = static_cast<Node*>(r);
        if (n->m_tag == tag) return n;
    }
    return nullptr;
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (m_parent) m_parent->removeChild(this, cleanup);
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->m_parent != this) return;
    detachChild(child, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    Node* child = getChildByTag(tag);
    if (!child) {
        log("Node::removeChildByTag: no child with tag %d", tag);
        return;
    }
    removeChild(child, cleanup);
}

// Exit hooks with the parent link in place, then cleanup, then unlink and release.
void Node::detachChild(Node* child, bool cleanup) {
    // The list may hold the last reference, so this one keeps the child valid through its hooks
    // and the unlinking.
    child->retain();
    if (child->m_running) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    // Without cleanup the actions and timers stay, paused by onExit, and go on when the node
    // enters a running tree again.
    if (cleanup) child->cleanup();
    // A hook may already have removed the child through a nested call, or even added it elsewhere;
    // testing the link again keeps it from being unlinked twice or torn from its new parent.
    if (child->m_parent == this) {
        child->m_parent = nullptr;
        m_children->removeObject(child);
    }
    child->release();
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    forEachChildSafely(m_children, [this, cleanup](Node* child) {
        if (child->m_parent == this) detachChild(child, cleanup);
    });
}

void Node::reorderChild(Node* child, int zOrder) {
    if (!child || child->m_parent != this) return;
    m_reorderChildDirty = true;
    // The fresh stamp puts the child last among siblings of its z-order, even when zOrder is the
    // value it already had.
    child->m_orderOfArrival = g_orderOfArrival++;
    child->m_zOrder = zOrder;
}

void Node::exchangeChildren(Node* a, Node* b) { m_children->exchangeObject(a, b); }

// Sorts by (z-order, arrival) only when something changed the order.
void Node::sortAllChildren() {
    if (!m_reorderChildDirty) return;
    // The cast holds because the constructor makes the list a ChildArray.
    static_cast<ChildArray*>(m_children)->sortByZThenArrival();
    m_reorderChildDirty = false;
}

// --- properties

void Node::setZOrder(int zOrder) {
    // With a parent the change must go through reorderChild, which renews the stamp and marks the
    // parent's list; writing m_zOrder alone would leave the drawing order stale.
    if (m_parent)
        m_parent->reorderChild(this, zOrder);
    else
        m_zOrder = zOrder;
}

void Node::setPosition(const Point& position) {
    m_position = position;
    markTransformDirty();
}

void Node::getPosition(float* x, float* y) const {
    if (x) *x = m_position.x;
    if (y) *y = m_position.y;
}

void Node::setAnchorPoint(const Point& anchor) {
    m_anchorPoint = anchor;
    // A 200 x 100 node with anchor (0.5, 0.5) gets (100, 50). setContentSize works out the same
    // product, since a change of either factor makes it stale.
    m_anchorPointInPoints = Point(m_contentSize.width * anchor.x, m_contentSize.height * anchor.y);
    markTransformDirty();
}

void Node::ignoreAnchorPointForPosition(bool ignore) {
    m_ignoreAnchorPointForPosition = ignore;
    markTransformDirty();
}

void Node::setContentSize(const Size& size) {
    m_contentSize = size;
    m_anchorPointInPoints = Point(size.width * m_anchorPoint.x, size.height * m_anchorPoint.y);
    markTransformDirty();
}

void Node::setScale(float scale) {
    m_scaleX = m_scaleY = scale;
    markTransformDirty();
}

void Node::setScaleX(float scaleX) {
    m_scaleX = scaleX;
    markTransformDirty();
}

void Node::setScaleY(float scaleY) {
    m_scaleY = scaleY;
    markTransformDirty();
}

void Node::setRotation(float degrees) {
    m_rotation = degrees;
    markTransformDirty();
}

void Node::setSkewX(float degrees) {
    m_skewX = degrees;
    markTransformDirty();
}

void Node::setSkewY(float degrees) {
    m_skewY = degrees;
    markTransformDirty();
}

void Node::setUserObject(Ref* object) {
    if (object == m_userObject) return;
    // Retain comes before release because letting go of the old object may destroy it, and with it
    // the last other reference to the new one.
    safeRetain(object);
    safeRelease(m_userObject);
    m_userObject = object;
}

// --- lifecycle

// A child added while the children enter (by a child's own enter) missed the walk: it enters once
// this node runs (the caller's enter-transition-finished walk that follows reaches it too).
void Node::onEnter() {
    forEachChildSafely(m_children, [this](Node* c) {
        if (c->m_parent == this && !c->m_running) c->onEnter();
    });
    resumeSchedulerAndActions();
    m_running = true;
    forEachChildSafely(m_children, [this](Node* c) {
        if (c->m_parent == this && !c->m_running) c->onEnter();
    });
}

void Node::onEnterTransitionDidFinish() {
    forEachChildSafely(m_children, [this](Node* c) {
        if (c->m_parent == this) c->onEnterTransitionDidFinish();
    });
}

void Node::onExitTransitionDidStart() {
    forEachChildSafely(m_children, [this](Node* c) {
        if (c->m_parent == this) c->onExitTransitionDidStart();
    });
}

void Node::onExit() {
    // m_running is cleared before the children exit, so a child that an exit hook adds to this
    // node isn't entered.
    pauseSchedulerAndActions();
    m_running = false;
    forEachChildSafely(m_children, [this](Node* c) {
        if (c->m_parent == this && c->m_running) c->onExit();
    });
}

// Reaches the whole subtree, running or not. A node put back into the tree afterwards has no
// earlier actions or timers to resume.
void Node::cleanup() {
    stopAllActions();
    unscheduleAllSelectors();
    forEachChildSafely(m_children, [](Node* c) { c->cleanup(); });
}

// --- traversal

void Node::visit() {
    // A hidden node skips its children as well, and a pending sort waits until it is shown again.
    if (!m_visible) return;
    sortAllChildren();
    Renderer* pass = Renderer::current();
    if (pass) pass->pushNode(this);
    const std::vector<Ref*>& kids = m_children->data();
    size_t i = 0;
    for (; i < kids.size(); ++i) {
        Node* c = static_cast<Node*>(kids[i]);
        // Children with a negative z-order go behind the node's own drawing and the others in
        // front: with -1, 0 and 3, the loop visits -1, then draw runs, then 0 and 3 follow. This
        // relies on the sort above, as the loop stops at the first child that isn't negative.
        if (c->m_zOrder >= 0) break;
        c->visit();
    }
    draw();
    for (; i < kids.size(); ++i) static_cast<Node*>(kids[i])->visit();
    if (pass) pass->popNode();
}

// --- space conversion

// Position, then (for ignored anchors) the anchor offset, rotation, scale and skew about the anchor.
AffineTransform Node::nodeToParentTransform() const {
    if (m_transformDirty) {
        AffineTransform t = AffineTransform::IDENTITY.translate(m_position.x, m_position.y);
        // This offset cancels the anchor shift at the end. For an unrotated, unscaled 100 x 100
        // node at (10, 10) with anchor (0.5, 0.5), the local origin lands at (-40, -40), or at
        // (10, 10) when the anchor is ignored.
        if (m_ignoreAnchorPointForPosition) t = t.translate(m_anchorPointInPoints.x, m_anchorPointInPoints.y);
        if (m_rotation != 0.0f) t = t.rotate(m_rotation);
        if (m_scaleX != 1.0f || m_scaleY != 1.0f) t = t.scale(m_scaleX, m_scaleY);
        if (m_skewX != 0.0f || m_skewY != 0.0f) {
            constexpr float kRadians = 3.14159265358979f / 180.0f;
            // The matrix takes slopes, so the degrees become radians and then tangents; a skew of
            // 45 degrees gives a slope of 1.
            t = t.concat(AffineTransform(1.0f, std::tan(m_skewY * kRadians), std::tan(m_skewX * kRadians), 1.0f, 0, 0));
        }
        t = t.translate(-m_anchorPointInPoints.x, -m_anchorPointInPoints.y);
        m_transform = t;
        m_transformDirty = false;
    }
    return m_transform;
}

AffineTransform Node::nodeToWorldTransform() const {
    AffineTransform t = nodeToParentTransform();
    // Works outward from the direct parent to the root, putting each parent's transform outside
    // the result so far; swapping the two sides of concat would apply them in the wrong order.
    for (const Node* p = m_parent; p; p = p->m_parent) t = p->nodeToParentTransform().concat(t);
    return t;
}

Point Node::convertToNodeSpace(const Point& worldPoint) const { return worldToNodeTransform().apply(worldPoint); }

Point Node::convertToWorldSpace(const Point& nodePoint) const { return nodeToWorldTransform().apply(nodePoint); }

Point Node::convertToNodeSpaceAR(const Point& worldPoint) const {
    // Measures from the anchor instead of the node's origin: with the anchor at (50, 50) in
    // points, (60, 50) becomes (10, 0).
    return convertToNodeSpace(worldPoint) - m_anchorPointInPoints;
}

Point Node::convertToWorldSpaceAR(const Point& nodePoint) const {
    return convertToWorldSpace(nodePoint + m_anchorPointInPoints);
}

Point Node::convertTouchToNodeSpace(const Touch* touch) const {
    return touch ? convertToNodeSpace(touch->getLocation()) : Point::ZERO;
}

Point Node::convertTouchToNodeSpaceAR(const Touch* touch) const {
    return touch ? convertToNodeSpaceAR(touch->getLocation()) : Point::ZERO;
}

// Covers the node's own content size in its parent's space; children that reach beyond it don't
// count. A 100 x 40 node at (200, 100) with a centred anchor and no scale or rotation gives a
// rectangle with origin (150, 80).
Rect Node::boundingBox() const {
    return nodeToParentTransform().apply(Rect(0, 0, m_contentSize.width, m_contentSize.height));
}

// --- actions

Scheduler* Node::getScheduler() const { return Director::getInstance()->getScheduler(); }

ActionManager* Node::getActionManager() const { return Director::getInstance()->getActionManager(); }

// Starts the action on this node; its first step is in the next action pass. Off the scene it waits paused.
Action* Node::runAction(Action* action) {
    if (!action) {
        log("Node::runAction: no action given");
        return nullptr;
    }
    getActionManager()->addAction(action, this, !m_running);
    return action;
}

void Node::stopAllActions() { getActionManager()->removeAllActionsFromTarget(this); }

void Node::stopAction(Action* action) { getActionManager()->removeAction(action); }

void Node::stopActionByTag(int tag) { getActionManager()->removeActionByTag(tag, this); }

Action* Node::getActionByTag(int tag) const { return getActionManager()->getActionByTag(tag, this); }

unsigned Node::numberOfRunningActions() const { return getActionManager()->numberOfRunningActionsInTarget(this); }

// --- timers

void Node::scheduleUpdateWithPriority(int priority) {
    // A timer set while the node isn't running starts paused, and onEnter resumes it; the schedule
    // calls below pass the same flag.
    getScheduler()->scheduleUpdateForTarget(this, schedule_selector(Node::update), priority, !m_running);
}

void Node::unscheduleUpdate() { getScheduler()->unscheduleUpdateForTarget(this); }

void Node::schedule(SEL_SCHEDULE selector, float interval) {
    getScheduler()->scheduleSelector(selector, this, interval, kRepeatForever, 0.0f, !m_running);
}

void Node::schedule(SEL_SCHEDULE selector, float interval, unsigned repeat, float delay) {
    getScheduler()->scheduleSelector(selector, this, interval, repeat, delay, !m_running);
}

void Node::scheduleOnce(SEL_SCHEDULE selector, float delay) { schedule(selector, 0.0f, 0, delay); }

void Node::unschedule(SEL_SCHEDULE selector) { getScheduler()->unscheduleSelector(selector, this); }

bool Node::isScheduled(SEL_SCHEDULE selector) const {
    return getScheduler()->isScheduled(selector, const_cast<Node*>(this));
}

void Node::unscheduleAllSelectors() { getScheduler()->unscheduleAllForTarget(this); }

void Node::pauseSchedulerAndActions() {
    getScheduler()->pauseTarget(this);
    getActionManager()->pauseTarget(this);
}

void Node::resumeSchedulerAndActions() {
    getScheduler()->resumeTarget(this);
    getActionManager()->resumeTarget(this);
}

// --- description

namespace {
std::string typeNameOf(const Node* node) {
    const char* raw = typeid(*node).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(raw, nullptr, nullptr, &status);
    // When demangling fails, the raw type name is used instead.
    std::string name = (status == 0 && demangled) ? demangled : raw;
    // __cxa_demangle allocates its result with malloc, so it is freed here once name holds a copy;
    // freeing null does nothing.
    std::free(demangled);
    if (name.compare(0, 8, "engine::") == 0) name.erase(0, 8);
    return name;
}
}  // namespace

std::string Node::getClassName() const { return typeNameOf(this); }

std::string Node::getDescription() const {
    return formatString("%s tag=%d z=%d pos=(%g,%g) size=(%g,%g)%s", typeNameOf(this).c_str(), m_tag, m_zOrder,
                        m_position.x, m_position.y, m_contentSize.width, m_contentSize.height,
                        m_visible ? "" : " hidden");
}

void Node::describeInto(std::string& out, int depth) const {
    out.append(static_cast<size_t>(depth) * 2, ' ');
    out += getDescription();
    out += '\n';
    // Sorting a separate list by the rule of sortByZThenArrival prints the children in drawing
    // order while the real list and its dirty flag stay as they are.
    std::vector<const Node*> sorted;
    for (Ref* r : *m_children) sorted.push_back(static_cast<const Node*>(r));
    std::stable_sort(sorted.begin(), sorted.end(), [](const Node* a, const Node* b) {
        if (a->m_zOrder != b->m_zOrder) return a->m_zOrder < b->m_zOrder;
        return a->m_orderOfArrival < b->m_orderOfArrival;
    });
    for (const Node* c : sorted) c->describeInto(out, depth + 1);
}

std::string Node::describeTree() const {
    std::string out;
    describeInto(out, 0);
    return out;
}

}  // namespace engine
