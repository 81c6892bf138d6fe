#include "Common/SocketHeartBit.h"

#include "engine/Log.h"

void SocketHeartBit::cs_autoconnect() {
    engine::log("SocketHeartBit::cs_autoconnect: m_nHeartBitCount=%d", m_nHeartBitCount);
    m_nHeartBitCount = 30;
}
