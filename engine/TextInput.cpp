/*
 * Passes typed text and the delete key to the one widget in m_attached and moves that pointer
 * between widgets. attach() and detach() put their questions first and change the pointer only
 * once nobody has refused, then call the did-hooks. The pointer is not owned, so a widget has to
 * leave through detach() or removeDelegate() before it dies.
 */
#include "engine/TextInput.h"

#include "engine/Log.h"
#include "engine/TextInputDelegate.h"

namespace engine {

TextInput* TextInput::getInstance() {
    static TextInput instance;
    return &instance;
}

// The old widget is unlinked before it hears of it, so a hook that asks the keyboard sees the
// new state.
bool TextInput::attach(TextInputDelegate* delegate) {
    if (!delegate) return false;
    if (delegate == m_attached) return true;
    if (!delegate->canAttachWithIME()) return false;
    if (m_attached) {
        if (!m_attached->canDetachWithIME()) return false;
        TextInputDelegate* old = m_attached;
        m_attached = nullptr;
        old->didDetachWithIME();
    }
    m_attached = delegate;
    delegate->didAttachWithIME();
    return true;
}

bool TextInput::detach(TextInputDelegate* delegate) {
    if (!delegate || delegate != m_attached) return false;
    if (!delegate->canDetachWithIME()) return false;
    m_attached = nullptr;
    delegate->didDetachWithIME();
    return true;
}

// A widget that is not the attached one changes nothing here, so a destructor can call this
// without checking first.
void TextInput::removeDelegate(TextInputDelegate* delegate) {
    if (delegate && delegate == m_attached) m_attached = nullptr;
}

bool TextInput::typeText(const std::string& text) {
    if (!m_attached) {
        log("TextInput: no field is attached to the keyboard");
        return false;
    }
    // Empty text still answers true, but the widget is not called.
    if (!text.empty()) m_attached->insertText(text.data(), text.size());
    return true;
}

bool TextInput::deleteBackward() {
    if (!m_attached) {
        log("TextInput: no field is attached to the keyboard");
        return false;
    }
    m_attached->deleteBackward();
    return true;
}

}  // namespace engine
