// The click-sound delegate slot that menu items and control buttons own.
#pragma once

#include "engine/ClickSoundDelegate.h"

namespace engine {

// Holds the widget's delegate (retained). When the widget first plays without one, the factory the
// game installed (ClickSoundDelegate::setFactory) makes one for the widget's kind; with none the
// click is silent.
class ClickSoundSlot {
public:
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
    // Makes the delegate through the installed factory when there is none, then plays it.
    void play(Ref* sender, ClickSoundDelegate::Kind kind) {
        if (!m_delegate) set(ClickSoundDelegate::create(kind));
        if (m_delegate) m_delegate->execute(sender);
    }

private:
    ClickSoundDelegate* m_delegate = nullptr;
};

}  // namespace engine
