#include "Game/Login/PhoneNumberLogic.h"

#include <cstring>

#include "Common/QZ_TextMgr.h"
#include "Game/UI/QZ_Message.h"

namespace {
void toast(bool show, const char* key) {
    if (show) QZ_Message::sharedQZ_Message()->showMessage(QZ_TextMgr::getText(key).c_str());
}
}  // namespace

int PhoneNumberLogic::check(const char* text, bool show) {
    if (!text || !*text) return kEmpty;
    if (std::strlen(text) != 11) {
        toast(show, "50000144");
        return kWrongLength;
    }
    for (const char* p = text; *p; ++p) {
        if (*p < '0' || *p > '9') {
            toast(show, "50000145");
            return kNotDigits;
        }
    }
    return kValid;
}
