#include "Game/Social/QZ_MailData.h"

#include "Common/SendRequest.h"
#include "Common/SocketClient.h"
#include "Common/SocketRequest.h"
#include "engine/Log.h"

// TODO: read 11421.
QZ_MailData::QZ_MailData() : QZ_ManagerSingleton("QZ_MailData", {11421}) {}

void QZ_MailData::cs_mail_unread_num() { sendEmptyRequest(11420); }

void QZ_MailData::cs_hist_get_list(uint8_t table) {
    engine::log("Send proto:%d", 11501);
    SocketClient* client = SocketClient::getInstance();
    SocketRequest* r = client->newRequest(11501);
    r->getBuffer()->WriteUINT8(table);
    r->getBuffer()->WriteUINT64(0);
    client->sendRequest(r);
}

int QZ_MailData::queryMailUnRead(uint8_t table) const {
    auto it = m_unread.find(table);
    return it == m_unread.end() ? 0 : it->second;
}

// TODO: the fields are written in argument order until the owning subsystem pins the layout.
void QZ_MailData::cs_hist_replay(uint8_t table, uint64_t replayId) {
    engine::log("Send proto:%d table=%llu replayId=%llu", 11520, static_cast<unsigned long long>(table), static_cast<unsigned long long>(replayId));
    SocketClient* client = SocketClient::getInstance();
    SocketRequest* r = client->newRequest(11520);
    r->getBuffer()->WriteUINT8(table);
    r->getBuffer()->WriteUINT64(replayId);
    client->sendRequest(r);
}
