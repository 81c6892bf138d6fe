/*
 * Scrolls by moving an inner container under a fixed window: children and content size are passed
 * on to the container, while the view's own node size is the window. The offset is simply the
 * container's position. A drag moves it by touch steps, the last step feeds the glide, and
 * relocateContainer animates it back within the limits. The glide and the tagged action both write
 * that position, so a new touch stops both.
 */
#include "engine/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/ScissorState.h"
#include "engine/ScrollViewDelegate.h"
#include "engine/Touch.h"
#include "engine/actions/CustomAction.h"

namespace engine {

ScrollView* ScrollView::create(const Size& viewSize, Node* container) {
    ScrollView* v = new ScrollView();
    return autoreleasedIfInit(v, v->initWithViewSize(viewSize, container));
}

ScrollView::~ScrollView() { safeRelease(m_container); }

bool ScrollView::init() { return initWithViewSize(Size(200, 200), nullptr); }

bool ScrollView::initWithViewSize(const Size& viewSize, Node* container) {
    if (!Layer::init()) return false;
    if (!container) {
        container = Layer::create();
        container->ignoreAnchorPointForPosition(false);
        container->setAnchorPoint(Point::ZERO);
    }
    setContainer(container);
    setViewSize(viewSize);
    setTouchMode(TouchMode::OneByOne);
    setSwallowsTouches(false);
    setTouchEnabled(true);
    m_direction = ScrollViewDirection::Both;
    m_bounceable = true;
    m_clipping = true;
    return true;
}

// --- setup

void ScrollView::setViewSize(const Size& size) {
    m_viewSize = size;
    // The qualified call matters: this class's own setContentSize would resize the container
    // instead of the window.
    Node::setContentSize(size);
}

void ScrollView::setContainer(Node* container) {
    if (!container || container == m_container) return;
    // Retained before the old container is released, since the old one may be all that keeps the
    // new one alive.
    container->retain();
    if (m_container) {
        if (m_container->getParent() == this) Node::removeChild(m_container, true);
        m_container->release();
    }
    m_container = container;
    m_container->ignoreAnchorPointForPosition(false);
    m_container->setAnchorPoint(Point::ZERO);
    if (!m_container->getParent()) Node::addChild(m_container, 0, m_container->getTag());
}

void ScrollView::setContentSize(const Size& size) {
    if (m_container)
        m_container->setContentSize(size);
    else
        Node::setContentSize(size);  // during the layer's own init
}

const Size& ScrollView::getContentSize() const { return m_container ? m_container->getContentSize() : m_contentSize; }

void ScrollView::addChild(Node* child, int zOrder, int tag) {
    if (child && m_container && child != m_container) {
        m_container->addChild(child, zOrder, tag);
        return;
    }
    Node::addChild(child, zOrder, tag);
}

// --- offsets

Point ScrollView::maxContainerOffset() const { return Point::ZERO; }

Point ScrollView::minContainerOffset() const {
    Size content = getContentSize();
    float sx = m_container ? m_container->getScaleX() : 1.0f;
    float sy = m_container ? m_container->getScaleY() : 1.0f;
    // A view 200 wide over content 500 wide gives 200 - 500 = -300, so x runs from -300 to 0. At
    // scale 2 the content counts as 1000 and the limit becomes -800.
    return Point(m_viewSize.width - content.width * sx, m_viewSize.height - content.height * sy);
}

bool ScrollView::isAxisScrolled(bool horizontal) const {
    if (m_direction == ScrollViewDirection::Both) return true;
    return horizontal ? m_direction == ScrollViewDirection::Horizontal : m_direction == ScrollViewDirection::Vertical;
}

Point ScrollView::clampedOffset(const Point& offset) const {
    Point mn = minContainerOffset();
    Point mx = maxContainerOffset();
    Point out = offset;
    // The lower limit is applied last and wins when content is smaller than the view: content 100
    // in a view of 200 has limits 100 and 0, and x becomes 100. An axis that does not scroll keeps
    // its offset unclamped.
    if (isAxisScrolled(true)) out.x = std::max(std::min(out.x, mx.x), mn.x);
    if (isAxisScrolled(false)) out.y = std::max(std::min(out.y, mx.y), mn.y);
    return out;
}

Point ScrollView::getContentOffset() const { return m_container ? m_container->getPosition() : Point::ZERO; }

void ScrollView::setContentOffset(const Point& offset, bool animated) {
    if (animated) {
        setContentOffsetInDuration(offset, kBounceDuration);
        return;
    }
    if (!m_container) return;
    Point target = m_bounceable ? offset : clampedOffset(offset);
    m_container->setPosition(target);
    notifyDidScroll();
}

// The animation steps with the action pass; each step moves the container and reports the scroll.
void ScrollView::setContentOffsetInDuration(const Point& offset, float duration) {
    if (!m_container) return;
    // Without this an earlier move would go on writing the position alongside the new one.
    m_container->stopActionByTag(kScrollActionTag);
    Point target = m_bounceable ? offset : clampedOffset(offset);
    Point start = m_container->getPosition();
    // Weak, because the container may be retained elsewhere and outlive the view; the action then
    // still moves it but reports to nobody.
    WeakRef<ScrollView> self(this);
    CustomAction* move = CustomAction::create(duration, [self, start, target](Node* container, float t) {
        // From -300 to 0, t = 0.5 puts the container at -150.
        container->setPosition(start + (target - start) * t);
        if (ScrollView* view = self.get()) view->notifyDidScroll();
    });
    move->setTag(kScrollActionTag);
    m_container->runAction(move);
}

void ScrollView::relocateContainer(bool animated) {
    Point offset = getContentOffset();
    Point target = clampedOffset(offset);
    // Already within the limits: no move, and no scroll report for a change that did not happen.
    if (target == offset) return;
    setContentOffset(target, animated);
}

Point ScrollView::getScrollDistance() const {
    return m_dragging || isDecelerating() ? m_scrollDistance : Point::ZERO;
}

// Leaves the container where it stands, even outside the limits; relocateContainer is what brings
// it back.
void ScrollView::stopScrolling() {
    unschedule(schedule_selector(ScrollView::deceleratingScrollView));
    if (m_container) m_container->stopActionByTag(kScrollActionTag);
    m_scrollDistance = Point::ZERO;
}

// There is no separate flag: the glide is on exactly while its timer is scheduled.
bool ScrollView::isDecelerating() const {
    return isScheduled(schedule_selector(ScrollView::deceleratingScrollView));
}

bool ScrollView::isAnimatingOffset() const {
    return m_container && m_container->getActionByTag(kScrollActionTag) != nullptr;
}

void ScrollView::notifyDidScroll() {
    // The delegate may drop the last outside reference to the view; this one holds it until both
    // calls have returned.
    retain();
    onScrolled();
    if (m_delegate) m_delegate->scrollViewDidScroll(this);
    release();
}

// One glide frame: move by the step, slow down, and stop (bouncing back) as the header says.
void ScrollView::deceleratingScrollView(float dt) {
    (void)dt;
    if (m_dragging || !m_container) {
        unschedule(schedule_selector(ScrollView::deceleratingScrollView));
        return;
    }
    // With limits -300 to 0, offset -295 and step -10, wanted is -305. A bouncing view goes there,
    // counts as outside and is animated back to -300; one that does not bounce is clamped to -300
    // and counts as held. The step is per frame and does not depend on dt.
    Point wanted = getContentOffset() + m_scrollDistance;
    Point next = m_bounceable ? wanted : clampedOffset(wanted);
    m_container->setPosition(next);
    m_scrollDistance = m_scrollDistance * kDecelerationRate;
    bool slow = std::fabs(m_scrollDistance.x) < kStopSpeed && std::fabs(m_scrollDistance.y) < kStopSpeed;
    bool outside = m_bounceable && clampedOffset(next) != next;
    bool held = !m_bounceable && next != wanted;
    bool over = slow || outside || held;
    RetainScope keep(this);  // the delegate may let the view go while it hears of the scroll
    if (over) {
        // Ended before the delegate hears of this frame, so it sees the view at rest.
        m_scrollDistance = Point::ZERO;
        unschedule(schedule_selector(ScrollView::deceleratingScrollView));
    }
    notifyDidScroll();
    // After a slow stop inside the limits this does nothing.
    if (over) relocateContainer(true);
}

// --- zoom

void ScrollView::setZoomScale(float scale) {
    // Only the x scale is compared. The offset is not touched, although the scroll limits change
    // with the scale.
    if (!m_container || scale == m_container->getScaleX()) return;
    m_container->setScale(scale);
    retain();
    onZoomed();
    if (m_delegate) m_delegate->scrollViewDidZoom(this);
    release();
}

float ScrollView::getZoomScale() const { return m_container ? m_container->getScaleX() : 1.0f; }

// --- geometry

Rect ScrollView::getViewRect() const {
    Point origin = convertToWorldSpace(Point::ZERO);
    float sx = 1.0f, sy = 1.0f;
    // Multiplies the scales up to the root: a view 200 wide at scale 0.5 in a parent at scale 2 is
    // 200 wide in the world. Rotation does not enter the size.
    for (const Node* n = this; n; n = n->getParent()) {
        sx *= n->getScaleX();
        sy *= n->getScaleY();
    }
    return Rect(origin, Size(m_viewSize.width * sx, m_viewSize.height * sy));
}

bool ScrollView::isNodeVisible(const Node* node) const {
    if (!node) return false;
    const Node* parent = node->getParent();
    Rect box = node->boundingBox();
    if (parent) {
        Point a = parent->convertToWorldSpace(box.origin);
        Point b = parent->convertToWorldSpace(Point(box.getMaxX(), box.getMaxY()));
        // A negative scale can swap the converted corners, so the box is rebuilt from the smaller
        // coordinates and absolute differences. The test is purely geometric and ignores the
        // node's visible flag.
        box = Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y));
    }
    return getViewRect().intersectsRect(box);
}

