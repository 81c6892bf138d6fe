#include "Game/Guild/QZ_UnionWarDataManager.h"

#include "Common/SocketClient.h"
#include "Common/SocketRequest.h"
#include "engine/Log.h"

// TODO: the fields are written in argument order until the owning subsystem pins the layout.
void QZ_UnionWarDataManager::cs_family_fight_replay(uint64_t replayId) {
    engine::log("Send proto:%d replayId=%llu", 13519, static_cast<unsigned long long>(replayId));
    SocketClient* client = SocketClient::getInstance();
    SocketRequest* r = client->newRequest(13519);
    r->getBuffer()->WriteUINT64(replayId);
    client->sendRequest(r);
}
