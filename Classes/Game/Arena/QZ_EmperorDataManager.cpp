#include "Game/Arena/QZ_EmperorDataManager.h"

#include "Common/SendRequest.h"
#include "Common/SocketClient.h"
#include "Common/SocketRequest.h"
#include "engine/Log.h"

// TODO: read 12802.
QZ_EmperorDataManager::QZ_EmperorDataManager() : QZ_ManagerSingleton("QZ_EmperorDataManager", {12802}) {}

void QZ_EmperorDataManager::cs_emperor_get_open_time() { sendEmptyRequest(12801); }

void QZ_EmperorDataManager::cs_emperor_enter() { sendEmptyRequest(12803); }

// TODO: the fields are written in argument order until the owning subsystem pins the layout.
void QZ_EmperorDataManager::cs_emperor_get_replay(uint64_t replayId) {
    engine::log("Send proto:%d replayId=%llu", 12817, static_cast<unsigned long long>(replayId));
    SocketClient* client = SocketClient::getInstance();
    SocketRequest* r = client->newRequest(12817);
    r->getBuffer()->WriteUINT64(replayId);
    client->sendRequest(r);
}
