// Layouts and texts of the server-missions page and its cell.
#pragma once

namespace ServerMissionIds {
constexpr const char* kPageLayout = "ccbfiles/obj_event_activity.ccbi";
constexpr const char* kCellLayout = "ccbfiles/obj_charts01.ccbi";
constexpr int kMarkers = 14;  // 1 to 7 the power bar's, 8 to 14 the level bar's
// The tips stand this far below the bar's filled height.
constexpr float kPowerTipOffset = 2.5f;
constexpr float kLevelTipOffset = 3.0f;
}  // namespace ServerMissionIds

namespace ServerMissionText {
constexpr const char* kEnded = "30000173";
constexpr const char* kCountDown = "80000105";  // days, hours, minutes, seconds
constexpr const char* kLastStage = "80000104";
constexpr const char* kTenThousands = "30000545";  // the value / 10000
}  // namespace ServerMissionText
