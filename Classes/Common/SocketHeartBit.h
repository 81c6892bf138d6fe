// The heartbeat of the game connection: server clock and reconnection.
#pragma once

#include <cstdint>

#include "engine/Ref.h"

// TODO: stand-in of the heartbeat; the connection subsystem builds the timer, the messages and
// the reconnection. Here only the count and the server clock are kept, and cs_autoconnect logs.
class SocketHeartBit : public engine::Ref {
public:
    virtual int getHeartBitCount() const { return m_nHeartBitCount; }
    virtual void setHeartBitCount(int v) { m_nHeartBitCount = v; }
    uint32_t getServerTime() const { return m_serverTime; }
    void setServerTime(uint32_t t) { m_serverTime = t; }
    void cs_autoconnect();

private:
    int m_nHeartBitCount = 0;
    uint32_t m_serverTime = 0;
};
