// One production of the armament factory.
#pragma once

#include <cstdint>
#include <string>

#include "Common/QZ_Property.h"
#include "engine/Ref.h"

class QZ_RewardData;

// A production offered by the factory (or the running-production record): its price, duration,
// requirement and product, the product taken from the first entry of its reward block.
class QZ_ArmamentConfig : public engine::Ref {
    QZ_PROPERTY(uint32_t, NeedVip)
    QZ_PROPERTY(uint32_t, NeedGold)
    QZ_PROPERTY(uint32_t, NeedLevel)
    QZ_PROPERTY(uint32_t, ItemUsedNum)
    QZ_PROPERTY(uint32_t, ItemNum)
    QZ_PROPERTY(uint32_t, NeedTime)  // seconds; in the running record the finish time in server seconds
    QZ_PROPERTY(uint32_t, ArmamentID)
    QZ_PROPERTY(bool, IsBegin)
    QZ_PROPERTY(uint8_t, IsGhost)     // 1 when the product is a fragment
    QZ_PROPERTY(uint32_t, ItemType)   // 1 item, 2 general, 3 coins, 4 gold, 5 reputation, 6 currency 21104
    QZ_PROPERTY(uint16_t, ItemTypeID)
    QZ_PROPERTY(uint8_t, ItemRank)
    QZ_PROPERTY(uint16_t, GerQuality)

public:
    static QZ_ArmamentConfig* create();
    ~QZ_ArmamentConfig() override;

    // Keeps the block (retained) and fills the product fields from its first entry.
    void setRewardInfo(QZ_RewardData* reward);
    QZ_RewardData* getRewardInfo() const { return m_reward; }
    const std::string& getName() const { return m_name; }

private:
    QZ_RewardData* m_reward = nullptr;
    std::string m_name;
};