void ScrollView::visit() {
    if (!isVisible()) return;
    if (!m_clipping) {
        Layer::visit();
        return;
    }
    // The hidden case has returned before this push, so each push here meets its pop below.
    ScissorState::push(getViewRect());
    Layer::visit();
    ScissorState::pop();
}

void ScrollView::onExit() {
    // The end of a touch may not arrive once the view has left; a stale id would make ccTouchBegan
    // refuse each later touch.
    m_touchId = -1;
    m_dragging = false;
    m_touchMoved = false;
    Layer::onExit();
}

// --- touches

bool ScrollView::ccTouchBegan(Touch* touch, Event* event) {
    (void)event;
    if (!touch || m_touchId != -1 || !isVisible()) return false;
    for (const Node* p = getParent(); p; p = p->getParent())
        if (!p->isVisible()) return false;
    if (!getViewRect().containsPoint(touch->getLocation())) return false;
    // Reached only by an accepted touch, so one that misses the view does not stop a glide. An
    // accepted one catches the content where it is.
    unschedule(schedule_selector(ScrollView::deceleratingScrollView));
    if (m_container) m_container->stopActionByTag(kScrollActionTag);
    m_touchId = touch->getID();
    m_dragging = true;
    m_touchMoved = false;
    m_scrollDistance = Point::ZERO;
    return true;
}

