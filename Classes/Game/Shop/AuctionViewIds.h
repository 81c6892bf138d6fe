// Layouts, tags, members' texts and timing of the auction screen.
#pragma once

#include <cstdint>

namespace AuctionView {
constexpr const char* kLayout = "ccbfiles/gui_auction_main.ccbi";
constexpr const char* kRowLayout = "ccbfiles/obj_auction_list.ccbi";
// Tag of the row node inside its table cell. The cell's own tag holds the auction id, so the row
// is looked up by this one.
constexpr int kRowTag = 1131;
constexpr int kBoxPriority = -1;
constexpr int kMaskPriority = -1;
constexpr float kSyncSeconds = 15.0f;
// Repeated float subtraction may not land on exactly 0, so a remainder this small counts as run
// out.
constexpr float kSyncDoneBelow = 1.19e-7f;
constexpr float kWaitSeconds = 5.0f;
// The text kIncrementTooSmall spells out this 10, so the two must change together.
constexpr uint32_t kMinIncrement = 10;
constexpr int kInputMode = 0;
constexpr uint16_t kLogTemplateEntry = 1121;
constexpr const char* kLogTemplateFile = "email_content.xml";
}  // namespace AuctionView

namespace AuctionViewText {
constexpr const char* kPlaceholder = "70000223";
constexpr const char* kNotStarted = "10000344";
constexpr const char* kHammered = "70000235";
constexpr const char* kNoBidder = "70000234";
constexpr const char* kEnded = "30000171";
constexpr const char* kFrozen = "70000237";
constexpr const char* kMyBid = "70000250";
constexpr const char* kNotEnoughGold = "70000226";
constexpr const char* kVipTitle = "30000208";
constexpr const char* kVipNeeded = "70000246";
constexpr const char* kAutoVipNeeded = "70000171";
constexpr const char* kCharge = "30000154";
constexpr const char* kCancel = "30000155";
// This text and the two below are shown as they stand; the entries above are keys that have to be
// looked up first.
constexpr const char* kNoItem = "获取当前拍卖对象信息失败！";
constexpr const char* kIncrementTooSmall = "主公，加价幅度不能小于10元宝！";
constexpr const char* kIncrementTooLarge = "主公，加价幅度不能高于最高价格！";
}  // namespace AuctionViewText
