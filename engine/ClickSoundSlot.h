// The click-sound delegate slot that menu items and control buttons own.
#pragma once

#include <functional>

#include "engine/ClickSoundDelegate.h"

namespace engine {

// Holds the widget's delegate (retained). When the widget first plays without one, the widget
// kind's factory (set by the game at start-up) makes it; with no factory the click is silent.
class ClickSoundSlot {
public:
    // Returns a new autoreleased delegate, or none.
    using Factory = std::function<ClickSoundDelegate*()>;

    ClickSoundSlot() = default;
    ~ClickSoundSlot() { safeRelease(m_delegate); }
    ClickSoundSlot(const ClickSoundSlot&) = delete;
    ClickSoundSlot& operator=(const ClickSoundSlot&) = delete;

    void set(ClickSoundDelegate* delegate) {
        if (delegate == m_delegate) return;
        safeRetain(delegate);
        safeRelease(m_delegate);
        m_delegate = delegate;
    }
    ClickSoundDelegate* get() const { return m_delegate; }
    // Makes the delegate through the factory when there is none, then plays it.
    void play(Ref* sender, const Factory& factory) {
        if (!m_delegate && factory) set(factory());
        if (m_delegate) m_delegate->play(sender);
    }

private:
    ClickSoundDelegate* m_delegate = nullptr;
};

}  // namespace engine
