#include "Game/Arena/QZ_ArenaManager.h"

#include "Common/SocketClient.h"
#include "Common/SocketRequest.h"
#include "engine/Log.h"

// TODO: the fields are written in argument order until the owning subsystem pins the layout.
void QZ_ArenaManager::cs_arena_view_replay(uint64_t replayId) {
    engine::log("Send proto:%d replayId=%llu", 20114, static_cast<unsigned long long>(replayId));
    SocketClient* client = SocketClient::getInstance();
    SocketRequest* r = client->newRequest(20114);
    r->getBuffer()->WriteUINT64(replayId);
    client->sendRequest(r);
}
