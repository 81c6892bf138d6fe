#include "Game/Login/QZ_SceneLoading.h"

#include "Common/SocketClient.h"

bool QZ_SceneLoading::init() {
    if (!Layer::init()) return false;
    m_reconnection = SocketClient::isAlive() && SocketClient::getInstance()->getCanAutoConnect() == 2;
    return true;
}
