#include "Game/Arena/QZ_DataExtreme.h"

#include "Common/SocketClient.h"
#include "Common/SocketRequest.h"
#include "engine/Log.h"

// TODO: the fields are written in argument order until the owning subsystem pins the layout.
void QZ_DataExtreme::cs_extreme_replayView(uint64_t replayId) {
    engine::log("Send proto:%d replayId=%llu", 16816, static_cast<unsigned long long>(replayId));
    SocketClient* client = SocketClient::getInstance();
    SocketRequest* r = client->newRequest(16816);
    r->getBuffer()->WriteUINT64(replayId);
    client->sendRequest(r);
}
