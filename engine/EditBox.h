// An edit box: a tappable one-line text box that opens the keyboard and reports the edit to a delegate.
#pragma once

#include <string>

#include "engine/CachedText.h"
#include "engine/Control.h"
#include "engine/DelegateHandle.h"
#include "engine/EditBoxDelegate.h"
#include "engine/TextInputDelegate.h"

namespace engine {

class Scale9Sprite;
class SpriteFrame;

// Keyboard kinds. Kept as integers: layouts and screens set values the platform knows (7 included).
enum EditBoxInputMode {
    kEditBoxInputModeAny = 0,
    kEditBoxInputModeEmailAddr = 1,
    kEditBoxInputModeNumeric = 2,
    kEditBoxInputModePhoneNumber = 3,
    kEditBoxInputModeUrl = 4,
    kEditBoxInputModeDecimal = 5,
    kEditBoxInputModeSingleLine = 6,
};

// How the text is taken; the password flag hides it.
enum EditBoxInputFlag {
    kEditBoxInputFlagPassword = 0,
    kEditBoxInputFlagSensitive = 1,
    kEditBoxInputFlagInitialCapsWord = 2,
    kEditBoxInputFlagInitialCapsSentence = 3,
    kEditBoxInputFlagInitialCapsAllCharacters = 4,
};

// A control (targeted touches at priority 0, swallowing what it claims; anchor (0.5, 0.5)): it claims
// a touch by the control's rules (inside, enabled, it and its ancestors visible) and opens the
// keyboard when the touch ends inside. openKeyboard() does the same by code; the return key
// (TextInput::pressReturn) or closeKeyboard() ends the edit, as does another widget taking the
// keyboard. Typing is limited to the maximum length in UTF-8 characters (setText by code is not).
class EditBox : public Control, public TextInputDelegate {
public:
    // The flag of a new box.
    static constexpr int kDefaultInputFlag = kEditBoxInputFlagInitialCapsAllCharacters;

    // background: the nine-slice sprite behind the text, sized to the box; may be none.
    static EditBox* create(const Size& size, Scale9Sprite* background = nullptr);
    ENGINE_CREATE_FUNC(EditBox)
    ~EditBox() override;
    bool init() override { return initWithSizeAndBackground(Size::ZERO, nullptr); }
    bool initWithSizeAndBackground(const Size& size, Scale9Sprite* background);
    Scale9Sprite* getBackground() const { return m_background; }
    // Shows the frame as the background, making the background when there is none.
    void setBackgroundSpriteFrame(SpriteFrame* frame);

    void setText(const char* text) { setText(std::string(text ? text : "")); }
    void setText(const std::string& text) { m_text = text; }
    const char* getText() const { return m_text.c_str(); }
    // The text as shown: one '*' per character for a password box.
    std::string getDisplayedText() const;

    void setFont(const char* fontName, int fontSize);
    void setFontName(const char* fontName) { m_fontName = fontName ? fontName : ""; }
    void setFontSize(int fontSize) { m_fontSize = fontSize; }
    const std::string& getFontName() const { return m_fontName; }
    int getFontSize() const { return m_fontSize; }
    void setFontColor(const Color3B& color) { m_fontColor = color; }
    const Color3B& getFontColor() const { return m_fontColor; }

    void setPlaceHolder(const char* text) { m_placeholder = text ? text : ""; }
    const char* getPlaceHolder() const { return m_placeholder.c_str(); }
    void setPlaceholderFont(const char* fontName, int fontSize);
    void setPlaceholderFontName(const char* fontName) { m_placeholderFontName = fontName ? fontName : ""; }
    void setPlaceholderFontSize(int fontSize) { m_placeholderFontSize = fontSize; }
    const std::string& getPlaceholderFontName() const { return m_placeholderFontName; }
    int getPlaceholderFontSize() const { return m_placeholderFontSize; }
    void setPlaceholderFontColor(const Color3B& color) { m_placeholderFontColor = color; }
    const Color3B& getPlaceholderFontColor() const { return m_placeholderFontColor; }

    void setInputMode(int mode) { m_inputMode = mode; }
    int getInputMode() const { return m_inputMode; }
    void setInputFlag(int flag) { m_inputFlag = flag; }
    int getInputFlag() const { return m_inputFlag; }
    bool isPassword() const { return m_inputFlag == kEditBoxInputFlagPassword; }
    void setReturnType(int type) { m_returnType = type; }
    int getReturnType() const { return m_returnType; }
    // Characters; 0 or less: no limit.
    void setMaxLength(int maxLength) { m_maxLength = maxLength; }
    int getMaxLength() const { return m_maxLength; }

    // Not retained; a delegate that is an engine object and dies is no longer called.
    void setDelegate(EditBoxDelegate* delegate) { m_delegate.set(delegate); }
    EditBoxDelegate* getDelegate() const { return m_delegate.get(); }

    // Opens the keyboard on the box (began); false when another widget keeps it.
    bool openKeyboard();
    // The same, as a control action.
    void touchDownAction(Ref* sender, unsigned int controlEvent);
    // Ends the edit without the return key (ended, no returned).
    void closeKeyboard();
    bool isEditing() const;

    // The box's size, which the background takes too.
    void setContentSize(const Size& size) override;
    void setPreferredSize(const Size& size) { setContentSize(size); }
    void ccTouchEnded(Touch* touch, Event* event) override;
    // In a drawing pass: the shown text (or the placeholder while empty) in its font, size and colour,
    // from the left edge, centred in the height and cut to the box; the background draws beneath
    // (without one, the box's outline as missing art).
    void draw() override;

    // --- keyboard side
    void didAttachWithIME() override;
    void didDetachWithIME() override;
    void insertText(const char* text, size_t length) override;
    void deleteBackward() override;
    const std::string& getContentText() const override { return m_text; }

private:
    void placeBackground();
    void changed();

    Scale9Sprite* m_background = nullptr;  // a child
    CachedText m_shownText;
    std::string m_text;
    std::string m_placeholder;
    std::string m_fontName;
    int m_fontSize = 0;
    Color3B m_fontColor = Color3B::WHITE;
    std::string m_placeholderFontName;
    int m_placeholderFontSize = 0;
    Color3B m_placeholderFontColor = Color3B::GRAY;
    int m_inputMode = kEditBoxInputModeSingleLine;
    int m_inputFlag = kDefaultInputFlag;
    int m_returnType = 0;
    int m_maxLength = 0;
    bool m_returnPressed = false;
    DelegateHandle<EditBoxDelegate> m_delegate;
};

}  // namespace engine
