// Message numbers and timings of the charts screen and its rows.
#pragma once

#include <cstdint>

namespace ChartsIds {
constexpr uint16_t kInfoReply = 15103;
constexpr uint16_t kClaimReply = 15106;

constexpr const char* kTitleSheet = "pic_2.plist";

constexpr float kWaitSeconds = 30.0f;
constexpr float kTickSeconds = 1.0f;
// Own ranks above this one read as not ranked.
constexpr uint32_t kLastShownRank = 1000;
// Task panel and row reward slots.
constexpr int kTaskSlots = 3;
constexpr int kRowSlots = 2;
constexpr float kTaskIconScale = 0.8f;
}  // namespace ChartsIds
