// The scene-graph node: a tree of children ordered by z-order then arrival, with transforms,
// lifecycle hooks, actions and timers.
#pragma once

#include <string>

#include "engine/AffineTransform.h"
#include "engine/Array.h"
#include "engine/Color.h"
#include "engine/Geometry.h"
#include "engine/Ref.h"
#include "engine/Selectors.h"

namespace engine {

class Action;
class ActionManager;
class Scheduler;
class SpriteFrame;
class Touch;

// Tag of a node or action that has none.
constexpr int kNodeTagInvalid = -1;

// Base of everything on screen. Children are sorted by (z-order, arrival stamp) at the next visit or on
// sortAllChildren(). Timers and actions of a node that is not running wait, paused, until it enters.
class Node : public Ref {
public:
    ENGINE_CREATE_FUNC(Node)
    Node();
    ~Node() override;
    virtual bool init() { return true; }

    // --- tree
    virtual void addChild(Node* child, int zOrder, int tag);
    void addChild(Node* child, int zOrder) { addChild(child, zOrder, child ? child->m_tag : kNodeTagInvalid); }
    void addChild(Node* child) { addChild(child, child ? child->m_zOrder : 0); }
    Node* getChildByTag(int tag) const;
    // The node's own list, in visit order after a sort; exchanging two entries also swaps their stamps.
    Array* getChildren() const { return m_children; }
    unsigned getChildrenCount() const { return m_children->count(); }
    Node* getParent() const { return m_parent; }
    void setParent(Node* parent) { m_parent = parent; }

    // Removal runs the exit hooks while the parent link still holds, then cleanup (when asked), then
    // unlinks. Without cleanup, actions and timers are kept (paused while off the scene).
    void removeFromParent() { removeFromParentAndCleanup(true); }
    virtual void removeFromParentAndCleanup(bool cleanup);
    void removeChild(Node* child) { removeChild(child, true); }
    virtual void removeChild(Node* child, bool cleanup);
    void removeChildByTag(int tag) { removeChildByTag(tag, true); }
    virtual void removeChildByTag(int tag, bool cleanup);
    void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    // New z-order and a new arrival stamp.
    virtual void reorderChild(Node* child, int zOrder);
    // Swaps two children's places in the list and their stamps, so the swap survives sorting.
    void exchangeChildren(Node* a, Node* b);
    virtual void sortAllChildren();

