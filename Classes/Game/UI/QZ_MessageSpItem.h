// The general or item a broadcast names.
#pragma once

#include <cstdint>

#include "engine/Ref.h"

// rewardType 1 a general, 2 an item (for a card broadcast: the wire's card type); value the type id
// (or the chapter id of a dungeon drop); num the count (or the dungeon id, or the card value).
class QZ_MessageSpItem : public engine::Ref {
public:
    static constexpr uint8_t kTypeGer = 1;
    static constexpr uint8_t kTypeItem = 2;

    ENGINE_CREATE_FUNC(QZ_MessageSpItem)
    bool init() { return true; }

    virtual uint8_t getRewardType() const { return m_rewardType; }
    virtual void setRewardType(uint8_t v) { m_rewardType = v; }
    virtual uint16_t getRewardValue() const { return m_rewardValue; }
    virtual void setRewardValue(uint16_t v) { m_rewardValue = v; }
    virtual uint32_t getRewardNum() const { return m_rewardNum; }
    virtual void setRewardNum(uint32_t v) { m_rewardNum = v; }
    virtual uint8_t getRewardRank() const { return m_rewardRank; }
    virtual void setRewardRank(uint8_t v) { m_rewardRank = v; }
    virtual uint32_t getRewardLevel() const { return m_rewardLevel; }
    virtual void setRewardLevel(uint32_t v) { m_rewardLevel = v; }

private:
    uint8_t m_rewardType = 0;
    uint16_t m_rewardValue = 0;
    uint32_t m_rewardNum = 0;
    uint8_t m_rewardRank = 0;
    uint32_t m_rewardLevel = 0;
};
