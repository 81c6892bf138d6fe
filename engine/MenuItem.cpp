/*
 * Runs a menu item's action. Creation goes through initWithTarget, which stores the target weakly
 * beside its selector, and activate calls the selector, the callback and the click sound in that
 * order while the item is enabled.
 */
#include "engine/MenuItem.h"

#include "engine/HandlerTrace.h"

namespace engine {

MenuItem* MenuItem::create(Ref* target, SEL_MenuHandler selector) {
    MenuItem* item = new MenuItem();
    return autoreleasedIfInit(item, item->initWithTarget(target, selector));
}

bool MenuItem::init() { return initWithTarget(nullptr, nullptr); }

bool MenuItem::initWithTarget(Ref* target, SEL_MenuHandler selector) {
    setAnchorPoint(Point(0.5f, 0.5f));
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    setTarget(target, selector);
    m_enabled = true;
    m_selected = false;
    return true;
}

void MenuItem::setTarget(Ref* target, SEL_MenuHandler selector) {
    m_target = WeakRef<Ref>(target);
    m_selector = selector;
}

// The item stays alive through its own handler, which may remove it.
void MenuItem::activate() {
    if (!m_enabled) return;
    retain();
    HandlerTrace::notify(this, 0);
    // Null once the target is gone: the selector is then skipped, but the callback and the sound
    // still run.
    Ref* target = m_target.get();
    if (target && m_selector) (target->*m_selector)(this);
    if (m_callback) m_callback(this);
    playClickSound();
    release();
}

void MenuItem::playClickSound() { m_sound.play(this, ClickSoundDelegate::Kind::MenuItem); }

}  // namespace engine
