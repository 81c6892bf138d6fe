// One assistant position (line-up positions 7, 8, 9): its price, state, skill, general and item.
#pragma once

#include <cstdint>

#include "Common/QZ_Property.h"

// A plain record: Lock is the position's state as the server sends it (0: still to be opened);
// ItemUID names the item whose rank decides how many destinies the assistant unlocks.
class GerAssisPosData {
    QZ_PROPERTY(int32_t, Reputation)
    QZ_PROPERTY(uint8_t, LockLevel)
    QZ_PROPERTY(uint8_t, Lock)
    QZ_PROPERTY(uint16_t, SkillID)
    QZ_PROPERTY(uint8_t, SkillLock)
    QZ_PROPERTY(uint64_t, GerID)
    QZ_PROPERTY(uint64_t, ItemUID)

public:
    static constexpr uint8_t kClosedLevel = 200;

    GerAssisPosData() { m_LockLevel = kClosedLevel; }
    virtual ~GerAssisPosData() = default;
};
