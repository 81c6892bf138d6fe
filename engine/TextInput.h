// The text input: the one keyboard, attached to at most one widget, and the typing API.
#pragma once

#include <string>

namespace engine {

class TextInputDelegate;

// A widget opens the keyboard with attach() and closes it with detach(). The runner and tests type
// with typeText(), pressReturn() and deleteBackward(): the same path the keyboard takes, so the
// widget's delegate sees every insertion. Main thread only.
class TextInput {
public:
    static TextInput* getInstance();

    // Attaching a second widget detaches the first; either may refuse (false, nothing changes).
    // Attaching the attached widget again answers true and changes nothing.
    bool attach(TextInputDelegate* delegate);
    // False when the widget is not attached or refuses.
    bool detach(TextInputDelegate* delegate);
    // Forgets the widget without asking or telling it (its destructor).
    void removeDelegate(TextInputDelegate* delegate);
    TextInputDelegate* getAttached() const { return m_attached; }
    bool isAttached(const TextInputDelegate* delegate) const { return delegate && m_attached == delegate; }

    // Sends text (UTF-8) to the attached widget; false with a log line when none is attached.
    bool typeText(const std::string& text);
    // The return key: a line feed, which ends the input.
    bool pressReturn() { return typeText("\n"); }
    bool deleteBackward();

    // Nothing attached, nobody told (between tests).
    void reset() { m_attached = nullptr; }

private:
    TextInput() = default;
    TextInputDelegate* m_attached = nullptr;
};

}  // namespace engine
