// Pages, tables and texts of the shop main view, its goods lists and the batch popup.
#pragma once

#include <cstdint>

namespace ShopView {
// Screen numbers of the pages (any other number opens the box shop).
constexpr int kFirstScreen = 59;
constexpr int kPages = 5;
constexpr int kBoxPage = 4;
constexpr int kNoPage = 5;
constexpr int kZOrder = 7;
// The month-card activity the view's month button asks the main scene for.
constexpr int kMonthGroup = 6;
constexpr int kMonthScreen = 67;

// "shop_setting.xml" entries (value "shopid") of the ingot and the points shop.
constexpr const char* kSettingTable = "shop_setting.xml";
constexpr uint16_t kIngotSetting = 1;
constexpr uint16_t kPointsSetting = 2;
// The ingot shop's id: only its goods open the batch popup.
constexpr uint16_t kIngotShopID = 10000;
// "currency.xml": "Name" and "Icon" by currency kind.
constexpr const char* kCurrencyTable = "currency.xml";
// "gameinfo.xml" description of an unlimited goods' count.
constexpr uint16_t kUnlimitedText = 31;

// Currency kinds with a known balance, and their batch limits.
constexpr uint8_t kGold = 1;
constexpr uint8_t kCoin = 2;
constexpr int kGoldBatchMax = 99;
constexpr int kCoinBatchMax = 20;

// The highest VIP level.
constexpr int kTopVip = 20;
}  // namespace ShopView

namespace ShopViewText {
// "not enough %s" with the currency name.
constexpr const char* kNotEnough = "60000082";
// The recharge page: top VIP reached; "%d more to VIP %d"; the bonus of a repeated purchase, of a
// product without a first-purchase reward and the first-purchase reward.
constexpr const char* kTopVip = "30000401";
constexpr const char* kNextVip = "30000402";
constexpr const char* kRepeatBonus = "30000403";
constexpr const char* kFirstBonus = "30000404";
constexpr const char* kPlainBonus = "30000405";
}  // namespace ShopViewText

// The box shop: its cards, draws and the carousel's start.
namespace ShopBoxView {
// The item pictures every card shows.
constexpr uint16_t kIconItem1 = 21142;
constexpr uint16_t kIconItem2 = 21143;
constexpr int kDailyDraws = 20;
// Returning players pay the discounted price of boxes cheaper than this.
constexpr int32_t kReturnPriceBelow = 400;
// Timelines of the card layouts.
constexpr const char* kOneDrawTimeline = "danchou";
constexpr const char* kTenDrawTimeline = "shichou";
constexpr const char* kRestTimeline = "starequip";
// A single draw's reply lists two rewards: the first is dropped, the second shown.
constexpr uint16_t kSingleDrawRewards = 2;
constexpr uint16_t kShareType = 10006;
constexpr int kPopupZOrder = 4;
constexpr float kDrawWait = 999.0f;
constexpr float kTakeWait = 5.0f;
constexpr float kShowDelay = 1.0f;
constexpr float kResetDelay = 2.0f;
constexpr float kDetailSeconds = 0.5f;
constexpr uint16_t kDetailQuality = 5;
// Achievement counters of single cards taken and of ten-draws taken.
constexpr int kCardsAchievement = 125;
constexpr int kTenDrawAchievement = 126;
}  // namespace ShopBoxView

namespace ShopBoxText {
constexpr const char* kNoSingleDraws = "今日单抽次数不足";
constexpr const char* kNoTenDraws = "今日十连抽次数不足";
constexpr const char* kTakenTitle = "10000766";
constexpr const char* kTakenOne = "10000767";
constexpr const char* kTakenTen = "10000768";
}  // namespace ShopBoxText
