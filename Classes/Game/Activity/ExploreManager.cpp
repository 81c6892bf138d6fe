#include "Game/Activity/ExploreManager.h"

#include "Common/SendRequest.h"

ExploreManager::ExploreManager() : QZ_ManagerSingleton("ExploreManager", {kBuyBackInfoReply}) {}

void ExploreManager::cs_offlineRwd_buybackinfo() { sendEmptyRequest(15501); }

void ExploreManager::cs_offlineRwd_offlineRwd() { sendEmptyRequest(15507); }

// TODO: read 15502's fields; its arrival is what the main layer's explore button waits for.
void ExploreManager::onReply(uint16_t number, SerBuffer* buffer) {
    if (number == kBuyBackInfoReply) m_msgRecv = true;
    QZ_ManagerSingleton::onReply(number, buffer);
}
