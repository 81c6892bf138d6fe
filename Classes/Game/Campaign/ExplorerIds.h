// Message numbers and fixed ids of the explorer manager: the explore and encounter messages and
// the encounter shops' messages.
#pragma once

#include <cstdint>

namespace ExplorerIds {

// --- explore and encounters
constexpr uint16_t kExploreOneRequest = 10501;
constexpr uint16_t kExploreOneReply = 10502;
constexpr uint16_t kGiveUpRequest = 10510;
constexpr uint16_t kGiveUpReply = 10511;
constexpr uint16_t kListRequest = 10512;
constexpr uint16_t kListReply = 10513;
constexpr uint16_t kAutoCheckRequest = 10518;
constexpr uint16_t kAutoCheckReply = 10519;
constexpr uint16_t kAutoRequest = 10532;
constexpr uint16_t kAutoReply = 10533;
constexpr uint16_t kAutoCollectRequest = 10534;
constexpr uint16_t kAutoCollectReply = 10535;

// --- encounter shops
constexpr uint16_t kShopBuyNumRequest = 10701;
constexpr uint16_t kShopBuyNumReply = 10702;
constexpr uint16_t kShopBuyRequest = 10704;
constexpr uint16_t kShopBuyReply = 10705;
constexpr uint16_t kShopEncounterRequest = 10710;
constexpr uint16_t kShopEncounterReply = 10711;
constexpr uint16_t kShopNewPush = 10713;
constexpr uint16_t kShopRefreshRequest = 10720;
constexpr uint16_t kShopRefreshReply = 10721;
constexpr uint16_t kShopAutoRefreshPush = 10730;

// An encounter entry: u16 chapter id, u32 close time, u32 collect end time, u8 collected.
constexpr uint32_t kEncounterEntryBytes = 11;
// The explore reward after the entries: u32 role exp, u32 general exp, u32 coins, u8 critical,
// u32 extra role exp.
constexpr uint32_t kExploreRewardBytes = 17;

// --- the explorer ids that are shops, and the standing shops among them
constexpr uint16_t kArenaShopId = 1111;
constexpr uint16_t kMysteriousShopId = 2222;
constexpr uint16_t kEncounterShopId = 3333;
constexpr uint16_t kGeneralShopId = 6666;
constexpr uint16_t kItemShopId = 8888;
constexpr uint16_t kRefreshTokenItem = 21111;

// --- encounter types
constexpr uint8_t kTypeFight = 1;
constexpr uint8_t kTypeItemShop = 2;
constexpr uint8_t kTypeGeneralShop = 3;
constexpr uint8_t kTypeCollect = 4;
constexpr uint8_t kTypeCollect2 = 5;
constexpr uint8_t kTypeMysteriousShop = 14;
constexpr uint8_t kTypeHidden = 16;
constexpr uint8_t kTypeCommonShop = 17;

// Seconds before closing at which the close-time notification fires.
constexpr int kTipLead = 180;

constexpr const char* kAdventureTable = "xml/chapter/adventurelist.xml";

}  // namespace ExplorerIds
