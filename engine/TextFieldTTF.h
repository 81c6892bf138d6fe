// A text field: a one-font text with a placeholder that takes typed text through the keyboard.
#pragma once

#include <string>

#include "engine/DelegateHandle.h"
#include "engine/Node.h"
#include "engine/TextInputDelegate.h"

namespace engine {

class TextFieldDelegate;

// attachWithIME() opens the keyboard on the field, detachWithIME() closes it; the delegate may refuse
// either. Typed text (TextInput::typeText) is offered to the delegate first, which may refuse it and
// may change the field's text itself; the part before a line feed is inserted, and the line feed
// then goes to the delegate alone: accepted, it detaches the field (the input ends).
// deleteBackward() removes the last UTF-8 character. The field shows the placeholder while its text
// is empty. Its content size is the dimensions given (TODO: measured by the label metric when
// there are none). Anchor (0.5, 0.5).
class TextFieldTTF : public Node, public TextInputDelegate {
public:
    static TextFieldTTF* textFieldWithPlaceHolder(const std::string& placeholder, const std::string& fontName,
                                                  float fontSize);
    // hAlignment: 0 left, 1 centre, 2 right.
    static TextFieldTTF* textFieldWithPlaceHolder(const std::string& placeholder, const Size& dimensions,
                                                  int hAlignment, const std::string& fontName, float fontSize);
    TextFieldTTF();
    ~TextFieldTTF() override;
    bool initWithPlaceHolder(const std::string& placeholder, const Size& dimensions, int hAlignment,
                             const std::string& fontName, float fontSize);

    // The delegate is not retained; one that is an engine object and dies is no longer called.
    void setDelegate(TextFieldDelegate* delegate) { m_delegate.set(delegate); }
    TextFieldDelegate* getDelegate() const { return m_delegate.get(); }

    virtual bool attachWithIME();
    virtual bool detachWithIME();
    bool isAttachedWithIME() const;

    void setString(const std::string& text);
    const std::string& getString() const { return m_text; }
    void setPlaceHolder(const std::string& placeholder) { m_placeholder = placeholder; }
    const std::string& getPlaceHolder() const { return m_placeholder; }
    void setColorSpaceHolder(const Color3B& color) { m_placeholderColor = color; }
    const Color3B& getColorSpaceHolder() const { return m_placeholderColor; }
    // What is shown: the text, or the placeholder while the text is empty.
    const std::string& getDisplayedString() const { return m_text.empty() ? m_placeholder : m_text; }
    // UTF-8 characters of the text.
    int getCharCount() const { return m_charCount; }
    const std::string& getFontName() const { return m_fontName; }
    float getFontSize() const { return m_fontSize; }
    const Size& getDimensions() const { return m_dimensions; }
    int getHorizontalAlignment() const { return m_hAlignment; }

    // --- keyboard side
    bool canAttachWithIME() override;
    bool canDetachWithIME() override;
    void insertText(const char* text, size_t length) override;
    void deleteBackward() override;
    const std::string& getContentText() const override { return m_text; }

private:
    std::string m_text;
    std::string m_placeholder;
    std::string m_fontName;
    float m_fontSize = 12.0f;
    Size m_dimensions;
    int m_hAlignment = 0;
    int m_charCount = 0;
    Color3B m_placeholderColor{127, 127, 127};
    DelegateHandle<TextFieldDelegate> m_delegate;
};

}  // namespace engine
