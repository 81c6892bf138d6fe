// Row counts, replies and texts of the level and power ranking pages.
#pragma once

#include <cstdint>

namespace RankMatchIds {
// Row layouts take the position + 1 for the first rows, the fourth for the others.
constexpr int kLevelOwnRows = 4;
constexpr int kPowerOwnRows = 3;
constexpr int kOtherRowLayout = 4;
constexpr uint16_t kLevelRefreshReply = 11963;
constexpr uint16_t kPowerRefreshReply = 11968;
constexpr int kSlots = 2;
}  // namespace RankMatchIds

namespace RankMatchText {
constexpr const char* kLevelEnded = "活动已结束";
constexpr const char* kLevelCountDown = "%d天%02d时%02d分";
constexpr const char* kPowerEnded = "30000173";
constexpr const char* kPowerCountDown = "30000174";
constexpr const char* kLevelProgress = "70000099";
constexpr const char* kTopLevel = "70000100";
constexpr const char* kNoLevel = "70000091";
constexpr const char* kPower = "战斗力:%s";
constexpr const char* kNoPower = "战斗力:???";
constexpr const char* kNoName = "???";
}  // namespace RankMatchText
