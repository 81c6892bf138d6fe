/*
 * Keeps a control's flags and state, decides which touches it may take, and sends events to
 * registered handlers. An event mask is split into its eight bits, each with its own handler list,
 * both when handlers are registered and when events are sent. Setters change a flag first and then
 * call the virtual needsLayout(), so a subclass lays out from the new values.
 */
#include "engine/Control.h"

#include "engine/HandlerTrace.h"
#include "engine/Touch.h"

namespace engine {

namespace {
// Turns one event bit into its list index, so 32 gives 5; zero or a combination of bits gives -1.
int bitIndex(unsigned eventBit) {
    for (int i = 0; i < 8; ++i)
        if (eventBit == (1u << i)) return i;
    return -1;
}
}  // namespace

bool Control::init() {
    if (!Layer::init()) return false;
    setContentSize(Size::ZERO);
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(Point(0.5f, 0.5f));
    setTouchMode(TouchMode::OneByOne);
    setTouchEnabled(true);
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    m_state = ControlState::Normal;
    m_enabled = true;
    m_selected = false;
    m_highlighted = false;
    return true;
}

void Control::setEnabled(bool enabled) {
    m_enabled = enabled;
    // Enabling goes back to Normal whatever the state was before; the selected and highlighted
    // flags are left as they are.
    m_state = enabled ? ControlState::Normal : ControlState::Disabled;
    needsLayout();
}

void Control::setSelected(bool selected) {
    m_selected = selected;
    needsLayout();
}

void Control::setHighlighted(bool highlighted) {
    m_highlighted = highlighted;
    needsLayout();
}

std::vector<Control::Handler>& Control::handlersFor(unsigned eventBit) { return m_handlers[bitIndex(eventBit)]; }

void Control::addTargetWithActionForControlEvents(Ref* target, SEL_ControlHandler action, unsigned events) {
    if (!action) return;
    // A mask of 33 (TouchDown and TouchUpInside) adds the handler to lists 0 and 5. Nothing looks
    // for duplicates, so a pair added twice is called twice.
    for (int i = 0; i < 8; ++i) {
        if (!(events & (1u << i))) continue;
        Handler h;
        h.target = WeakRef<Ref>(target);
        h.targetKey = target;
        h.action = action;
        m_handlers[i].push_back(h);
    }
}

void Control::removeTargetWithActionForControlEvents(Ref* target, SEL_ControlHandler action, unsigned events) {
    for (int i = 0; i < 8; ++i) {
        if (!(events & (1u << i))) continue;
        auto& list = m_handlers[i];
        // Walks backwards so that erasing an entry does not shift the ones still to be tested.
        for (size_t j = list.size(); j-- > 0;) {
            bool targetMatches = !target || list[j].targetKey == target;
            bool actionMatches = !action || list[j].action == action;
            if (targetMatches && actionMatches) list.erase(list.begin() + static_cast<long>(j));
        }
    }
}

size_t Control::handlerCount(unsigned event) const {
    int i = bitIndex(event);
    return i < 0 ? 0 : m_handlers[i].size();
}

// A copy of each list is called, so handlers may add or remove handlers; the control stays alive
// while they run.
void Control::sendActionsForControlEvents(unsigned events) {
    retain();
    for (int i = 0; i < 8; ++i) {
        if (!(events & (1u << i))) continue;
        // A handler that an earlier one in this list removes is still called this time, and one
        // added to this list waits for the next send.
        std::vector<Handler> copy = m_handlers[i];
        if (!copy.empty()) HandlerTrace::notify(this, 1u << i);
        for (const Handler& h : copy) {
            // A target that has been destroyed is skipped, but its entry stays in the list and
            // still counts in handlerCount().
            Ref* target = h.target.get();
            if (target) (target->*h.action)(this, 1u << i);
        }
    }
    release();
}

bool Control::isTouchInside(const Touch* touch) const {
    if (!touch) return false;
    // The bounding box is in the parent's space, so the parent converts the touch; without a
    // parent the location is used as it is.
    Point p = getParent() ? getParent()->convertToNodeSpace(touch->getLocation()) : touch->getLocation();
    return boundingBox().containsPoint(p);
}

bool Control::hasVisibleParents() const {
    for (const Node* p = getParent(); p; p = p->getParent())
        if (!p->isVisible()) return false;
    return true;
}

bool Control::canTakeTouch(const Touch* touch) const {
    return isTouchInside(touch) && m_enabled && isVisible() && hasVisibleParents();
}

bool Control::ccTouchBegan(Touch* touch, Event* event) {
    (void)event;
    return canTakeTouch(touch);
}

}  // namespace engine
