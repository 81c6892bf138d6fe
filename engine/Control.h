// The control base: a touchable layer with a state, enabled/selected/highlighted flags and
// handlers per control event.
#pragma once

#include <vector>

#include "engine/Layer.h"
#include "engine/Selectors.h"

namespace engine {

// State bits (also the keys of per-state tables).
struct ControlState {
    enum : unsigned { Normal = 1, Highlighted = 2, Disabled = 4, Selected = 8 };
};

// Event bits; handlers are added for any combination.
struct ControlEvent {
    enum : unsigned {
        TouchDown = 1,
        DragInside = 2,
        DragOutside = 4,
        DragEnter = 8,
        DragExit = 16,
        TouchUpInside = 32,
        TouchUpOutside = 64,
        TouchCancel = 128,
        AllEvents = 255,
    };
};

// Targeted touches at priority 0, swallowing what it claims; anchor (0.5, 0.5), taken into account
// for the position; starts enabled with touches on and a 0 x 0 size.
// The state is Normal, or Disabled while disabled; touches make it Highlighted (see the button).
// A control refuses a touch that is outside it, while it is disabled or hidden, or when an
// ancestor is hidden.
// Handlers are (target, selector) pairs called with (the control, the event bit); targets are held
// weakly. For each event bit sent, from the lowest, handlers run in the order they were added.
class Control : public Layer {
public:
    ENGINE_CREATE_FUNC(Control)
    bool init() override;

    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }
    virtual void setSelected(bool selected);
    bool isSelected() const { return m_selected; }
    virtual void setHighlighted(bool highlighted);
    bool isHighlighted() const { return m_highlighted; }
    unsigned getState() const { return m_state; }

    void addTargetWithActionForControlEvents(Ref* target, SEL_ControlHandler action, unsigned events);
    // A null action removes every action of the target for those events; a null target every handler.
    void removeTargetWithActionForControlEvents(Ref* target, SEL_ControlHandler action, unsigned events);
    // The number of handlers of one event bit.
    size_t handlerCount(unsigned event) const;
    virtual void sendActionsForControlEvents(unsigned events);

    // The touch in the parent's space lies in the bounding box.
    bool isTouchInside(const Touch* touch) const;
    Point getTouchLocation(const Touch* touch) const { return convertTouchToNodeSpace(touch); }
    // Every ancestor is visible.
    bool hasVisibleParents() const;
    // Whether a touch may begin on the control (the refusal rules above).
    bool canTakeTouch(const Touch* touch) const;

    // Lays the control out again after a change; the base has nothing to lay out.
    virtual void needsLayout() {}

    // The base claims the touches it may take and sends nothing.
    bool ccTouchBegan(Touch* touch, Event* event) override;

protected:
    struct Handler {
        WeakRef<Ref> target;
        Ref* targetKey = nullptr;  // identity for removal
        SEL_ControlHandler action = nullptr;
    };
    std::vector<Handler>& handlersFor(unsigned eventBit);

    unsigned m_state = ControlState::Normal;
    bool m_enabled = true;
    bool m_selected = false;
    bool m_highlighted = false;
    std::vector<Handler> m_handlers[8];  // one list per event bit
};

}  // namespace engine
