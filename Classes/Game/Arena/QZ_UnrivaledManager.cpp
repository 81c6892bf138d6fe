#include "Game/Arena/QZ_UnrivaledManager.h"

#include "Common/ReplyReader.h"
#include "Common/SendRequest.h"
#include "Common/SocketClient.h"
#include "Common/SocketRequest.h"

// TODO: read 15706, 15717.
QZ_UnrivaledManager::QZ_UnrivaledManager() : QZ_ManagerSingleton("QZ_UnrivaledManager", {15706, 15704, 15717}) {}

void QZ_UnrivaledManager::cs_through_ger_list() { sendEmptyRequest(15705); }
void QZ_UnrivaledManager::cs_through_schedule() { sendEmptyRequest(15703); }
void QZ_UnrivaledManager::cs_through_draw_state() { sendEmptyRequest(15716); }

void QZ_UnrivaledManager::cs_through_ger_standup(uint64_t uid, uint8_t position) {
    engine::log("Send proto:%d", 15708);
    SocketClient* client = SocketClient::getInstance();
    SocketRequest* r = client->newRequest(15708);
    r->getBuffer()->WriteUINT64(uid);
    r->getBuffer()->WriteUINT8(position);
    client->sendRequest(r);
}

// 15704 schedule: u32 progress id, u32 availability value; a cut reply keeps what it did not reach.
void QZ_UnrivaledManager::onReply(uint16_t number, SerBuffer* buffer) {
    if (number != 15704) {
        QZ_ReplyManager::onReply(number, buffer);
        return;
    }
    ReplyReader r(buffer);
    uint32_t v = 0;
    if (r.u32(v)) m_progressId = v;
    if (r.u32(v)) m_availability = v;
}
