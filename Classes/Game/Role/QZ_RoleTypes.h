// Enumerations and message numbers of the role, for screens that need them without the record.
#pragma once

#include <cstdint>

// The screen the main scene opens the next time it is entered (0: none).
enum kSceneTipLayerType : int {
    kSceneTipNone = 0,
    kSceneTipShopGift = 1,    // shop page 63
    kSceneTipActivity = 2,    // the activity list
    kSceneTipGerList = 3,     // the generals' list
    kSceneTipShopGold = 4,    // shop page 60
    kSceneTipAdventure = 5,   // the adventure map
    kSceneTipEquipList = 6,   // the equipment list
};

// The kinds of purchase, also the type byte of request 10105.
enum kBuyTimesType : int {
    kBuyTimesEnergy = 1,
    kBuyTimesDiscovery = 2,
    kBuyTimesPvp = 3,
    kBuyTimesPlunder = 4,
    kBuyTimesCoin = 5,
    kBuyTimesTenCoin = 7,  // the bulk coin purchase of the pending buyTime purchases
};

// Currencies of getCurrency.
enum kmCurrency_Type : int {
    kmCurrency_Gold = 1,
    kmCurrency_Coin = 2,
    kmCurrency_Reputation = 3,
    kmCurrency_SpendPoints = 4,
};

namespace RoleMsg {

// Requests (the reply is the next number unless said otherwise).
constexpr uint16_t kRoleInfo = 10101;
constexpr uint16_t kBuyEnergy = 10105;
constexpr uint16_t kRoleSetting = 10124;
constexpr uint16_t kBuyCoinValue = 10128;
constexpr uint16_t kPushSetting = 10150;
constexpr uint16_t kExploreFree = 10530;
constexpr uint16_t kCardTimes = 11122;
constexpr uint16_t kInviteInfo = 11801;
constexpr uint16_t kChallengeGodInfo = 12701;
constexpr uint16_t kMonthVipInfo = 13301;
constexpr uint16_t kMonthVipBuy = 13303;
constexpr uint16_t kMonthVipGetGift = 13305;
constexpr uint16_t kMonthVipBuyReward = 13307;
constexpr uint16_t kMonthVipHronPass = 13309;
constexpr uint16_t kReincarnation = 16601;

// Replies and pushes the role reads.
constexpr uint16_t kRoleRecord = 10102;
constexpr uint16_t kBuyEnergyResult = 10106;
constexpr uint16_t kUpdateLevel = 10107;
constexpr uint16_t kUpdateExp = 10108;
constexpr uint16_t kUpdateCoin = 10109;
constexpr uint16_t kUpdateReputation = 10110;
constexpr uint16_t kUpdateGold = 10111;
constexpr uint16_t kUpdateGoldBonus = 10112;
constexpr uint16_t kUpdateVipLevel = 10113;
constexpr uint16_t kUpdateEnergy = 10114;
constexpr uint16_t kUpdateDiscovery = 10115;
constexpr uint16_t kUpdatePvp = 10116;
constexpr uint16_t kUpdatePlunder = 10117;
constexpr uint16_t kUpdateRandomPvp = 10118;
constexpr uint16_t kUpdateSinglePvp = 10119;
constexpr uint16_t kUpdateTitle = 10121;
constexpr uint16_t kUpdateEncounterFree = 10122;
constexpr uint16_t kUpdateWeiboCount = 10123;
constexpr uint16_t kSettingReply = 10125;
constexpr uint16_t kCoinValueReply = 10129;
constexpr uint16_t kPayInfoId = 10131;
constexpr uint16_t kUpdateBuyTimes = 10132;
constexpr uint16_t kPushSettingReply = 10151;
constexpr uint16_t kNothing10181 = 10181;
constexpr uint16_t kBaseConfig = 10186;
constexpr uint16_t kPayPlatform = 10189;
constexpr uint16_t kPayStore = 10191;
constexpr uint16_t kPaySdk = 10196;
constexpr uint16_t kExploreFreeReply = 10531;
constexpr uint16_t kCardTimesReply = 11123;
constexpr uint16_t kInviteInfoReply = 11802;
constexpr uint16_t kRebateChanged = 11958;
constexpr uint16_t kWorldLevel = 12504;
constexpr uint16_t kChallengeGodTimes = 12702;
constexpr uint16_t kMonthVipInfoReply = 13302;
constexpr uint16_t kReincarnationReply = 16602;

}  // namespace RoleMsg
