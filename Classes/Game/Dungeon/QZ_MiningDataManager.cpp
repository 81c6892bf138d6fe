#include "Game/Dungeon/QZ_MiningDataManager.h"

#include "Common/SendRequest.h"

void QZ_MiningDataManager::cs_mine_info() { sendEmptyRequest(13701); }

void QZ_MiningDataManager::cs_mine_partner_invite_list() { sendEmptyRequest(13720); }

void QZ_MiningDataManager::cs_mine_unread_hist_num() {
    engine::log("Send proto:%d", 13740);
    SocketClient* client = SocketClient::getInstance();
    SocketRequest* r = client->newRequest(13740);
    r->getBuffer()->WriteUINT64(0);
    client->sendRequest(r);
}
