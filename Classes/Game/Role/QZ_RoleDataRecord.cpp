// The role record 10102 and the pushes that keep it current.
#include "Common/QZ_SDKFactory.h"
#include "Common/QZ_SDKManager.h"
#include "Common/ReplyReader.h"
#include "Game/Activity/ExploreManager.h"
#include "Game/Activity/QZ_AchievementManager.h"
#include "Game/Activity/QZ_GiftMoneyManager.h"
#include "Game/Activity/QZ_TaskManager.h"
#include "Game/Dungeon/QZ_EventManager.h"
#include "Game/Dungeon/QZ_MiningDataManager.h"
#include "Game/RedCliff/QZ_WorldWarData.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Social/QZ_ChartsManager.h"
#include "engine/Log.h"

using R = QZ_RoleData;

namespace {
// Achievement types the currency pushes count on.
constexpr int kAchieveCoin = 127;
constexpr int kAchieveGold = 128;
constexpr int kAchieveReputation = 129;
constexpr int kAchieveLevel = 115;
}  // namespace

// 10102, the role record. Fields (big-endian; strings u16 length + bytes):
//  1 u32 uid, 2 str name, 3 u8 sex, 4 str description, 5 u32 guild id, 6 u16 level, 7 u64 exp,
//  8 u32 coins, 9 u32 reputation, 10 u32 gold, 11 u32 bonus gold, 12 u32 spend points,
//  13 u8 VIP level, 14 u32 gold recharged, 15 u16 energy, 16 u16 energy purchases,
//  17 u32 next energy time, 18 u8 discovery counts, 19 u32 next discovery time, 20 u8 PvP counts,
//  21 u8 plunder counts, 22 u8 random-PvP counts, 23 u8 single-PvP counts, 24 u8 title,
//  25 u8 encounter-free count, 26 u8 PvP push on (1), 27 u8 night mute (1),
//  28..31 u16 discovery, PvP, plunder and coin purchases, 32 u8 microblog shares,
//  33 u32 next PvP time, 34 u32 next plunder time, 35 u16 challenge-god counts,
//  36 u16 paid challenge counts, 37 u32 last WeChat share, 38 u32 pay-list id, 39 u32, 40 u32
//  (unused), 41 str phone number, 42 u8 rebirths, 43 u16 highest general and item level.
// Each field is stored only when it was read. Returns 0 when the record ends before the pay-list
// id (without the SDK calls), else 1.
int QZ_RoleData::sc_role_info(SerBuffer* b) {
    ReplyReader r(b);
    uint32_t uid = 0;
    if (r.read(uid)) setUID(static_cast<int>(uid));
    engine::log("role uid:%d", static_cast<int>(uid));
    std::string text;
    // The new-user check compares the stored name, so it runs only on a name that came.
    if (r.str(text) && !text.empty()) {
        setName(text.c_str());
        checkIsNewUser();
    }
    r.readSet<uint8_t>(this, &R::setSex);
    if (r.str(text) && !text.empty()) setDescription(text.c_str());
    r.readSet<uint32_t>(this, &R::setClan);
    r.readSet<uint16_t>(this, &R::setLevel);
    r.readSet<uint64_t>(this, &R::setEXP);
    r.readSet<uint32_t>(this, &R::setCoin);
    r.readSet<uint32_t>(this, &R::setReputation);
    r.readSet<uint32_t>(this, &R::setGold);
    r.readSet<uint32_t>(this, &R::setGoldBoune);
    r.readSet<uint32_t>(this, &R::setGoldUsed);
    r.readSet<uint8_t>(this, &R::setVipLevel);
    r.readSet<uint32_t>(this, &R::setGoldPay);
    r.readSet<uint16_t>(this, &R::setEnergy);
    r.readSet<uint16_t>(this, &R::setEnergyBuyTimes);
    r.readSet<uint32_t>(this, &R::setNextEnergyTime);
    r.readSet<uint8_t>(this, &R::setDiscoveryTimes);
    r.readSet<uint32_t>(this, &R::setNextDscvTime);
    r.readSet<uint8_t>(this, &R::setPVPTimes);
    r.readSet<uint8_t>(this, &R::setPlunderTimes);
    r.readSet<uint8_t>(this, &R::setRandomPVPTime);
    r.readSet<uint8_t>(this, &R::setSinglePVPTime);
    r.readSet<uint8_t>(this, &R::setTitle);
    r.readSet<uint8_t>(this, &R::setEnCounterFreeNum);
    uint8_t flag = 0;
    if (r.read(flag)) setisPvpPushopen(flag == 1);
    if (r.read(flag)) setisPushNightMute(flag == 1);
    r.readSet<uint16_t>(this, &R::setDiscoveryBuyTimes);
    r.readSet<uint16_t>(this, &R::setPvpBuyTimes);
    r.readSet<uint16_t>(this, &R::setPlunderBuyTimes);
    r.readSet<uint16_t>(this, &R::setCoinBuyTimes);
    r.readSet<uint8_t>(this, &R::setWeiboCount);
    r.readSet<uint32_t>(this, &R::setNextPvpcvTime);
    r.readSet<uint32_t>(this, &R::setNextPlundercvTime);
    r.readSet<uint16_t>(this, &R::setChallengeGodTimes);
    r.readSet<uint16_t>(this, &R::setChallengePayTimes);
    r.read(m_LastWeiXinShareSec);
    if (!r.readSet<uint32_t>(this, &R::setPayInfoId)) {
        engine::log("接收主公信息错误");
        return 0;
    }
    uint32_t unused = 0;
    r.read(unused);
    r.read(unused);
    if (r.str(text) && !text.empty()) setPhoneNumber(text.c_str());
    r.readSet<uint8_t>(this, &R::setRebornNum);
    r.readSet<uint16_t>(this, &R::setGerAndItemMaxLv);

    engine::log("m_bCreateRoleLogin:%d", getIsCreateRoleLogin());
    QZ_SDKPlatform* platform = QZ_SDKFactory::getInstance()->getSDKPlatform();
    QZ_SDKManager* manager = dynamic_cast<QZ_SDKManager*>(platform);
    int created = manager ? manager->getIsCreateRoleLogin() : 0;
    engine::log("m_bCreateRoleLogin 3 :%d", created);
    if (platform) {
        if (created == 1) platform->onCreateRoleWithInfo();
        platform->sendRoleInfo();
    }
    return 1;
}

