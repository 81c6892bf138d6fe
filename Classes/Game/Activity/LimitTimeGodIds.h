// Layouts, replies and texts of the limited-time prayer's page and its popups.
#pragma once

#include <cstdint>

namespace LimitTimeGodIds {
constexpr const char* kPageLayout = "ccbfiles/obj_event_limittimegod.ccbi";
constexpr const char* kHelpLayout = "ccbfiles/gui_limit_help.ccbi";
constexpr const char* kRewardLayout = "ccbfiles/gui_limit_reward.ccbi";
// The rank-reward rows: "%d" with the rank for ranks 1 to 3, the fourth layout for the others.
constexpr const char* kRowLayout = "ccbfiles/obj_kingstore_order0%d.ccbi";
constexpr int kOwnRowLayouts = 3;
constexpr int kOtherRowLayout = 4;

constexpr uint16_t kInfoReply = 14402;
constexpr uint16_t kOneReply = 14404;
constexpr uint16_t kTenReply = 14406;
constexpr uint16_t kShowRankReply = 14408;
constexpr uint16_t kRankListReply = 14412;
constexpr uint16_t kGetRewardReply = 14414;

constexpr int kTiers = 3;
constexpr int kBoardRows = 8;
constexpr int kRewardSlots = 3;
constexpr int kLowestRewardedRank = 100;
constexpr int kFullPrice = 10;  // Deduct in tenths
constexpr float kWaitSeconds = 10.0f;
constexpr int kPopupZOrder = 4;
constexpr int kShareType = 10006;
}  // namespace LimitTimeGodIds

namespace LimitTimeGodText {
constexpr const char* kTimes = "30000160";
constexpr const char* kReturn = "30000161";
constexpr const char* kDiscount = "30000162";
constexpr const char* kGerName = "30000163";
constexpr const char* kGerTitle = "30000164";
constexpr const char* kItemName = "30000165";
constexpr const char* kItemTitle = "30000166";
constexpr const char* kDays = "30000167";
constexpr const char* kHours = "30000168";
constexpr const char* kMinutes = "30000169";
constexpr const char* kSeconds = "30000170";
constexpr const char* kOver = "30000171";
constexpr const char* kTimeDesc = "30000172";
}  // namespace LimitTimeGodText
