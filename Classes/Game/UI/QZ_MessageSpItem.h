// The general or item a broadcast names.
#pragma once

#include <cstdint>

#include "Common/QZ_Property.h"
#include "engine/Ref.h"

// rewardType 1 a general, 2 an item (for a card broadcast: the wire's card type); value the type id
// (or the chapter id of a dungeon drop); num the count (or the dungeon id, or the card value).
class QZ_MessageSpItem : public engine::Ref {
    QZ_PROPERTY(uint8_t, RewardType)
    QZ_PROPERTY(uint16_t, RewardValue)
    QZ_PROPERTY(uint32_t, RewardNum)
    QZ_PROPERTY(uint8_t, RewardRank)
    QZ_PROPERTY(uint32_t, RewardLevel)

public:
    static constexpr uint8_t kTypeGer = 1;
    static constexpr uint8_t kTypeItem = 2;

    ENGINE_CREATE_FUNC(QZ_MessageSpItem)
    bool init() { return true; }
};
