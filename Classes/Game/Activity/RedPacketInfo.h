// The anniversary red-packet activity: its state, end, daily opens and levels.
#pragma once

#include <cstdint>
#include <string>

#include "Common/QZ_Property.h"
#include "engine/Array.h"

class RedPacketInfo : public engine::Ref {
public:
    ENGINE_CREATE_FUNC(RedPacketInfo)
    RedPacketInfo() : m_levels(engine::Array::create()) { m_levels->retain(); }
    ~RedPacketInfo() override { m_levels->release(); }
    bool init() { return true; }

    QZ_PROPERTY(uint8_t, packetState)       // 1 open
    QZ_PROPERTY(uint32_t, packetEndTime)    // server seconds
    QZ_PROPERTY(uint16_t, PacketMaxOpenTime)  // opens a level allows a day
    QZ_PROPERTY(std::string, Name)
    QZ_PROPERTY(std::string, IconName)

public:
    // RedPacketLevel records, in the reply's order.
    engine::Array* getLevels() const { return m_levels; }

private:
    engine::Array* m_levels;
};
