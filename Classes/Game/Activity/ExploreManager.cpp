#include "Game/Activity/ExploreManager.h"

#include "Common/SendRequest.h"
#include "Common/SocketManager.h"

ExploreManager* ExploreManager::getInstance() {
    if (!s_instance) s_instance = new ExploreManager();
    return s_instance;
}

void ExploreManager::destroyInstance() { engine::safeRelease(s_instance); }

ExploreManager::ExploreManager() {
    SocketManager::getInstance()->registerResponseObject(kBuyBackInfoReply,
                                                         callfuncND_selector(ExploreManager::onServerMsgRecv), this);
}

ExploreManager::~ExploreManager() {
    if (SocketClient::isAlive()) SocketManager::getInstance()->unregisterAllResponseObjectForTarget(this);
}

void ExploreManager::cs_offlineRwd_buybackinfo() { sendEmptyRequest(15501); }

void ExploreManager::cs_offlineRwd_offlineRwd() { sendEmptyRequest(15507); }

void ExploreManager::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    static_cast<SocketResponse*>(data)->startReading(number);
    if (number == kBuyBackInfoReply) m_msgRecv = true;
}
