// The hooks a text field's owner gets; each answers true to refuse what is about to happen.
#pragma once

namespace engine {

class TextFieldTTF;

class TextFieldDelegate {
public:
    virtual ~TextFieldDelegate() = default;

    // True: the field does not attach to the keyboard.
    virtual bool onTextFieldAttachWithIME(TextFieldTTF* sender) {
        (void)sender;
        return false;
    }
    // True: the field stays attached.
    virtual bool onTextFieldDetachWithIME(TextFieldTTF* sender) {
        (void)sender;
        return false;
    }
    // True: the insertion is refused (the delegate may have changed the field's text itself).
    // A return key arrives alone as "\n"; accepting it ends the input.
    virtual bool onTextFieldInsertText(TextFieldTTF* sender, const char* text, int length) {
        (void)sender, (void)text, (void)length;
        return false;
    }
    // True: the last character stays.
    virtual bool onTextFieldDeleteBackward(TextFieldTTF* sender, const char* deletedText, int length) {
        (void)sender, (void)deletedText, (void)length;
        return false;
    }
};

}  // namespace engine
