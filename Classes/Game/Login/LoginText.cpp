#include "Game/Login/LoginText.h"

#include "Common/QZ_TextMgr.h"
#include "Game/UI/QZ_Message.h"
#include "Game/UI/QZ_MessageBox5.h"
#include "engine/EditBox.h"

namespace LoginText {

std::string withoutSixPerEmSpace(const std::string& text) { return QZ_MessageBox5::withoutSixPerEmSpaces(text); }

void cleanEditBox(engine::EditBox* box) {
    if (!box) return;
    std::string cleaned = withoutSixPerEmSpace(box->getText());
    if (cleaned != box->getText()) box->setText(cleaned);
}

bool hasAsciiSpace(const std::string& text) { return text.find(' ') != std::string::npos; }

bool isAsciiAlnum(const std::string& text) {
    for (unsigned char c : text)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
    return true;
}

void setUpEditBox(engine::EditBox* box, int inputMode, int maxLength, bool password,
                  engine::EditBoxDelegate* delegate) {
    if (!box) return;
    box->setFontColor(engine::Color3B::WHITE);
    if (inputMode >= 0) box->setInputMode(inputMode);
    if (maxLength > 0) box->setMaxLength(maxLength);
    if (password) {
        box->setInputFlag(engine::kEditBoxInputFlagPassword);
        box->setInputMode(engine::kEditBoxInputModeSingleLine);
    }
    box->setDelegate(delegate);
}

std::string textOf(const engine::EditBox* box) { return box ? std::string(box->getText()) : std::string(); }

void setTextOf(engine::EditBox* box, const std::string& text) {
    if (box) box->setText(text);
}

void showBox(const char* titleKey, const char* textKey, const char* buttonKey) {
    std::string title = titleKey ? QZ_TextMgr::getText(titleKey) : std::string();
    std::string text = QZ_TextMgr::getText(textKey);
    std::string button = QZ_TextMgr::getText(buttonKey);
    QZ_Message::sharedQZ_Message()->showMessage(title.c_str(), text.c_str(), button.c_str());
}

void showToast(const char* textKey) {
    std::string text = QZ_TextMgr::getText(textKey);
    QZ_Message::sharedQZ_Message()->showMessage(text.c_str());
}

}  // namespace LoginText