    // --- properties
    virtual void setZOrder(int zOrder);
    int getZOrder() const { return m_zOrder; }
    unsigned getOrderOfArrival() const { return m_orderOfArrival; }
    void setOrderOfArrival(unsigned order) { m_orderOfArrival = order; }
    virtual void setVisible(bool visible) { m_visible = visible; }
    virtual bool isVisible() const { return m_visible; }
    virtual void setPosition(const Point& position);
    void setPosition(float x, float y) { setPosition(Point(x, y)); }
    const Point& getPosition() const { return m_position; }
    void getPosition(float* x, float* y) const;
    void setPositionX(float x) { setPosition(Point(x, m_position.y)); }
    void setPositionY(float y) { setPosition(Point(m_position.x, y)); }
    float getPositionX() const { return m_position.x; }
    float getPositionY() const { return m_position.y; }
    // Normalised: (0, 0) lower left, (1, 1) upper right of the content.
    virtual void setAnchorPoint(const Point& anchor);
    const Point& getAnchorPoint() const { return m_anchorPoint; }
    const Point& getAnchorPointInPoints() const { return m_anchorPointInPoints; }
    // When set, the position places the lower-left corner whatever the anchor (layers and scenes).
    virtual void ignoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return m_ignoreAnchorPointForPosition; }
    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return m_contentSize; }
    virtual void setScale(float scale);
    virtual void setScaleX(float scaleX);
    virtual void setScaleY(float scaleY);
    // The x scale; use getScaleX/getScaleY when they differ.
    float getScale() const { return m_scaleX; }
    float getScaleX() const { return m_scaleX; }
    float getScaleY() const { return m_scaleY; }
    // Degrees, clockwise.
    virtual void setRotation(float degrees);
    float getRotation() const { return m_rotation; }
    // Degrees: skew x slants vertical edges (x moves by y x tan), skew y slants horizontal ones.
    virtual void setSkewX(float degrees);
    virtual void setSkewY(float degrees);
    float getSkewX() const { return m_skewX; }
    float getSkewY() const { return m_skewY; }
    virtual void setOpacity(uint8_t opacity) { m_opacity = opacity; }
    virtual uint8_t getOpacity() const { return m_opacity; }
    virtual void setColor(const Color3B& color) { m_color = color; }
    virtual const Color3B& getColor() const { return m_color; }
    // Whether the node's displayed colour and opacity (its own times its parent's when the parent
    // cascades) pass on to its children when drawn. Off for plain nodes; menus, menu items and
    // controls cascade both, so their pictures fade and tint with them.
    void setCascadeColorEnabled(bool enabled) { m_cascadeColor = enabled; }
    bool isCascadeColorEnabled() const { return m_cascadeColor; }
    void setCascadeOpacityEnabled(bool enabled) { m_cascadeOpacity = enabled; }
    bool isCascadeOpacityEnabled() const { return m_cascadeOpacity; }
    void setTag(int tag) { m_tag = tag; }
    int getTag() const { return m_tag; }
    void setUserData(void* data) { m_userData = data; }
    void* getUserData() const { return m_userData; }
    // Retained.
    void setUserObject(Ref* object);
    Ref* getUserObject() const { return m_userObject; }
    bool isRunning() const { return m_running; }

    // Frame display for frame animations; a sprite shows the frame, a plain node ignores it.
    virtual void setDisplayFrame(SpriteFrame* frame) { (void)frame; }
    virtual SpriteFrame* displayFrame() const { return nullptr; }

    // --- lifecycle
    // Children enter, then the node resumes its timers and actions and is running.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    // The node pauses and stops running, then its children exit.
    virtual void onExit();
    // Stops the node's actions and timers and those of the whole subtree.
    virtual void cleanup();

    // --- traversal (run every frame on the running scene)
    // Returns at once when invisible; else sorts when needed, visits children with z < 0, draws,
    // then visits the rest. While a drawing pass is in force (engine/Renderer.h) the node tells it
    // where it is, and draw() paints into it; otherwise nothing is drawn.
    virtual void visit();
    virtual void draw() {}

    // --- space conversion (world: origin bottom left, y up, design points)
    AffineTransform nodeToParentTransform() const;
    AffineTransform parentToNodeTransform() const { return nodeToParentTransform().invert(); }
    AffineTransform nodeToWorldTransform() const;
    AffineTransform worldToNodeTransform() const { return nodeToWorldTransform().invert(); }
    // Node space is measured from the lower-left content corner; the AR forms from the anchor.
    Point convertToNodeSpace(const Point& worldPoint) const;
    Point convertToWorldSpace(const Point& nodePoint) const;
    Point convertToNodeSpaceAR(const Point& worldPoint) const;
    Point convertToWorldSpaceAR(const Point& nodePoint) const;
    Point convertTouchToNodeSpace(const Touch* touch) const;
    Point convertTouchToNodeSpaceAR(const Touch* touch) const;
    // The content rectangle through the node's own transform, in the parent's space.
    Rect boundingBox() const;

    // --- actions
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    unsigned numberOfRunningActions() const;

    // --- timers (selectors of this node)
    // Per-frame update() of this node.
    void scheduleUpdate() { scheduleUpdateWithPriority(0); }
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    virtual void update(float dt) { (void)dt; }
    void schedule(SEL_SCHEDULE selector) { schedule(selector, 0.0f); }
    void schedule(SEL_SCHEDULE selector, float interval);
    void schedule(SEL_SCHEDULE selector, float interval, unsigned repeat, float delay);
    void scheduleOnce(SEL_SCHEDULE selector, float delay);
    void unschedule(SEL_SCHEDULE selector);
    bool isScheduled(SEL_SCHEDULE selector) const;
    void unscheduleAllSelectors();
    void pauseSchedulerAndActions();
    void resumeSchedulerAndActions();
    Scheduler* getScheduler() const;
    ActionManager* getActionManager() const;

    // --- layout names: the member name and the handler (block or control selector) name the node's
    // layout gave it, "" when none; the runner's scripts find nodes by them.
    void setLayoutName(const std::string& name) { m_layoutName = name; }
    const std::string& getLayoutName() const { return m_layoutName; }
    void setLayoutSelector(const std::string& name) { m_layoutSelector = name; }
    const std::string& getLayoutSelector() const { return m_layoutSelector; }

    // --- description
    // The node's class, without the engine's namespace ("Sprite", "QZ_LayerMain").
    std::string getClassName() const;
    // One line: kind, tag, z-order, position and size.
    virtual std::string getDescription() const;
    // The subtree, one node a line, children indented in visit order.
    std::string describeTree() const;

protected:
    friend class ChildArray;
    void insertChild(Node* child, int zOrder);
    void detachChild(Node* child, bool cleanup);
    void markTransformDirty() { m_transformDirty = true; }
    void describeInto(std::string& out, int depth) const;

    Point m_position;
    Point m_anchorPoint;
    Point m_anchorPointInPoints;
    Size m_contentSize;
    float m_scaleX = 1.0f;
    float m_scaleY = 1.0f;
    float m_rotation = 0.0f;
    float m_skewX = 0.0f;
    float m_skewY = 0.0f;
    uint8_t m_opacity = 255;
    Color3B m_color = Color3B::WHITE;
    int m_zOrder = 0;
    unsigned m_orderOfArrival = 0;
    int m_tag = kNodeTagInvalid;
    void* m_userData = nullptr;
    Ref* m_userObject = nullptr;
    Node* m_parent = nullptr;
    Array* m_children;
    std::string m_layoutName;
    std::string m_layoutSelector;
    bool m_visible = true;
    bool m_running = false;
    bool m_ignoreAnchorPointForPosition = false;
    bool m_reorderChildDirty = false;
    bool m_cascadeColor = false;
    bool m_cascadeOpacity = false;
    mutable bool m_transformDirty = true;
    mutable AffineTransform m_transform;
};

}  // namespace engine
