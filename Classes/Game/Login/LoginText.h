// Text rules shared by the account screens: their edit boxes and the checks of typed names and
// passwords.
#pragma once

#include <string>

namespace engine {
class EditBox;
class EditBoxDelegate;
}

namespace LoginText {

// The text without its six-per-em spaces (U+2006, bytes E2 80 86), which every edit box of the
// account screens takes out when editing ends.
std::string withoutSixPerEmSpace(const std::string& text);
// Takes them out of the box's text.
void cleanEditBox(engine::EditBox* box);

bool hasAsciiSpace(const std::string& text);
// True when every byte is an ASCII letter or digit (so any other character, a Chinese one
// included, fails).
bool isAsciiAlnum(const std::string& text);

// Sets a box up: white text, the input mode (negative: left as it is), the maximum length
// (0: none), password input, and the delegate.
void setUpEditBox(engine::EditBox* box, int inputMode, int maxLength, bool password,
                  engine::EditBoxDelegate* delegate);

// The box's text, "" without a box.
std::string textOf(const engine::EditBox* box);
void setTextOf(engine::EditBox* box, const std::string& text);

// A one-button message box of language texts (a null title key: no title), and a toast.
void showBox(const char* titleKey, const char* textKey, const char* buttonKey);
void showToast(const char* textKey);

// The account-name input mode of the account screens.
constexpr int kAccountInputMode = 7;
constexpr int kAccountMaxLength = 20;

}  // namespace LoginText
