#include "Game/Arena/QZ_TVTManager.h"

#include "Common/SendRequest.h"
#include "Common/SocketClient.h"
#include "Common/SocketRequest.h"
#include "Game/UI/QZ_Message.h"

// TODO: read 15820.
QZ_TVTManager::QZ_TVTManager() : QZ_ManagerSingleton("QZ_TVTManager", {15820}) {}

void QZ_TVTManager::cs_teampvp_is_open(bool wait) {
    if (wait) QZ_Message::sharedQZ_Message()->showMessage(" ", 20.0f);
    sendEmptyRequest(15819);
}

void QZ_TVTManager::gotoTvtView() {
    m_gotoView = true;
    cs_teampvp_is_open(true);
}

// TODO: the replay id is the only field until the mode pins the request's layout.
void QZ_TVTManager::cs_view_replay(uint64_t replayId) {
    engine::log("Send proto:%d replayId=%llu", 15817, static_cast<unsigned long long>(replayId));
    SocketClient* client = SocketClient::getInstance();
    SocketRequest* r = client->newRequest(15817);
    r->getBuffer()->WriteUINT64(replayId);
    client->sendRequest(r);
}
