/*
 * Runs the confirm box: set fills it, a touch reaches a button, and the button's handler ends in
 * press. A touch goes through ccTouchBegan, which records in m_taken which buttons accepted it,
 * and then through forward, which passes the rest of the touch to those buttons. press and set
 * share m_closing: press raises it before the callback, and a set made inside the callback lowers
 * it, which keeps the box open. As a callback may take the box off the scene, code that runs on
 * after one holds a reference and checks getParent first.
 */
#include "Game/UI/QZ_MessageBox2.h"

#include "engine/Control.h"
#include "engine/ControlButton.h"
#include "engine/LabelTTF.h"

namespace {
const char* text(const char* s) { return s ? s : ""; }

void setButtonTitle(engine::ControlButton* button, const std::string& title) {
    if (!button) return;
    button->setTitleForState(title, engine::ControlState::Normal);
    button->setTitleForState(title, engine::ControlState::Selected);
    button->setTitleForState(title, engine::ControlState::Highlighted);
}

void show(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}
}  // namespace

QZ_MessageBox2::~QZ_MessageBox2() {
    engine::safeRelease(m_title);
    engine::safeRelease(text_message);
    engine::safeRelease(m_onOk);
    engine::safeRelease(m_onOk2);
    engine::safeRelease(m_onCancel);
}

bool QZ_MessageBox2::init() {
    if (!Layer::init()) return false;
    setTouchMode(engine::TouchMode::OneByOne);
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    loadLayout(kLayout);
    // The buttons are null until loadLayout has bound them, so their priority can only be set
    // after it.
    for (int i = 0; i < 3; ++i)
        if (engine::ControlButton* b = button(i)) b->setTouchPriority(kButtonTouchPriority);
    return true;
}

bool QZ_MessageBox2::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    QZ_BIND_MEMBER("m_title", engine::LabelTTF*, m_title);
    QZ_BIND_MEMBER("text_message", engine::LabelTTF*, text_message);
    QZ_BIND_MEMBER("m_onOk", engine::ControlButton*, m_onOk);
    QZ_BIND_MEMBER("m_onOk2", engine::ControlButton*, m_onOk2);
    QZ_BIND_MEMBER("m_onCancel", engine::ControlButton*, m_onCancel);
    return false;
}

engine::SEL_ControlHandler QZ_MessageBox2::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) {
    QZ_BIND_CONTROL("onConfirmClicked", QZ_MessageBox2::onConfirmClicked);
    QZ_BIND_CONTROL("onConfirmClicked2", QZ_MessageBox2::onConfirmClicked2);
    QZ_BIND_CONTROL("onBackClicked", QZ_MessageBox2::onBackClicked);
    return nullptr;
}

void QZ_MessageBox2::set(const char* title, const char* message, const char* button1, const char* button2,
                         engine::Ref* target, engine::SEL_MenuHandler callback1, engine::SEL_MenuHandler callback2) {
    m_target = target;
    m_callback1 = callback1;
    m_callback2 = callback2;
    // text turns null into an empty string, since a std::string must not be assigned from a null
    // pointer.
    m_titleText = text(title);
    m_text = text(message);
    m_button1 = text(button1);
    m_button2 = text(button2);
    if (m_title) m_title->setString(m_titleText);
    if (text_message) text_message->setString(m_text);
    // All three are shown first because an earlier set may have hidden some: going from one button
    // to two must bring m_onOk and m_onCancel back.
    show(m_onOk, true);
    show(m_onOk2, true);
    show(m_onCancel, true);
    // Clearing the flags also stops a touch in progress: when a callback refills the box, forward
    // sends the rest of that touch to no button.
    for (bool& t : m_taken) t = false;
    m_closing = false;
    if (button2) {
        show(m_onOk2, false);
        setButtonTitle(m_onOk, m_button1);
        setButtonTitle(m_onCancel, m_button2);
    } else {
        show(m_onOk, false);
        show(m_onCancel, false);
        setButtonTitle(m_onOk2, m_button1);
    }
}

void QZ_MessageBox2::onConfirmClicked(engine::Ref*, unsigned int) { press(m_callback1); }
void QZ_MessageBox2::onConfirmClicked2(engine::Ref*, unsigned int) { press(m_callback1); }
void QZ_MessageBox2::onBackClicked(engine::Ref*, unsigned int) { press(m_callback2); }

void QZ_MessageBox2::press(engine::SEL_MenuHandler callback) {
    engine::RetainScope keep(this);
    m_closing = true;
    // Target and callback are held in locals, so a set made by the callback can replace the
    // members while this call runs. A target already destroyed gives null and the box just closes.
    engine::Ref* target = m_target.get();
    if (target && callback) (target->*callback)(target);
    if (m_closing && getParent()) removeSelf();
}

engine::ControlButton* QZ_MessageBox2::button(int i) const {
    // The index matches the one in m_taken, so the order must stay the same for a whole touch.
    switch (i) {
        case 0: return m_onOk;
        case 1: return m_onOk2;
        default: return m_onCancel;
    }
}

// Claims every touch; the visible buttons are offered it too.
bool QZ_MessageBox2::ccTouchBegan(engine::Touch* touch, engine::Event* event) {
    engine::RetainScope keep(this);
    for (int i = 0; i < 3; ++i) {
        engine::ControlButton* b = button(i);
        // A hidden or absent button is not offered the touch and gets false, which also overwrites
        // a flag left by an earlier touch.
        m_taken[i] = b && b->isVisible() && b->ccTouchBegan(touch, event);
    }
    return true;
}

void QZ_MessageBox2::ccTouchMoved(engine::Touch* touch, engine::Event* event) { forward(Moved, touch, event); }
void QZ_MessageBox2::ccTouchEnded(engine::Touch* touch, engine::Event* event) { forward(Ended, touch, event); }
void QZ_MessageBox2::ccTouchCancelled(engine::Touch* touch, engine::Event* event) { forward(Cancelled, touch, event); }

// To the visible buttons that took the touch; nothing more once a press has taken the box off the
// scene. The end clears the flags.
void QZ_MessageBox2::forward(Event kind, engine::Touch* touch, engine::Event* event) {
    engine::RetainScope keep(this);
    for (int i = 0; i < 3; ++i) {
        engine::ControlButton* b = button(i);
        if (!m_taken[i] || !b || !b->isVisible()) continue;
        // Cleared before the call, because the return below can leave the loop straight after it.
        // A tap on m_onOk sets m_taken[0]; its end clears that flag, and the press may then remove
        // the box.
        if (kind != Moved) m_taken[i] = false;
        engine::RetainScope keepButton(b);
        if (kind == Moved)
            b->ccTouchMoved(touch, event);
        else if (kind == Ended)
            b->ccTouchEnded(touch, event);
        else
            b->ccTouchCancelled(touch, event);
        if (!getParent()) return;
    }
}
