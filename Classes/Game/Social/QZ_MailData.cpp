#include "Game/Social/QZ_MailData.h"

#include "Common/SocketClient.h"
#include "Common/SocketRequest.h"
#include "engine/Log.h"

// TODO: the fields are written in argument order until the owning subsystem pins the layout.
void QZ_MailData::cs_hist_replay(uint8_t table, uint64_t replayId) {
    engine::log("Send proto:%d table=%llu replayId=%llu", 11520, static_cast<unsigned long long>(table), static_cast<unsigned long long>(replayId));
    SocketClient* client = SocketClient::getInstance();
    SocketRequest* r = client->newRequest(11520);
    r->getBuffer()->WriteUINT8(table);
    r->getBuffer()->WriteUINT64(replayId);
    client->sendRequest(r);
}
