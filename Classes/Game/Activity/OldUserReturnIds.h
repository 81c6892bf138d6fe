// Message numbers, layouts and texts of the returning-player event.
#pragma once

#include <cstdint>

namespace OldUserReturnMsg {
constexpr uint16_t kInfo = 14001;             // cs_iback_info
constexpr uint16_t kInfoReply = 14002;        // sc_iback_info
constexpr uint16_t kGetReward = 14004;        // cs_iback_get_reward
constexpr uint16_t kGetRewardReply = 14005;   // sc_iback_get_reward
constexpr uint16_t kInfoUpdate = 14006;       // sc_iback_info_update (push)
constexpr uint16_t kZeroClock = 14007;        // sc_iback_zero_clock_update (push at the day change)
}  // namespace OldUserReturnMsg

namespace OldUserReturnIds {
constexpr const char* kPageLayout = "ccbfiles/obj_event_1.ccbi";
constexpr const char* kRowLayout = "ccbfiles/obj_event_unit_2.ccbi";
constexpr int kSlots = 3;          // reward icons a row shows
constexpr int kFontSize = 10;      // the header's description, the rows' amounts, the reward popup
constexpr uint8_t kCollected = 1;  // 14005's result of a collected reward

constexpr const char* kTitle = "80000045";        // the page's title
constexpr const char* kDetail = "80000046";       // %d paid, %d VIP level since the return
constexpr const char* kFailFirst = "80000047";    // results 2, 3 and 4: 80000047 to 80000049
constexpr const char* kDayText = "80000050";      // %d: the row's day
constexpr const char* kDescription = "80000051";  // the header's description
constexpr const char* kTimeLeft = "80000052";     // %d days %d hours %d minutes %d seconds
constexpr const char* kFailFifth = "80000053";    // result 5
}  // namespace OldUserReturnIds
