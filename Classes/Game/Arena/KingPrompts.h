// The prompts the king and emperor contests show: toasts of language keys and the wait mask.
#pragma once

#include <string>

#include "Common/QZ_TextMgr.h"
#include "Game/UI/QZ_Message.h"

namespace KingPrompts {
inline QZ_Message* message() { return QZ_Message::sharedQZ_Message(); }
inline void toast(const std::string& text) { message()->showMessage(text.c_str()); }
inline void toastKey(const char* key) { toast(QZ_TextMgr::getText(key)); }
// The wait mask with that text (" " or "  " as the screens show it) for at most that long.
inline void wait(const char* text, float seconds) { message()->showMessage(text, seconds); }
inline void clearAll() { message()->removeALLMessage(); }
}  // namespace KingPrompts
