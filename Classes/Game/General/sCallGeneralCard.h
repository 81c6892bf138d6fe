// One of the six cards of the recruitment game.
#pragma once

#include <cstdint>

#include "Common/QZ_Property.h"
#include "engine/Ref.h"

// A card's kind, and the reward codes of the wire (3 to 5 become item cards of gold, coin and
// reputation).
enum kmCardType : uint32_t {
    kmCardType_None = 0,
    kmCardType_General = 1,
    kmCardType_Item = 2,
    kmCardType_Gold = 3,
    kmCardType_Coin = 4,
    kmCardType_Reputation = 5,
};

// An ID of 0 marks an empty card; pos is its table position 0 ... 5.
class sCallGeneralCard : public engine::Ref {
    QZ_PROPERTY(kmCardType, Type)
    QZ_PROPERTY(uint32_t, ID)
    QZ_PROPERTY(uint32_t, Num)
    QZ_PROPERTY(uint8_t, Pos)
    QZ_PROPERTY(bool, IsTaked)

public:
    bool sameReward(const sCallGeneralCard& o) const { return m_ID == o.m_ID && m_Type == o.m_Type && m_Num == o.m_Num; }
};
