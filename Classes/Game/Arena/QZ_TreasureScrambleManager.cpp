#include "Game/Arena/QZ_TreasureScrambleManager.h"

#include "Common/SendRequest.h"
#include "Common/SocketRequest.h"
#include "Game/UI/QZ_Message.h"

// TODO: read 10902.
QZ_TreasureScrambleManager::QZ_TreasureScrambleManager() : QZ_ManagerSingleton("QZ_TreasureScrambleManager", {10902}) {}

void QZ_TreasureScrambleManager::cs_plunder_info() { sendEmptyRequest(10901); }

void QZ_TreasureScrambleManager::cs_plunder_fight(uint32_t roleID, uint16_t itemTypeID) {
    m_fightRoleID = roleID;
    engine::log("Send proto:%d", 10915);
    SocketClient* client = SocketClient::getInstance();
    SocketRequest* request = client->newRequest(10915);
    request->getBuffer()->WriteUINT32(roleID);
    request->getBuffer()->WriteUINT16(itemTypeID);
    client->sendRequest(request);
    QZ_Message::sharedQZ_Message()->showMessage("", 10.0f);
}

int QZ_TreasureScrambleManager::getMaterialCount(uint16_t treasure) const {
    auto it = m_compose.find(treasure);
    return it == m_compose.end() ? 0 : static_cast<int>(it->second.size());
}

bool QZ_TreasureScrambleManager::queryMaterialUnit(uint16_t treasure, int index, uint32_t& needCount,
                                                   uint16_t& itemType) const {
    auto it = m_compose.find(treasure);
    if (it == m_compose.end() || index < 0 || index >= static_cast<int>(it->second.size())) return false;
    needCount = it->second[index].needCount;
    itemType = it->second[index].itemType;
    return true;
}
