// Layouts, replies, tags and texts of the seven-day spending page and its task cells.
#pragma once

#include <cstdint>

namespace SevenConsumeIds {
// Loaded by name from these three layouts: the page, its sale part and one task cell.
constexpr const char* kPageLayout = "ccbfiles/obj_event_sevenconsume.ccbi";
constexpr const char* kSaleLayout = "ccbfiles/obj_sevenconsume_sell.ccbi";
constexpr const char* kCellLayout = "ccbfiles/obj_sevenconsume_days.ccbi";
constexpr uint16_t kOpenReply = 14802;
constexpr uint16_t kBuyReply = 14807;
constexpr uint16_t kRewardReply = 14809;
constexpr int kDays = 7;
constexpr int kTabs = 4;
// Counted from 0, so this is the last of the four tabs; the three before it match the number of
// task lists in SevenConsumeData.
constexpr int kSaleTab = 3;
// The reward lists of RandomTaskData and SevenConsumeData are vectors of any length, so code that
// pairs rewards with slots has to stop at 3 in a cell and 4 in the sale.
constexpr int kCellSlots = 3;
constexpr int kSaleSlots = 4;
constexpr int kCellTag = 103;
constexpr int kCellZOrder = 2;
constexpr int kCellIconTag = 1309;
constexpr int kSaleIconTag = 1729;
constexpr float kClickLockSeconds = 1.0f;
constexpr float kBuyWaitSeconds = 15.0f;
// Whole seconds in 64 bits, unlike the float timings above, so sums with it are integer sums.
constexpr int64_t kAskAgainSeconds = 5;
}  // namespace SevenConsumeIds

namespace SevenConsumeText {
constexpr const char* kCountDown = "30000687";
constexpr const char* kClosed = "30000685";
constexpr const char* kClosedBox = "30000686";
constexpr const char* kClosedButton = "30000670";
// Types 3 to 16 take the 14 ids 30000688 to 30000701, so type 5 is 30000690; the next id is the
// fallback below.
constexpr const char* kFirstKind = "30000688";  // task types 3 to 16 in order
constexpr const char* kOtherKind = "30000702";
// These ids do not step with SevenConsumeData's currencyType: coin is type 1 and 30000704, but
// reputation is type 3 and 30000705. Adding the type to this id would give reputation the fourth
// currency's text.
constexpr const char* kCurrencyOther = "30000703";
constexpr const char* kCurrencyCoin = "30000704";
constexpr const char* kCurrencyReputation = "30000705";
constexpr const char* kCurrencyFourth = "30000706";
constexpr const char* kCurPrice = "30000707";
constexpr const char* kOriPrice = "30000708";
constexpr const char* kSaleInfo = "30000709";
constexpr const char* kNeedGold = "30000710";
constexpr const char* kGoCharge = "30000711";
constexpr const char* kCancel = "30000712";
constexpr const char* kNeedCoin = "30000713";
constexpr const char* kNeedReputation = "30000714";
constexpr const char* kWait = "30000715";
// Result 1 is 30000716 and result 3 is 30000718.
constexpr const char* kBuyFailed1 = "30000716";  // results 1 to 3, then any other
constexpr const char* kBuyFailedOther = "30000719";
constexpr const char* kRewardFailed1 = "30000720";
constexpr const char* kRewardFailedOther = "30000723";
constexpr const char* kFailTitle = "10000162";
constexpr const char* kOk = "10000014";
constexpr const char* kTitleSpend = "30000724";
constexpr const char* kTitleSpendDays = "30000725";
constexpr const char* kTitleChapter = "30000726";
constexpr const char* kTitleNoChapter = "30000727";
// This run starts at type 4, one later than kFirstKind, because a chapter task has the two titles
// above; type 16 ends it at 30000740.
constexpr const char* kTitleFourth = "30000728";  // task types 4 to 16 in order
constexpr const char* kTitleOther = "30000741";
constexpr const char* kSampleTitle = "30000742";
constexpr const char* kSampleName = "30000743";
}  // namespace SevenConsumeText
