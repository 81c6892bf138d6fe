// Sub-screen numbers, messages, layouts, texts and times of the command menu and its line-up page.
#pragma once

#include <cstdint>

namespace lineup_ids {

// --- the command menu's sub-screens
constexpr int kTeamPage = 51, kEquipPage = 52, kMajestyPage = 53, kAssisPage = 58;
constexpr int kMenuZOrder = 7;

// --- messages the line-up page reads (results only; the line-up data parses the records)
constexpr uint16_t kGerUpdate = 10405;
constexpr uint16_t kMovePosReply = 10410;
constexpr uint16_t kRefreshPower = 10440;
constexpr uint16_t kLieuMovePosReply = 10462;
constexpr uint16_t kTalentInfoReply = 15402;
constexpr uint16_t kSpareSaveReply = 17202;
constexpr uint16_t kSpareViewReply = 17204;
constexpr uint8_t kMoveDone = 1;

// --- layouts
constexpr const char* kTeamFrameLayout = "ccbfiles/gui_main_general_0.ccbi";
constexpr const char* kTeamLayout = "ccbfiles/gui_main_embattle.ccbi";
constexpr const char* kOpenTimeline = "open";

// --- texts
constexpr const char* kMoveWaitText = "10000169";
constexpr const char* kTalentLockedText = "60000041";
constexpr const char* kAssisLockedText = "70000132";  // one integer: the open level
constexpr const char* kBonusFormat = "%.1f%%";

// --- sizes, orders and times
constexpr int kPositions = 6;
constexpr int kLieutenants = 6;
constexpr float kCardScale = 0.5f;
constexpr int kRaisedZOrder = 2;
constexpr float kMoveSeconds = 0.1f;
constexpr float kMoveWaitSeconds = 15.0f;

}  // namespace lineup_ids
