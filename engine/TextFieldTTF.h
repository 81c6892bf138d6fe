// A text field: a one-font text with a placeholder that takes typed text through the keyboard.
#pragma once

#include <string>

#include "engine/DelegateHandle.h"
#include "engine/TextFieldDelegate.h"
#include "engine/LabelTTF.h"
#include "engine/TextInputDelegate.h"

namespace engine {

// attachWithIME() opens the keyboard on the field, detachWithIME() closes it; the delegate may refuse
// either. Typed text (TextInput::typeText) is offered to the delegate first, which may refuse it and
// may change the field's text itself; the part before a line feed is inserted, and the line feed
// then goes to the delegate alone: accepted, it detaches the field (the input ends).
// deleteBackward() removes the last UTF-8 character. A font label that shows the placeholder while
// its text is empty, so its content size is the label's (the dimensions, else the shown string
// measured by the metric). getString() is the typed text. Anchor (0.5, 0.5).
class TextFieldTTF : public LabelTTF, public TextInputDelegate {
public:
    // An empty field in the label's default font.
    ENGINE_CREATE_FUNC(TextFieldTTF)
    static TextFieldTTF* textFieldWithPlaceHolder(const std::string& placeholder, const std::string& fontName,
                                                  float fontSize);
    static TextFieldTTF* textFieldWithPlaceHolder(const std::string& placeholder, const Size& dimensions,
                                                  TextAlignment hAlignment, const std::string& fontName,
                                                  float fontSize);
    ~TextFieldTTF() override;
    bool initWithPlaceHolder(const std::string& placeholder, const Size& dimensions, TextAlignment hAlignment,
                             const std::string& fontName, float fontSize);

    // The delegate is not retained; one that is an engine object and dies is no longer called.
    void setDelegate(TextFieldDelegate* delegate) { m_delegate.set(delegate); }
    TextFieldDelegate* getDelegate() const { return m_delegate.get(); }

    virtual bool attachWithIME();
    virtual bool detachWithIME();
    bool isAttachedWithIME() const;

    void setString(const std::string& text) override;
    const std::string& getString() const override { return m_text; }
    void setPlaceHolder(const std::string& placeholder);
    const std::string& getPlaceHolder() const { return m_placeholder; }
    void setColorSpaceHolder(const Color3B& color) { m_placeholderColor = color; }
    const Color3B& getColorSpaceHolder() const { return m_placeholderColor; }
    // What is shown: the text, or the placeholder while the text is empty.
    const std::string& getDisplayedString() const { return m_text.empty() ? m_placeholder : m_text; }
    // UTF-8 characters of the text.
    int getCharCount() const { return m_charCount; }

    // --- keyboard side
    bool canAttachWithIME() override;
    bool canDetachWithIME() override;
    void insertText(const char* text, size_t length) override;
    void deleteBackward() override;
    const std::string& getContentText() const override { return m_text; }

private:
    std::string m_text;
    std::string m_placeholder;
    int m_charCount = 0;
    Color3B m_placeholderColor{127, 127, 127};
    DelegateHandle<TextFieldDelegate> m_delegate;
};

}  // namespace engine