void ScrollView::ccTouchMoved(Touch* touch, Event* event) {
    (void)event;
    if (!touch || touch->getID() != m_touchId || !m_container) return;
    // Later steps are measured from the previous location, not the start, so the content does not
    // jump by the distance spent reaching the threshold.
    if (!m_touchMoved) {
        // The move that crosses the threshold only marks the touch as moved.
        if (touch->getLocation().getDistance(touch->getStartLocation()) > kMoveThreshold) m_touchMoved = true;
        return;
    }
    Point delta = touch->getLocation() - touch->getPreviousLocation();
    if (!isAxisScrolled(true)) delta.x = 0.0f;
    if (!isAxisScrolled(false)) delta.y = 0.0f;
    m_lastScrollStep = delta;
    m_scrollDistance = delta;
    setContentOffset(getContentOffset() + delta, false);
}

void ScrollView::ccTouchEnded(Touch* touch, Event* event) {
    (void)event;
    if (!touch || touch->getID() != m_touchId) return;
    m_touchId = -1;
    // A plain tap starts no glide. After a drag the glide runs even if the last step was zero,
    // because its first frame also notices an offset outside the limits and sends the container
    // back.
    if (m_touchMoved) schedule(schedule_selector(ScrollView::deceleratingScrollView));
    m_dragging = false;
    m_touchMoved = false;
}

void ScrollView::ccTouchCancelled(Touch* touch, Event* event) {
    (void)event;
    if (!touch || touch->getID() != m_touchId) return;
    m_touchId = -1;
    // Saved before the reset below clears it. A cancelled drag gets no glide, so the return to the
    // limits is started here directly.
    bool moved = m_touchMoved;
    m_dragging = false;
    m_touchMoved = false;
    m_scrollDistance = Point::ZERO;
    if (moved) relocateContainer(true);
}

}  // namespace engine
