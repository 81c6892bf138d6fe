// Message numbers, layouts and texts of the rebate (gift money) pages.
#pragma once

#include <cstdint>

namespace GiftMoneyIds {
constexpr uint16_t kInfoReply = 11952;
constexpr uint16_t kClaimReply = 11956;
constexpr const char* kPageLayout = "ccbfiles/obj_event_1.ccbi";
constexpr const char* kUnitLayout = "ccbfiles/obj_event_unit_6.ccbi";
constexpr const char* kDescribeLayout = "ccbfiles/obj_event_unit_0.ccbi";
constexpr int kLines = 3;
constexpr int kScrollTag = 10;
// The status texts "10000344" to "10000349" of states 0 to 5; any other state "10000343".
constexpr int kStates = 6;
constexpr uint8_t kClaimable = 3;
constexpr const char* kOtherState = "10000343";
constexpr const char* kClaimFailed = "10000834";
constexpr const char* kTimeLeft = "10000554";
constexpr float kWaitSeconds = 15.0f;
}  // namespace GiftMoneyIds
