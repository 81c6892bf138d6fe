// Message numbers, draw timing and texts of the mammon offer.
#pragma once

#include <cstdint>

namespace MammonIds {
constexpr uint16_t kInfo = 15901;       // cs_fortune_info
constexpr uint16_t kInfoReply = 15902;  // sc_fortune_info
constexpr uint16_t kBuy = 15903;        // cs_fortune_buy
constexpr uint16_t kBuyReply = 15904;   // sc_fortune_buy
// 15904's amount when the player lacks the gold.
constexpr uint32_t kLacksGold = 0xFFFFFFFFu;
// The wait mask of both requests, in seconds.
constexpr float kWait = 5.0f;

constexpr int kWheels = 5;
// The draw: a step every half second, the units wheel stops at 1.5 s, the next every second.
constexpr float kDrawStep = 0.5f;
constexpr float kFirstStop = 1.5f;
constexpr float kStopInterval = 1.0f;

constexpr const char* kClosedText = "60000090";
constexpr const char* kLacksGoldText = "60000089";
constexpr const char* kRechargeText = "30000154";
constexpr const char* kCancelText = "30000013";
}  // namespace MammonIds
