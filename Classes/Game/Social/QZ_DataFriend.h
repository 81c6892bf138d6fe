// One player of the friend, enemy or recommendation lists.
#pragma once

#include <cstdint>
#include <string>

#include "Common/QZ_Property.h"
#include "engine/Ref.h"

// A new record is all zeros with both texts empty.
class QZ_DataFriend : public engine::Ref {
public:
    ENGINE_CREATE_FUNC(QZ_DataFriend)
    bool init() { return true; }

    QZ_PROPERTY(uint32_t, RoleID)
    QZ_PROPERTY(bool, IsMale)
    QZ_PROPERTY(uint8_t, RebornNum)
    QZ_PROPERTY(uint8_t, Level)
    QZ_PROPERTY(uint8_t, Title)
    QZ_PROPERTY(uint64_t, FightPower)
    // Server time of the last logout; 0: online.
    QZ_PROPERTY(uint32_t, LogoutTime)

public:
    std::string name;
    std::string guildName;
};
