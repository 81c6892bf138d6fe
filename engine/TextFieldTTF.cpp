#include "engine/TextFieldTTF.h"

#include "engine/TextFieldDelegate.h"
#include "engine/TextInput.h"
#include "engine/Utf8.h"

namespace engine {

TextFieldTTF* TextFieldTTF::textFieldWithPlaceHolder(const std::string& placeholder, const std::string& fontName,
                                                     float fontSize) {
    return textFieldWithPlaceHolder(placeholder, Size::ZERO, TextAlignment::Left, fontName, fontSize);
}

TextFieldTTF* TextFieldTTF::textFieldWithPlaceHolder(const std::string& placeholder, const Size& dimensions,
                                                     TextAlignment hAlignment, const std::string& fontName,
                                                     float fontSize) {
    TextFieldTTF* f = new TextFieldTTF();
    return autoreleasedIfInit(f, f->initWithPlaceHolder(placeholder, dimensions, hAlignment, fontName, fontSize));
}

// Gone without asking anyone: the delegate may be half destroyed by now.
TextFieldTTF::~TextFieldTTF() { TextInput::getInstance()->removeDelegate(this); }

bool TextFieldTTF::initWithPlaceHolder(const std::string& placeholder, const Size& dimensions,
                                       TextAlignment hAlignment, const std::string& fontName, float fontSize) {
    m_placeholder = placeholder;
    m_text.clear();
    m_charCount = 0;
    return initWithString(placeholder, fontName, fontSize, dimensions, hAlignment);
}

bool TextFieldTTF::attachWithIME() { return TextInput::getInstance()->attach(this); }

bool TextFieldTTF::detachWithIME() { return TextInput::getInstance()->detach(this); }

bool TextFieldTTF::isAttachedWithIME() const { return TextInput::getInstance()->isAttached(this); }

// The label shows the text, or the placeholder while it is empty.
void TextFieldTTF::setString(const std::string& text) {
    m_text = text;
    m_charCount = static_cast<int>(Utf8::charCount(m_text));
    LabelTTF::setString(getDisplayedString());
}

void TextFieldTTF::setPlaceHolder(const std::string& placeholder) {
    m_placeholder = placeholder;
    LabelTTF::setString(getDisplayedString());
}

bool TextFieldTTF::canAttachWithIME() {
    TextFieldDelegate* d = m_delegate.get();
    return !(d && d->onTextFieldAttachWithIME(this));
}

bool TextFieldTTF::canDetachWithIME() {
    TextFieldDelegate* d = m_delegate.get();
    return !(d && d->onTextFieldDetachWithIME(this));
}

// The delegate is asked again after every call out, since a hook may drop it or free the screen;
// the field itself is held through the hooks.
void TextFieldTTF::insertText(const char* text, size_t length) {
    RetainScope hold(this);
    std::string insert(text, length);
    size_t newline = insert.find('\n');
    if (newline != std::string::npos) insert.erase(newline);
    if (!insert.empty()) {
        TextFieldDelegate* d = m_delegate.get();
        if (d && d->onTextFieldInsertText(this, insert.c_str(), static_cast<int>(insert.size()))) return;
        setString(m_text + insert);
    }
    if (newline == std::string::npos) return;
    TextFieldDelegate* d = m_delegate.get();
    if (d && d->onTextFieldInsertText(this, "\n", 1)) return;
    detachWithIME();
}

// The delegate gets a copy of the character; when it changed the text and let the deletion happen,
// the last character of the new text goes.
void TextFieldTTF::deleteBackward() {
    RetainScope hold(this);
    size_t size = Utf8::lastCharSize(m_text);
    if (size == 0) return;
    std::string deleted = m_text.substr(m_text.size() - size);
    TextFieldDelegate* d = m_delegate.get();
    if (d && d->onTextFieldDeleteBackward(this, deleted.c_str(), static_cast<int>(deleted.size()))) return;
    setString(m_text.substr(0, m_text.size() - Utf8::lastCharSize(m_text)));
}

}  // namespace engine
