// The game's one TCP connection to its game server.
#pragma once

#include <cstdint>

#include "Common/SocketHeartBit.h"
#include "engine/Ref.h"

// TODO: stand-in of the socket client; the connection subsystem builds the threads, framing
// and registrations. Here only the auto-connect state, the heartbeat and its clock are kept.
class SocketClient : public engine::Ref {
public:
    static SocketClient* getInstance();
    static void destroyInstance();
    static bool isAlive() { return s_instance != nullptr; }

    void canAutoConnect(int state) { m_autoConnect = state; }
    int getCanAutoConnect() const { return m_autoConnect; }
    uint32_t getServerTime() const { return m_heartBit->getServerTime(); }
    SocketHeartBit* getHeartBit() const { return m_heartBit; }

private:
    SocketClient();
    ~SocketClient() override;
    static SocketClient* s_instance;
    int m_autoConnect = 0;
    SocketHeartBit* m_heartBit;
};
