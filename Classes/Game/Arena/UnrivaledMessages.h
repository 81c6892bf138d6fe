// Message numbers and the table of the unrivaled mode (server module 157).
#pragma once

#include <cstdint>

namespace UnrivaledMsg {
constexpr uint16_t kUnlock = 15701;
constexpr uint16_t kUnlockReply = 15702;
constexpr uint16_t kSchedule = 15703;
constexpr uint16_t kScheduleReply = 15704;
constexpr uint16_t kGerList = 15705;
constexpr uint16_t kGerListReply = 15706;
constexpr uint16_t kStandup = 15708;
constexpr uint16_t kStandupReply = 15709;
constexpr uint16_t kChallenge = 15710;
constexpr uint16_t kChallengeReply = 15711;
constexpr uint16_t kDailyRefresh = 15712;  // push
constexpr uint16_t kRankInfo = 15714;
constexpr uint16_t kRankInfoReply = 15715;
constexpr uint16_t kDrawState = 15716;
constexpr uint16_t kDrawStateReply = 15717;
constexpr uint16_t kDrawReward = 15718;
constexpr uint16_t kDrawRewardReply = 15719;

constexpr const char* kTable = "xml/unrivalled/chapter_1001.xml";
constexpr int kFightAchievement = 134;
constexpr const char* kStandupFailed = "80000132";
}  // namespace UnrivaledMsg
