// What the cross-server contest's two main screens share: the manager, the server clock, label
// and node updates, the wait mask and the count-down text.
#pragma once

#include <cstdint>
#include <string>

#include "Common/QZ_Format.h"
#include "Common/QZ_TextMgr.h"
#include "Common/SocketClient.h"
#include "Game/Arena/KingPrompts.h"
#include "Game/Arena/OnesIds.h"
#include "Game/Arena/QZ_OnesData.h"
#include "engine/LabelTTF.h"

namespace OnesScreenKit {
inline QZ_OnesData* ones() { return QZ_OnesData::getInstance(); }
inline int64_t serverTime() { return static_cast<int64_t>(SocketClient::getInstance()->getServerTime()); }
inline void setText(engine::LabelTTF* label, const std::string& text) {
    if (label) label->setString(text);
}
inline void setKey(engine::LabelTTF* label, const char* key) { setText(label, QZ_TextMgr::getText(key)); }
inline void show(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}
inline void waitMask() { KingPrompts::wait("", OnesIds::kWaitSeconds); }
// "%02d:%02d:%02d" under a day, else the day text with the days begun (hours / 24 + 1).
inline std::string timeText(int64_t remaining, const char* dayKey) {
    int64_t hours = remaining / 3600;
    if (hours >= 24) return QZ_Format::fillKey(dayKey, hours / 24 + 1);
    return QZ_Format::fill("%02d:%02d:%02d", hours, remaining % 3600 / 60, remaining % 60);
}
}  // namespace OnesScreenKit
