#include "Common/SocketClient.h"

#include "engine/Log.h"

SocketClient* SocketClient::s_instance = nullptr;

SocketClient* SocketClient::getInstance() {
    if (!s_instance) s_instance = new SocketClient();
    return s_instance;
}

void SocketClient::destroyInstance() {
    engine::log("destroy socketclient");
    engine::safeRelease(s_instance);
}

SocketClient::SocketClient() : m_heartBit(new SocketHeartBit()) {}

SocketClient::~SocketClient() { m_heartBit->release(); }
