// One fighter of the world war: an opponent, one of the first five, or a row of a rank list.
#pragma once

#include <cstdint>
#include <string>

#include "Common/QZ_Property.h"
#include "engine/Ref.h"

// A new record is all zero with an empty name. Head is read by no message.
class QZ_FighterInfo : public engine::Ref {
public:
    static QZ_FighterInfo* create() { return engine::autoreleased(new QZ_FighterInfo()); }

    std::string name;

    QZ_PROPERTY(uint32_t, RoleID)
    QZ_PROPERTY(uint64_t, FightPower)
    QZ_PROPERTY(bool, IsMale)
    QZ_PROPERTY(uint8_t, Title)
    QZ_PROPERTY(uint32_t, Head)
    QZ_PROPERTY(uint16_t, Level)
    QZ_PROPERTY(uint32_t, Rank)
    QZ_PROPERTY(uint16_t, ServerID)
    // 0 to 100: the fill of the card's bar.
    QZ_PROPERTY(uint8_t, HPPercent)
    // Server time from which this fighter may be attacked again.
    QZ_PROPERTY(uint32_t, CanBeAtkTime)
    QZ_PROPERTY(uint16_t, ComboTime)
    QZ_PROPERTY(uint16_t, KillTime)
    QZ_PROPERTY(bool, IsStill)
};
