// The touch dispatcher: hands each touch to targeted handlers by priority, then to standard ones.
#pragma once

#include <vector>

#include "engine/Event.h"
#include "engine/Geometry.h"
#include "engine/Ref.h"

namespace engine {

class Set;
class Touch;
class TouchDelegate;

// Rules, in one place:
// - Targeted handlers come first, lower priority first; among equal priorities the one registered
//   last is served first. Standard (all-at-once) handlers follow in the same order.
// - A targeted handler that answers true to began claims the touch and gets its moved, ended and
//   cancelled; a claiming handler that swallows ends the walk: no later handler, targeted or
//   standard, sees that touch event.
// - Adding, removing and priority or swallow changes made during a dispatch take effect after it.
// - Visibility is never tested; a handler decides in its began.
// Delegates are retained while registered. Touches are dispatched when injected, between frames.
class TouchDispatcher : public Ref {
public:
    TouchDispatcher();
    ~TouchDispatcher() override;

    void addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallowsTouches);
    void addStandardDelegate(TouchDelegate* delegate, int priority);
    void removeDelegate(TouchDelegate* delegate);
    void removeAllDelegates();
    // In place: the handler keeps its registration order among equal priorities.
    void setPriority(int priority, TouchDelegate* delegate);
    void setSwallowsTouches(bool swallows, TouchDelegate* delegate);

    // State of the handler lists now (changes pending in a dispatch not counted).
    bool isRegistered(const TouchDelegate* delegate) const;
    int getPriority(const TouchDelegate* delegate) const;
    // Whether a registered targeted handler swallows what it claims (false when not registered).
    bool swallowsTouches(const TouchDelegate* delegate) const;
    // In dispatch order.
    std::vector<TouchDelegate*> getTargetedDelegates() const;
    std::vector<TouchDelegate*> getStandardDelegates() const;
    bool isDispatching() const { return m_locked; }

    void setDispatchEvents(bool dispatch) { m_dispatchEvents = dispatch; }
    bool isDispatchEvents() const { return m_dispatchEvents; }

    // Injection: dispatched at once. Locations are world space (design points). A began on an id that
    // is down cancels the old touch first; a move or end of an unknown id is logged and ignored.
    void injectTouchBegan(int id, const Point& location);
    void injectTouchMoved(int id, const Point& location);
    void injectTouchEnded(int id, const Point& location);
    void injectTouchCancelled(int id, const Point& location);
    // Began then ended at one point.
    void injectTap(int id, const Point& location);
    Touch* getTouch(int id) const;
    unsigned getActiveTouchCount() const { return static_cast<unsigned>(m_touches.size()); }
    // Cancels every touch that is down.
    void cancelAllTouches();
    // Drops handlers and touches without telling anyone (between tests).
    void reset();

private:
    enum class Phase { Began, Moved, Ended, Cancelled };
    struct Handler {
        TouchDelegate* delegate = nullptr;
        Ref* ref = nullptr;
        int priority = 0;
        bool swallows = false;
        unsigned long stamp = 0;
        std::vector<Touch*> claimed;
    };
    enum class OpKind { AddTargeted, AddStandard, Remove, RemoveAll, SetPriority, SetSwallows };
    struct PendingOp {
        OpKind kind;
        TouchDelegate* delegate;
        Ref* ref;
        int priority;
        bool flag;
    };

    void apply(const PendingOp& op);
    void addHandler(std::vector<Handler*>& list, TouchDelegate* delegate, Ref* ref, int priority, bool swallows);
    void removeHandler(TouchDelegate* delegate);
    void clearHandlers();
    void sortHandlers(std::vector<Handler*>& list);
    Handler* findHandler(const TouchDelegate* delegate) const;
    void dispatch(Phase phase, Touch* touch);
    void endTouch(Touch* touch);
    void finishTouch(int id, const Point& location, bool cancelled);

    std::vector<Handler*> m_targeted;
    std::vector<Handler*> m_standard;
    std::vector<PendingOp> m_pending;
    std::vector<Touch*> m_touches;
    Set* m_touchSet;
    Event m_event;
    unsigned long m_nextStamp = 1;
    bool m_locked = false;
    bool m_dispatchEvents = true;
};

}  // namespace engine
