#include "Game/RedCliff/QZ_WorldWarData.h"

#include "Common/SocketClient.h"
#include "Common/SocketRequest.h"
#include "engine/Log.h"

// TODO: the fields are written in argument order until the owning subsystem pins the layout.
void QZ_WorldWarData::cs_alien_self_fight_replay(uint64_t replayId) {
    engine::log("Send proto:%d replayId=%llu", 14630, static_cast<unsigned long long>(replayId));
    SocketClient* client = SocketClient::getInstance();
    SocketRequest* r = client->newRequest(14630);
    r->getBuffer()->WriteUINT64(replayId);
    client->sendRequest(r);
}

// TODO: the fields are written in argument order until the owning subsystem pins the layout.
void QZ_WorldWarData::cs_alien_fight_replay(uint64_t replayId) {
    engine::log("Send proto:%d replayId=%llu", 14632, static_cast<unsigned long long>(replayId));
    SocketClient* client = SocketClient::getInstance();
    SocketRequest* r = client->newRequest(14632);
    r->getBuffer()->WriteUINT64(replayId);
    client->sendRequest(r);
}