// 10107: u16 new level; u16 highest general and item level. Counts the level gain, asks the
// coin value again, and asks each feature that opens at exactly this level for its first data.
void QZ_RoleData::sc_role_update_level(SerBuffer* b) {
    ReplyReader r(b);
    uint16_t level = 0;
    if (!r.read(level)) return;
    QZ_AchievementManager::getInstance()->addTime(kAchieveLevel,
                                                  static_cast<long long>(level) - static_cast<long long>(getLevel()));
    setLevel(level);
    cs_role_buy_coin_value();
    if (level == getRoleLongBoardLimit()) QZ_EventManager::getInstence()->cs_cbpo_info();
    if (level == getRoleTaskLimit()) QZ_TaskManager::getInstance()->cs_task_info();
    if (level == getRoleMiningLimit()) QZ_MiningDataManager::getInstance()->cs_mine_info();
    if (level == getRoleWorldWarLimit()) {
        QZ_WorldWarData::getInstance()->cs_alien_info();
        QZ_WorldWarData::getInstance()->cs_alien_guess_info();
    }
    if (level == getRankingLevelLimit()) QZ_ChartsManager::getInstance()->cs_ranking_open(true);
    if (level == getExploreLimit()) ExploreManager::getInstance()->cs_offlineRwd_buybackinfo();
    if (auto* manager = dynamic_cast<QZ_SDKManager*>(QZ_SDKFactory::getInstance()->getSDKPlatform()))
        manager->onLevelUp();
    r.readSet<uint16_t>(this, &R::setGerAndItemMaxLv);
}

// 10108: u64 experience.
void QZ_RoleData::sc_role_update_exp(SerBuffer* b) { ReplyReader r(b); r.readSet<uint64_t>(this, &R::setEXP); }

// Currency pushes: u32 new value. A rise (compared unsigned) counts on the achievement type; a
// fall is stored without it.
void QZ_RoleData::updateCurrency(SerBuffer* b, int (QZ_RoleData::*get)() const, void (QZ_RoleData::*set)(int),
                                 int achievementType) {
    ReplyReader r(b);
    uint32_t value = 0;
    if (!r.read(value)) return;
    uint32_t current = static_cast<uint32_t>((this->*get)());
    if (current < value)
        QZ_AchievementManager::getInstance()->addTime(achievementType, static_cast<long long>(value - current));
    (this->*set)(static_cast<int>(value));
}

// 10109: u32 coins.
void QZ_RoleData::sc_role_update_coin(SerBuffer* b) { updateCurrency(b, &R::getCoin, &R::setCoin, kAchieveCoin); }

// 10110: u32 reputation.
void QZ_RoleData::sc_role_update_reputation(SerBuffer* b) {
    updateCurrency(b, &R::getReputation, &R::setReputation, kAchieveReputation);
}

// 10111: u32 gold.
void QZ_RoleData::sc_role_update_gold(SerBuffer* b) { updateCurrency(b, &R::getGold, &R::setGold, kAchieveGold); }

// 10112: u32 bonus gold.
void QZ_RoleData::sc_role_update_goldBonus(SerBuffer* b) {
    updateCurrency(b, &R::getGoldBoune, &R::setGoldBoune, kAchieveGold);
}

// 10113: u8 VIP level; then the challenge-god counts are asked again (they depend on it).
void QZ_RoleData::sc_role_update_vipLevel(SerBuffer* b) {
    ReplyReader r(b);
    r.readSet<uint8_t>(this, &R::setVipLevel);
    cs_role_challengegod_info();
}

