/*
 * Reads a granted reward from a reply and turns its amounts into reward values appended to the
 * caller's array.
 */
#include "Game/Activity/QZ_DataRebateReward.h"

#include "Common/ReplyReader.h"
#include "Game/UI/QZ_RewardData.h"

QZ_DataRebateReward* QZ_DataRebateReward::create(ReplyReader& r) {
    uint32_t coin = 0, gold = 0, reputation = 0;
    r.u32(coin);
    r.u32(gold);
    // The object is allocated only after the last field has been read, so a cut reply leaves
    // nothing to free.
    if (!r.u32(reputation)) return nullptr;
    QZ_DataRebateReward* reward = new QZ_DataRebateReward();
    reward->m_Coin = coin;
    reward->m_Gold = gold;
    reward->m_Reputation = reputation;
    reward->autorelease();
    return reward;
}

void QZ_DataRebateReward::getRewardTemplateValueArray(engine::Array* values) const {
    if (!values) return;
    const struct {
        uint32_t amount;
        uint16_t id;
    } amounts[] = {{m_Coin, QZ_RewardData::kCoinID}, {m_Gold, QZ_RewardData::kGoldID},
                   {m_Reputation, QZ_RewardData::kReputationID}};
    // Coin 500, gold 0 and reputation 20 append two values, the coin one first.
    for (const auto& a : amounts)
        if (a.amount != 0) values->addObject(QZ_RewardData::makeValue(QZ_RewardData::kTypeItem, a.id, a.amount));
}
