#include "Game/UI/QZ_MessageBox2.h"

bool QZ_MessageBox2::init() {
    if (!Layer::init()) return false;
    setTouchMode(engine::TouchMode::OneByOne);
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    return true;
}

void QZ_MessageBox2::set(const char* title, const char* text, const char* button1, const char* button2,
                         engine::Ref* target, engine::SEL_MenuHandler callback1, engine::SEL_MenuHandler callback2) {
    m_titleText = title ? title : "";
    m_text = text ? text : "";
    m_button1 = button1 ? button1 : "";
    m_button2 = button2 ? button2 : "";
    m_target = target;
    m_callback1 = callback1;
    m_callback2 = callback2;
    m_closing = false;
}

void QZ_MessageBox2::onConfirmClicked(engine::Ref*) { press(m_callback1); }
void QZ_MessageBox2::onConfirmClicked2(engine::Ref*) { press(m_callback1); }
void QZ_MessageBox2::onBackClicked(engine::Ref*) { press(m_callback2); }

void QZ_MessageBox2::press(engine::SEL_MenuHandler callback) {
    retain();
    m_closing = true;
    if (m_target && callback) (m_target->*callback)(m_target);
    if (m_closing && getParent()) removeFromParentAndCleanup(true);
    release();
}
