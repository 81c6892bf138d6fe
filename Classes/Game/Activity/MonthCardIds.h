// Message numbers, texts and layout of the month-card page.
#pragma once

#include <cstdint>

namespace MonthCardIds {
constexpr const char* kLayout = "ccbfiles/obj_event_mcard.ccbi";
// The replies take the even numbers from 13302 to 13310; uint16_t is also the width in which a
// manager's onReply receives its message number.
constexpr uint16_t kInfoReply = 13302;
constexpr uint16_t kBuyReply = 13304;
constexpr uint16_t kGiftReply = 13306;
constexpr uint16_t kBagReply = 13308;
constexpr uint16_t kPassReply = 13310;
constexpr uint16_t kGoldItem = 21101;
constexpr int kDetailZOrder = 4;
}  // namespace MonthCardIds

namespace MonthCardText {
// Keys, not wording: they are strings because QZ_TextMgr::getText is given keys in that form, so a
// changed digit picks another text and the compiler notices nothing.
constexpr const char* kConfirmTitle = "80000028";
constexpr const char* kBoxTitle = "80000036";
constexpr const char* kCharge = "80000041";
constexpr const char* kCancel = "10000003";
constexpr const char* kOk = "10000014";
constexpr const char* kNeedPay = "50000138";
constexpr const char* kNeedGold = "50000139";
constexpr const char* kNoCard = "50000140";
constexpr const char* kPrice = "50000132";
constexpr const char* kBuyDone = "50000135";
constexpr const char* kBuyFailed = "50000134";
constexpr const char* kBagFailed = "50000136";
constexpr const char* kGiftFailed = "50000137";
constexpr const char* kGiftName = "10000109";
}  // namespace MonthCardText
