// Message numbers, the table and the counted types of the achievements.
#pragma once

#include <cstdint>

namespace AchievementMsg {
constexpr uint16_t kInfo = 14901;  // cs_achievement_info
constexpr uint16_t kInfoReply = 14902;
constexpr uint16_t kReward = 14903;  // cs_achievement_reward
constexpr uint16_t kRewardReply = 14904;
}  // namespace AchievementMsg

namespace AchievementIds {
constexpr const char* kTable = "xml/achievement.xml";
// Types below this are counted.
constexpr int kTypeEnd = 150;
// The one type that counts down: the best PvP rank, reached at or below its target.
constexpr int kTypeRank = 106;
// The type the fight-result screens ask the deferred fight id with.
constexpr int kTypeFightQuery = 104;
// The task kind a claimed achievement counts.
constexpr int kTaskAchievementReward = 26;
// The highest progress a record holds.
constexpr int32_t kMaxProgress = 0x7FFFFFFF;
// Seconds before an addTime1 record is counted.
constexpr float kDelayedAddSeconds = 1.5f;
constexpr float kToastSeconds = 3.0f;

// The screen.
constexpr int kTabUnfinished = 0;
constexpr int kTabFinished = 1;
// The last claimed achievement before any claim: no type.
constexpr int kNoClaimType = 150;
constexpr float kToastDelaySeconds = 0.1f;
constexpr float kClaimWaitSeconds = 15.0f;
constexpr const char* kClaimRefused = "未达到领取条件";
constexpr const char* kLevelTooLow = "50000082";
// The go of type 136 asks for the guild's cities.
constexpr uint16_t kCityInfoReply = 15206;
constexpr const char* kCityNotJoined = "30000793";
}  // namespace AchievementIds
