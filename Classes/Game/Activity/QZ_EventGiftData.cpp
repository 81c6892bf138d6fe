#include "Game/Activity/QZ_EventGiftData.h"

#include "Common/SendRequest.h"
#include "Common/SocketClient.h"
#include "Common/SocketRequest.h"
#include "engine/Log.h"

namespace {
template <class T>
T* byRoleId(const std::vector<std::unique_ptr<T>>& list, uint32_t roleId) {
    for (const auto& r : list)
        if (r->roleId == roleId) return r.get();
    return nullptr;
}
}  // namespace

// TODO: read 16502.
QZ_EventGiftData::QZ_EventGiftData() : QZ_ManagerSingleton("QZ_EventGiftData", {16502}) {}

void QZ_EventGiftData::cs_redPacket_state() { sendEmptyRequest(16501); }

void QZ_EventGiftData::cs_redPacket_send(uint32_t roleId) {
    m_lastSendRoleId = roleId;
    engine::log("Send proto:%d", 16508);
    SocketClient* client = SocketClient::getInstance();
    SocketRequest* r = client->newRequest(16508);
    r->getBuffer()->WriteUINT32(roleId);
    client->sendRequest(r);
}

p_gift_friend* QZ_EventGiftData::getFriendByRoldId(uint32_t roleId) const { return byRoleId(m_friendList, roleId); }

p_gift_sendInfo* QZ_EventGiftData::getSendInfoByRoldId(uint32_t roleId) const {
    return byRoleId(m_sendInfoList, roleId);
}

p_gift_sendInfo* QZ_EventGiftData::getGettingRecordByRoldId(uint32_t roleId) const {
    return byRoleId(m_gettingRecordList, roleId);
}
