// Tabs, times and texts of the special-activity screen and its rows.
#pragma once

namespace SpecialActivityIds {
constexpr float kTickSeconds = 0.2f;
constexpr float kOpenWait = 30.0f;
// The charge amount shown is the event's type value over this.
constexpr unsigned kChargeDivisor = 10;

enum Mode : short { kNone = -1, kCharge = 0, kChange = 1, kClaimable = 2 };
constexpr int kTabs = 3;
}  // namespace SpecialActivityIds

namespace SpecialActivityText {
constexpr const char* kNoActivity = "80000140";
constexpr const char* kCountDown = "80000105";  // days, hours, minutes, seconds
constexpr const char* kEnded = "30000173";
constexpr const char* kEndedBox = "80000141";
constexpr const char* kOk = "10000014";
}  // namespace SpecialActivityText
