#include "Common/QZ_GameInfo.h"

#include "Common/QZ_DescriptionCommonTable.h"
#include "Common/QZ_TextMgr.h"
#include "Game/UI/QZ_Message.h"

std::string QZ_GameInfo::g_language = "\xE6\xB1\x89\xE8\xAF\xAD";  // "汉语"

// The row's unit, or null.
DescriptionCommonUnit* QZ_GameInfo::GetConfigCommon(const std::string& file, uint16_t id) {
    return QZ_DescriptionCommonTable::getInstance()->getDesCommon(file, id);
}

// The key's value in that row; "" when the file, row or key is unknown.
std::string QZ_GameInfo::GetConfigValue(const std::string& file, uint16_t id, const std::string& key) {
    DescriptionCommonUnit* unit = GetConfigCommon(file, id);
    return unit ? unit->valueOf(key) : std::string();
}

// The row's text in the current language, or "".
std::string QZ_GameInfo::GetDescription(const std::string& file, uint16_t id) {
    return GetConfigValue(file, id, g_language);
}

// The row's text as a lite toast.
void QZ_GameInfo::ShowWndTipLite(const std::string& file, uint16_t id) {
    QZ_Message::sharedQZ_Message()->showMessage(GetDescription(file, id).c_str());
}

// A one-button box without callback: title description 23 of "gameinfo.xml", the row's text, and
// the button text, or the language text "10000005" when it is empty.
void QZ_GameInfo::ShowWndTip(const std::string& file, uint16_t id, const std::string& button) {
    std::string title = GetDescription("gameinfo.xml", 23);
    std::string text = GetDescription(file, id);
    std::string caption = button.empty() ? QZ_TextMgr::getText("10000005") : button;
    QZ_Message::sharedQZ_Message()->showMessage(title.c_str(), text.c_str(), caption.c_str());
}
