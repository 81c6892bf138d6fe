// The scroll view: a clipped window of a given view size onto a container that the player drags,
// flicks and bounces.
#pragma once

#include "engine/Layer.h"

namespace engine {

class ScrollViewDelegate;

enum class ScrollViewDirection { None = -1, Horizontal = 0, Vertical = 1, Both = 2 };

// Offsets: the content offset is the container's position. The maximum offset is (0, 0), the
// minimum is view size - content size x zoom scale; clamping takes the maximum first, so the
// minimum wins for content shorter than the view (a vertical view then shows the content's top).
// Only the axes of the direction are clamped; a view that is not bounceable clamps every offset.
//
// Touches (targeted, priority 0, not swallowing; the handlers are public and also work with the
// view's own touches off, for a layer that forwards them): a touch begins on the view when it and
// its ancestors are visible, no other touch is on it and the touch lies in the view rectangle; it
// stops a glide or an animated offset. The view is dragging from then until the touch ends.
// Moves that stay within kMoveThreshold of where the touch began do not scroll. The first move
// beyond it makes the touch count as moved and is not applied either; every later move scrolls by
// its own delta along the direction (the last scroll step), so a drag scrolls by the distance
// the finger went after it crossed the threshold. An end after a move starts the glide: every
// frame the offset moves by the scroll distance, which starts as the last scroll step and is
// multiplied by kDecelerationRate; the glide stops when the distance is under kStopSpeed on both
// axes, when a bounceable view has gone out of bounds or when a view that is not bounceable is
// held at a bound; it then bounces back inside the bounds over kBounceDuration. An end without a
// move changes nothing; a cancel bounces back.
//
// Did-scroll goes to the delegate on every offset change: at once for an offset set without
// animation, on every step of an animated offset (its last step at the target), on every glide and
// bounce frame. The glide is a per-frame timer of the view and an animated offset an action of the
// container (kScrollActionTag), so unscheduling the view or stopping the container's actions stops
// them. The did-scroll of a glide's last frame already sees the glide over (a scroll distance of
// 0 and isDecelerating() false), so a delegate can snap to a page when the glide ends.
//
// Clipping (on by default): the visit pushes the view rectangle on the scissor state.
// Children added to the view go into the container; setContentSize and getContentSize through a
// ScrollView are the container's (the view's own node size is the view size).
class ScrollView : public Layer {
public:
    static constexpr float kMoveThreshold = 7.0f;       // points
    static constexpr float kDecelerationRate = 0.95f;   // per frame
    static constexpr float kStopSpeed = 1.0f;           // points per frame
    static constexpr float kBounceDuration = 0.15f;     // seconds, also of animated offsets
    static constexpr int kScrollActionTag = static_cast<int>(0xCCCB0002u);

    // A 200 x 200 view on a new container.
    ENGINE_CREATE_FUNC(ScrollView)
    // A new container when none is given.
    static ScrollView* create(const Size& viewSize, Node* container = nullptr);
    ~ScrollView() override;
    bool init() override;
    virtual bool initWithViewSize(const Size& viewSize, Node* container = nullptr);

    // --- offsets
    void setContentOffset(const Point& offset, bool animated = false);
    Point getContentOffset() const;
    // Animated over the duration (kBounceDuration for setContentOffset(offset, true)).
    void setContentOffsetInDuration(const Point& offset, float duration);
    Point minContainerOffset() const;
    Point maxContainerOffset() const;
    // The offset clamped to the bounds along the direction (the minimum winning).
    Point clampedOffset(const Point& offset) const;
    // Moves the container back inside the bounds when it is out of them.
    void relocateContainer(bool animated);
    // The delta of the last move that scrolled.
    const Point& getLastScrollStep() const { return m_lastScrollStep; }
    // What the glide still moves per frame: the last scroll step while dragging, decaying by
    // kDecelerationRate every glide frame; (0, 0) at rest (no touch and no glide).
    Point getScrollDistance() const;
    bool isDecelerating() const;
    // Ends a glide and an animated offset where the container stands.
    void stopScrolling();
    bool isAnimatingOffset() const;

    // --- zoom (the container's scale)
    void setZoomScale(float scale);
    float getZoomScale() const;

    // --- setup
    void setViewSize(const Size& size);
    const Size& getViewSize() const { return m_viewSize; }
    Node* getContainer() const { return m_container; }
    // Replaces the container (the old one removed with cleanup); the new one keeps its position.
    void setContainer(Node* container);
    void setDirection(ScrollViewDirection direction) { m_direction = direction; }
    ScrollViewDirection getDirection() const { return m_direction; }
    void setBounceable(bool bounceable) { m_bounceable = bounceable; }
    bool isBounceable() const { return m_bounceable; }
    void setClippingToBounds(bool clipping) { m_clipping = clipping; }
    bool isClippingToBounds() const { return m_clipping; }
    // Not retained: clear it before the delegate goes.
    void setDelegate(ScrollViewDelegate* delegate) { m_delegate = delegate; }
    ScrollViewDelegate* getDelegate() const { return m_delegate; }

    // The view's rectangle in world space (its ancestors' scales applied).
    Rect getViewRect() const;
    // Whether the node's box, in world space, meets the view rectangle.
    bool isNodeVisible(const Node* node) const;
    bool isDragging() const { return m_dragging; }
    bool isTouchMoved() const { return m_touchMoved; }

    // The container's size.
    void setContentSize(const Size& size) override;
    const Size& getContentSize() const;

    void addChild(Node* child, int zOrder, int tag) override;
    using Node::addChild;
    void visit() override;
    // Leaving the scene drops the touch in progress.
    void onExit() override;

    bool ccTouchBegan(Touch* touch, Event* event) override;
    void ccTouchMoved(Touch* touch, Event* event) override;
    void ccTouchEnded(Touch* touch, Event* event) override;
    void ccTouchCancelled(Touch* touch, Event* event) override;

protected:
    // Hooks run on every scroll and zoom, before the delegate hears of it.
    virtual void onScrolled() {}
    virtual void onZoomed() {}
    void notifyDidScroll();
    void deceleratingScrollView(float dt);
    bool isAxisScrolled(bool horizontal) const;

    Size m_viewSize;
    Node* m_container = nullptr;  // retained, and the view's child
    ScrollViewDelegate* m_delegate = nullptr;
    ScrollViewDirection m_direction = ScrollViewDirection::Both;
    Point m_scrollDistance;  // the glide's step per frame
    Point m_lastScrollStep;
    int m_touchId = -1;
    bool m_bounceable = true;
    bool m_clipping = true;
    bool m_dragging = false;
    bool m_touchMoved = false;
};

}  // namespace engine
