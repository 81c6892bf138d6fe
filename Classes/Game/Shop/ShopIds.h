// Message numbers, tables and texts of the common shop, the box shop and the item eating.
#pragma once

#include <cstdint>

namespace ShopMsg {
constexpr uint16_t kBuyNum = 10701;       // cs_shop_buy_num
constexpr uint16_t kBuyNumReply = 10702;  // sc_shop_buy_num
constexpr uint16_t kBuy = 10704;          // cs_shop_buy
constexpr uint16_t kBuyReply = 10705;     // sc_shop_buy
constexpr uint16_t kBoxItem = 12001;      // cs_box_item
constexpr uint16_t kBoxItemReply = 12002;
constexpr uint16_t kBoxShop = 12003;      // cs_box_shop (one draw)
constexpr uint16_t kBoxShopReply = 12004;
constexpr uint16_t kBoxShopInfo = 12007;  // cs_box_shop_info
constexpr uint16_t kBoxShopInfoReply = 12008;
constexpr uint16_t kBoxItemMulti = 12011;  // cs_box_item_multi
constexpr uint16_t kBoxItemMultiReply = 12012;
constexpr uint16_t kBoxBang = 12013;  // cs_box_bang (taking the drawn card)
constexpr uint16_t kBoxBangReply = 12014;
constexpr uint16_t kBoxTime = 12015;  // cs_box_time (the day's draw counts)
constexpr uint16_t kBoxTimeReply = 12016;
constexpr uint16_t kDanEat = 17001;  // cs_dan_eat
constexpr uint16_t kDanEatReply = 17002;
}  // namespace ShopMsg

namespace ShopIds {
constexpr const char* kGoodsTable = "xml/shop/goods.xml";
constexpr const char* kShopTable = "xml/shop/shop.xml";
// A goods row's highest VIP level for the ingot shop when the table names none.
constexpr int8_t kDefaultVipUpLimit = 125;
// BuyNum of a goods that can always be bought.
constexpr int32_t kUnlimited = -1;
// The wait mask of a purchase, in seconds.
constexpr float kBuyWait = 25.0f;
// The wait mask of opening a box item, in seconds.
constexpr float kBoxItemWait = 30.0f;
// Box draw kinds.
constexpr uint8_t kBoxSingle = 1;
constexpr uint8_t kBoxTen = 2;
// WarningManager's shortage notice that offers buying coins.
constexpr int kCoinNoticeSubtype = 11;
}  // namespace ShopIds

namespace ShopText {
constexpr const char* kLimitReached = "30000413";
constexpr const char* kBought = "30000414";
// The not-enough-gold box: title, text, the recharge button, the second button.
constexpr const char* kNoGoldTitle = "30000408";
constexpr const char* kNoGoldText = "30000409";
constexpr const char* kNoGoldCharge = "30000410";
constexpr const char* kNoGoldCancel = "30000411";
constexpr const char* kBoxFailed = "30000412";
constexpr const char* kBoxItemNone = "30000406";
constexpr const char* kBoxItemFailed = "30000407";
constexpr const char* kBuyOther = "30000422";
constexpr const char* kEaten = "60000246";  // a format of one 64-bit value
}  // namespace ShopText
