// Message numbers and result texts of the firecracker event.
#pragma once

#include <cstdint>

namespace FireCrackerMsg {
constexpr uint16_t kOpen = 13101;
constexpr uint16_t kOpenReply = 13102;
constexpr uint16_t kInfoSync = 13104;
constexpr uint16_t kClose = 13105;
constexpr uint16_t kSetOff = 13106;
constexpr uint16_t kSetOffReply = 13107;
constexpr uint16_t kRank = 13108;
constexpr uint16_t kRankReply = 13109;
constexpr uint16_t kGetReward = 13111;
constexpr uint16_t kGetRewardReply = 13112;
// Set-off kinds.
constexpr uint8_t kOnce = 1;
constexpr uint8_t kTen = 2;
constexpr uint8_t kHundred = 3;
}  // namespace FireCrackerMsg

namespace FireCrackerText {
// Set-off results 2 to 4, reward results 2 to 5 (the screen shows them).
constexpr const char* kSetOff[] = {"30000754", "30000755", "30000756"};
constexpr const char* kGetReward[] = {"30000757", "30000758", "30000759", "30000760"};
}  // namespace FireCrackerText

namespace FireCrackerIds {
constexpr const char* kPageLayout = "ccbfiles/obj_event_fire1.ccbi";
constexpr int kTiers = 3;
constexpr int kHubPopupTag = 10086;
constexpr float kWaitSeconds = 15.0f;
// A count-down that asks again asks at most once per this many seconds of server time.
constexpr uint32_t kAskAgainSeconds = 5;
constexpr int kEntryGroup = 6;
constexpr int kEntryScreen = 6;
}  // namespace FireCrackerIds
