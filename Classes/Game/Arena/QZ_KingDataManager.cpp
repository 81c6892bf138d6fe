#include "Game/Arena/QZ_KingDataManager.h"

#include "Common/SocketClient.h"
#include "Common/SocketRequest.h"
#include "engine/Log.h"

// TODO: the fields are written in argument order until the owning subsystem pins the layout.
void QZ_KingDataManager::cs_king_replay(uint64_t replayId) {
    engine::log("Send proto:%d replayId=%llu", 12140, static_cast<unsigned long long>(replayId));
    SocketClient* client = SocketClient::getInstance();
    SocketRequest* r = client->newRequest(12140);
    r->getBuffer()->WriteUINT64(replayId);
    client->sendRequest(r);
}
