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

// The screens.
constexpr int kChests = 5;
constexpr int kTaskScreenZOrder = 7;
constexpr float kClaimWaitSeconds = 15.0f;
constexpr float kChestWaitSeconds = 30.0f;
constexpr const char* kUnknownReward = "10000556";
constexpr const char* kPoolClosedText = "60000262";
constexpr const char* kPoolTaken = "60000263";
constexpr const char* kActivePoints = "80000097";
constexpr const char* kLevelTooLow = "50000082";
constexpr const char* kLongBoardTooLow = "50000083";
// The pool's states (getExpPoolIsOpen).
constexpr uint8_t kPoolOpen = 0;
constexpr uint8_t kPoolShown = 1;
// The pool's fill tags: 1 full to 10 empty, one per timeline "jian1" to "jian10".
constexpr int kPoolSteps = 10;
}  // namespace TaskIds
