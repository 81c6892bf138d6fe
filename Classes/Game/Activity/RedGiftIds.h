// Layouts, texts and timings of the red-packet gifting screens.
#pragma once

#include <cstdint>

namespace RedGiftIds {
constexpr const char* kEventLayout = "ccbfiles/obj_event_red.ccbi";
constexpr const char* kSendLayout = "ccbfiles/obj_red_unit01.ccbi";
constexpr const char* kGotLayout = "ccbfiles/obj_red_unit02.ccbi";
constexpr const char* kRecordLayout = "ccbfiles/obj_red_unit03.ccbi";
constexpr const char* kRulesLayout = "ccbfiles/obj_red_unit04.ccbi";
constexpr const char* kRewardLayout = "ccbfiles/obj_red_unit08.ccbi";

constexpr float kTickSeconds = 0.2f;
constexpr float kWaitSeconds = 30.0f;
constexpr int8_t kStateEnded = 2;

// Currency items of the opened packet's reward types 1, 2 and 3 to 5.
constexpr uint16_t kSilverItem = 21100;
constexpr uint16_t kGoldItem = 21101;
constexpr uint16_t kReputationItem = 21102;
}  // namespace RedGiftIds

namespace RedGiftText {
constexpr const char* kClock = "30000647";     // hours, minutes, seconds
constexpr const char* kDayClock = "30000648";  // days, hours, minutes, seconds
constexpr const char* kStages = "80000186";    // spending stages, recharge stages
constexpr const char* kEnded = "80000196";
constexpr const char* kSilver = "银两";
constexpr const char* kGold = "元宝";
constexpr const char* kReputation = "声望";
}  // namespace RedGiftText
