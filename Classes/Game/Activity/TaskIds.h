// Message numbers, tables and texts of the daily tasks, the activity chests and the experience pool.
#pragma once

#include <cstdint>

namespace TaskMsg {
constexpr uint16_t kInfo = 13601;  // cs_task_info
constexpr uint16_t kInfoReply = 13602;
constexpr uint16_t kReward = 13603;  // cs_task_reward (a task or a chest)
constexpr uint16_t kRewardReply = 13604;
constexpr uint16_t kActivePush = 13606;  // sc_push_active_info
constexpr uint16_t kPoolInfo = 17301;    // cs_exppool_info
constexpr uint16_t kPoolInfoReply = 17302;
constexpr uint16_t kPoolFetch = 17303;  // cs_exppool_fetch
constexpr uint16_t kPoolFetchReply = 17304;
constexpr uint16_t kPoolPush = 17305;  // sc_exppool_update
}  // namespace TaskMsg

namespace TaskIds {
constexpr const char* kMissionTable = "xml/mission.xml";
constexpr const char* kActiveTable = "xml/mission_active.xml";
// The highest progress a task record holds (16 bits signed).
constexpr int16_t kMaxProgress = 32767;
// The achievement a claimed task counts.
constexpr int kTaskRewardAchievement = 114;
// The pool's state before its first reply: closed.
constexpr uint8_t kPoolClosed = 2;
constexpr const char* kPoolRefused = "60000261";
}  // namespace TaskIds
