#include "Game/Dungeon/QZ_MiningDataManager.h"

#include "Common/SendRequest.h"
#include "Common/SocketClient.h"
#include "Common/SocketRequest.h"
#include "engine/Log.h"

// TODO: read 13702, 13704, 13721.
QZ_MiningDataManager::QZ_MiningDataManager() : QZ_ManagerSingleton("QZ_MiningDataManager", {13702, 13704, 13721}) {}

void QZ_MiningDataManager::cs_mine_info() { sendEmptyRequest(13701); }
void QZ_MiningDataManager::cs_mine_explore() { sendEmptyRequest(13703); }
void QZ_MiningDataManager::cs_mine_partner_invite_list() { sendEmptyRequest(13720); }

void QZ_MiningDataManager::cs_mine_unread_hist_num() {
    engine::log("Send proto:%d", 13740);
    SocketClient* client = SocketClient::getInstance();
    SocketRequest* r = client->newRequest(13740);
    r->getBuffer()->WriteUINT64(0);
    client->sendRequest(r);
}

// TODO: the fields are written in argument order until the owning subsystem pins the layout.
void QZ_MiningDataManager::cs_mine_replay(uint64_t replayId) {
    engine::log("Send proto:%d replayId=%llu", 13735, static_cast<unsigned long long>(replayId));
    SocketClient* client = SocketClient::getInstance();
    SocketRequest* r = client->newRequest(13735);
    r->getBuffer()->WriteUINT64(replayId);
    client->sendRequest(r);
}
