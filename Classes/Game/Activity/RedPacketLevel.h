// One level of the anniversary red packets.
#pragma once

#include <cstdint>

#include "Common/QZ_Property.h"
#include "engine/Ref.h"

class RedPacketLevel : public engine::Ref {
public:
    ENGINE_CREATE_FUNC(RedPacketLevel)
    bool init() { return true; }

    QZ_PROPERTY(uint16_t, PacketLevel)        // the key sent back to open it
    QZ_PROPERTY(uint8_t, EachTImePacketNum)
    QZ_PROPERTY(uint32_t, PacketNum)          // packets left; 0 none
    QZ_PROPERTY(uint32_t, GoldNum)            // the reward's gold; 0 without
    QZ_PROPERTY(uint32_t, TodayOpenTime)      // opens today
};
