// One entry of the PvP ladder.
#pragma once

#include <cstdint>
#include <string>

#include "Common/QZ_Property.h"
#include "engine/Ref.h"

// A player on the ladder as the list reply gives him (or the player's own entry). A new entry has
// every number 0, can fight false and both texts empty.
class QZ_DataPVPRank : public engine::Ref {
public:
    ENGINE_CREATE_FUNC(QZ_DataPVPRank)
    bool init() { return true; }

    QZ_PROPERTY(uint32_t, RoleID)
    // Non-zero: male.
    QZ_PROPERTY(uint8_t, IsMale)
    QZ_PROPERTY(uint8_t, RebornNum)
    QZ_PROPERTY(uint8_t, RoleLevel)
    // A title id of the title table.
    QZ_PROPERTY(uint8_t, RoleTitle)
    QZ_PROPERTY(uint64_t, RoleFightPower)
    QZ_PROPERTY(uint16_t, RoleRank)
    // The player may challenge this entry.
    QZ_PROPERTY(bool, CanFight)

public:
    std::string name;
    std::string guildName;
};
