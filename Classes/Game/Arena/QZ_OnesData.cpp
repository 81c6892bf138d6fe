#include "Game/Arena/QZ_OnesData.h"

#include "Common/SocketClient.h"
#include "Common/SocketRequest.h"
#include "engine/Log.h"

// TODO: the fields are written in argument order until the owning subsystem pins the layout.
void QZ_OnesData::cs_cross_replay(uint64_t replayId, uint8_t kind) {
    engine::log("Send proto:%d replayId=%llu kind=%llu", 12905, static_cast<unsigned long long>(replayId), static_cast<unsigned long long>(kind));
    SocketClient* client = SocketClient::getInstance();
    SocketRequest* r = client->newRequest(12905);
    r->getBuffer()->WriteUINT64(replayId);
    r->getBuffer()->WriteUINT8(kind);
    client->sendRequest(r);
}
