// A menu item: a node that a menu selects and activates, calling its target's handler.
#pragma once

#include <functional>

#include "engine/ClickSoundSlot.h"
#include "engine/Node.h"
#include "engine/Selectors.h"

namespace engine {

// Anchor (0.5, 0.5). Activation (by its menu, at the end of a touch) runs only while enabled: the
// handler (target held weakly, then the function), then the click sound.
class MenuItem : public Node {
public:
    ENGINE_CREATE_FUNC(MenuItem)
    static MenuItem* create(Ref* target, SEL_MenuHandler selector);
    bool init() override;
    virtual bool initWithTarget(Ref* target, SEL_MenuHandler selector);

    virtual void activate();
    virtual void selected() { m_selected = true; }
    virtual void unselected() { m_selected = false; }
    bool isSelected() const { return m_selected; }
    virtual void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }

    void setTarget(Ref* target, SEL_MenuHandler selector);
    Ref* getTarget() const { return m_target.get(); }
    SEL_MenuHandler getSelector() const { return m_selector; }
    // Called with the item after the selector (either may be unset).
    void setCallback(std::function<void(Ref*)> callback) { m_callback = std::move(callback); }

    // The item's rectangle in its parent's space.
    Rect rect() const { return boundingBox(); }

    // --- click sound
    void setClickSoundDelegate(ClickSoundDelegate* delegate) { m_sound.set(delegate); }
    ClickSoundDelegate* getClickSoundDelegate() const { return m_sound.get(); }
    // Plays the delegate, made through ClickSoundDelegate's factory on first play (none: silent).
    void playClickSound();

protected:
    WeakRef<Ref> m_target;
    SEL_MenuHandler m_selector = nullptr;
    std::function<void(Ref*)> m_callback;
    ClickSoundSlot m_sound;
    bool m_enabled = true;
    bool m_selected = false;
};

}  // namespace engine
