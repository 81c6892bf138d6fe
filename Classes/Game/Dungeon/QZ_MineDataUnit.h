// One mine on the mining map, identified by its owner.
#pragma once

#include <string>

#include "Common/QZ_Property.h"

// A plain value: copies copy every field. An empty mine has owner and type -1.
class QZ_MineDataUnit {
public:
    QZ_MineDataUnit() {
        m_OwnerID = -1;
        m_GuardLevel = 1;
        m_MineTypeID = -1;
    }
    virtual ~QZ_MineDataUnit() = default;
    QZ_MineDataUnit(const QZ_MineDataUnit&) = default;
    QZ_MineDataUnit& operator=(const QZ_MineDataUnit&) = default;

    QZ_PROPERTY(int, OwnerID)
    QZ_PROPERTY(std::string, OwnerName)
    QZ_PROPERTY(std::string, GuardName)
    QZ_PROPERTY(int, GuardLevel)
    QZ_PROPERTY(int, GuardPower)
    QZ_PROPERTY(int, MineTypeID)
    QZ_PROPERTY(int, AttackedTimesLimit)
    // Attacks the mine can still take (limit minus the server's count; negative when over).
    QZ_PROPERTY(int, AttackedTimes)
    QZ_PROPERTY(int, RobGainCoin)
    QZ_PROPERTY(int, MineLifeTime)
    // When its digging ends, in server time.
    QZ_PROPERTY(int, MineFinishTime)
};