// 10114: u16 energy; u32 server time of the next energy point.
void QZ_RoleData::sc_role_update_energy(SerBuffer* b) {
    ReplyReader r(b);
    r.readSet<uint16_t>(this, &R::setEnergy);
    r.readSet<uint32_t>(this, &R::setNextEnergyTime);
}

// 10115: u8 discovery counts; u32 server time of the next one.
void QZ_RoleData::sc_role_update_discoveryTimes(SerBuffer* b) {
    ReplyReader r(b);
    uint8_t times = 0;
    bool got = r.read(times);
    engine::log("discovery %d", times);
    if (got) setDiscoveryTimes(times);
    r.readSet<uint32_t>(this, &R::setNextDscvTime);
}

// 10116: u8 PvP counts; u32 server time of the next one.
void QZ_RoleData::sc_role_update_pvpTimes(SerBuffer* b) {
    ReplyReader r(b);
    r.readSet<uint8_t>(this, &R::setPVPTimes);
    r.readSet<uint32_t>(this, &R::setNextPvpcvTime);
}

// 10117: u8 plunder counts; u32 server time of the next one.
void QZ_RoleData::sc_role_update_plunderTimes(SerBuffer* b) {
    ReplyReader r(b);
    r.readSet<uint8_t>(this, &R::setPlunderTimes);
    r.readSet<uint32_t>(this, &R::setNextPlundercvTime);
}

// 10118: u8 random-PvP counts.
void QZ_RoleData::sc_role_update_randomPVPTimes(SerBuffer* b) { ReplyReader r(b); r.readSet<uint8_t>(this, &R::setRandomPVPTime); }

// 10119: u8 single-PvP counts.
void QZ_RoleData::sc_role_update_singlePVPTimes(SerBuffer* b) { ReplyReader r(b); r.readSet<uint8_t>(this, &R::setSinglePVPTime); }

// 10121: u8 title id.
void QZ_RoleData::sc_role_update_title(SerBuffer* b) { ReplyReader r(b); r.read(m_Title); }

// 10122: u8 encounter-free count; a missing field stores nothing.
void QZ_RoleData::sc_role_update_encounterFreeNum(SerBuffer* b) {
    ReplyReader r(b);
    r.readSet<uint8_t>(this, &R::setEnCounterFreeNum);
}

// 10123: u8 microblog share count; a missing field stores nothing.
void QZ_RoleData::sc_role_update_weiboCount(SerBuffer* b) { ReplyReader r(b); r.readSet<uint8_t>(this, &R::setWeiboCount); }

// 10129: u32 coins one coin purchase brings.
void QZ_RoleData::sc_role_buy_coin_value(SerBuffer* b) { ReplyReader r(b); r.read(m_BuyConinValue); }

// 10131: u32 pay-list id.
void QZ_RoleData::sc_role_update_pay_info_id(SerBuffer* b) { ReplyReader r(b); r.readSet<uint32_t>(this, &R::setPayInfoId); }

// 10132: u16 discovery, PvP, plunder and coin purchases made (energy purchases are not in it).
void QZ_RoleData::sc_role_update_buyTimes(SerBuffer* b) {
    ReplyReader r(b);
    r.read(m_DiscoveryBuyTimes);
    r.read(m_PvpBuyTimes);
    r.read(m_PlunderBuyTimes);
    r.read(m_CoinBuyTimes);
}

// 10186: u8 energy maximum; u8 discovery maximum.
void QZ_RoleData::sc_role_base_config(SerBuffer* b) {
    ReplyReader r(b);
    r.readSet<uint8_t>(this, &R::setEnergyMax);
    r.readSet<uint8_t>(this, &R::setDiscoveryTimesMax);
}

// 12504: u32 world level.
void QZ_RoleData::sc_push_world_level(SerBuffer* b) { ReplyReader r(b); r.readSet<uint32_t>(this, &R::setWorldLevel); }

// 12702 (the reply to 12701, also pushed): u16 free; u16 paid; u8 general position; u8 price of a
// paid challenge. Without both counts nothing changes; a missing position or price stores nothing.
void QZ_RoleData::sc_role_update_challengegodtimes(SerBuffer* b) {
    ReplyReader r(b);
    uint16_t freeTimes = 0, paidTimes = 0;
    if (!r.read(freeTimes) || !r.read(paidTimes)) return;
    setChallengeGodTimes(static_cast<uint16_t>(freeTimes + paidTimes));
    setChallengeFreeTimes(freeTimes);
    setChallengePayTimes(paidTimes);
    r.readSet<uint8_t>(this, &R::setChallengeGerPos);
    r.readSet<uint8_t>(this, &R::setChallengeEachPayPrice);
}

// 11958: no fields; the rebate activity, when open, asks for its info again.
void QZ_RoleData::sc_activity_rebate_changed(SerBuffer*) {
    QZ_GiftMoneyManager* rebate = QZ_GiftMoneyManager::getInstance();
    if (rebate->getIsOpen()) rebate->cs_activity_rebate_info();
}
