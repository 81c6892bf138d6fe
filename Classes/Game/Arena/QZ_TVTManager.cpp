#include "Game/Arena/QZ_TVTManager.h"

#include "Common/SocketClient.h"
#include "Common/SocketRequest.h"
#include "engine/Log.h"

// TODO: the replay id is the only field until the mode pins the request's layout.
void QZ_TVTManager::cs_view_replay(uint64_t replayId) {
    engine::log("Send proto:%d replayId=%llu", 15817, static_cast<unsigned long long>(replayId));
    SocketClient* client = SocketClient::getInstance();
    SocketRequest* r = client->newRequest(15817);
    r->getBuffer()->WriteUINT64(replayId);
    client->sendRequest(r);
}
