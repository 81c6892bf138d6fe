// Layouts, texts, tags and times of the assistant page and its item page.
#pragma once

#include <cstdint>

namespace assistant_ids {

constexpr int kSlots = 3;
constexpr int kFirstPosition = 6;  // slot i is line-up position 6 + i, wire position 7 + i
constexpr int kFirstWirePosition = 7;

// --- layouts
constexpr const char* kFrameLayout = "ccbfiles/gui_main_general_0.ccbi";
constexpr const char* kPageLayout = "ccbfiles/gui_main_embattle2.ccbi";
constexpr const char* kItemLayout = "ccbfiles/gui_main_backup.ccbi";
constexpr const char* kOpenTimeline = "open";

// --- texts (formats go through the checked formatter)
constexpr const char* kTitleText = "70000122";
constexpr const char* kLevelLockText = "70000120";    // one integer: the level
constexpr const char* kPriceLockText = "70000121";    // one integer: the reputation
constexpr const char* kTapLevelText = "70000133";     // one integer: the level
constexpr const char* kCostText = "70000112";         // item name, count
constexpr const char* kNoRerollText = "70000134";
constexpr const char* kAllLockedText = "70000137";
constexpr const char* kShortReputationText = "10000153";
constexpr const char* kUnlockTitle = "10000155";
constexpr const char* kUnlockText = "10000154";       // one 64-bit integer: the reputation
constexpr const char* kUnlockCancel = "30000013";
constexpr const char* kMoveWaitText = "10000169";
constexpr const char* kItemTitleText = "70000138";
constexpr const char* kNoItemText = "70000130";

// --- orders and times
constexpr float kCardScale = 0.5f;
constexpr int kRaisedZOrder = 2;
constexpr float kMoveSeconds = 0.1f;
constexpr float kUnlockWaitSeconds = 15.0f;
constexpr float kRerollWaitSeconds = 20.0f;
constexpr float kMoveWaitSeconds = 15.0f;
constexpr int kTutorialEquip = 1;

// --- the item page's change list
constexpr int32_t kItemListKind = 18;
constexpr uint8_t kItemListSlot = 12;

}  // namespace assistant_ids
