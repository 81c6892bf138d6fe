// Message numbers of the returning-player event.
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
