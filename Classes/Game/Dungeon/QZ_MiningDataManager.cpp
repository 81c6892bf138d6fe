#include "Game/Dungeon/QZ_MiningDataManager.h"

#include "Common/SendRequest.h"
#include "Common/SocketRequest.h"

void QZ_MiningDataManager::cs_mine_info() { sendEmptyRequest(13701); }

// TODO: the fields are written in argument order until the owning subsystem pins the layout.
void QZ_MiningDataManager::cs_mine_replay(uint64_t replayId) {
    engine::log("Send proto:%d replayId=%llu", 13735, static_cast<unsigned long long>(replayId));
    SocketClient* client = SocketClient::getInstance();
    SocketRequest* r = client->newRequest(13735);
    r->getBuffer()->WriteUINT64(replayId);
    client->sendRequest(r);
}
