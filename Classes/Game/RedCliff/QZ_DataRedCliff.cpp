#include "Game/RedCliff/QZ_DataRedCliff.h"

#include "Common/SendRequest.h"
#include "Common/SocketClient.h"
#include "Common/SocketRequest.h"
#include "engine/Log.h"

// TODO: read 16411, 16464.
QZ_DataRedCliff::QZ_DataRedCliff() : QZ_ManagerSingleton("QZ_DataRedCliff", {16411, 16464}) {}

void QZ_DataRedCliff::cs_familyShip_fight_info() { sendEmptyRequest(16410); }
void QZ_DataRedCliff::cs_familyShip_choseUpdate() { sendEmptyRequest(16466, 16464); }
void QZ_DataRedCliff::cs_familyShip_firstWinReward() { sendEmptyRequest(16467); }
void QZ_DataRedCliff::cs_familyShip_mainInfo() { sendEmptyRequest(16417); }

// TODO: the fields are written in argument order until the owning subsystem pins the layout.
void QZ_DataRedCliff::cs_familyShip_viewReplay(uint32_t replayId, uint16_t islandId) {
    engine::log("Send proto:%d replayId=%llu islandId=%llu", 16439, static_cast<unsigned long long>(replayId), static_cast<unsigned long long>(islandId));
    SocketClient* client = SocketClient::getInstance();
    SocketRequest* r = client->newRequest(16439);
    r->getBuffer()->WriteUINT32(replayId);
    r->getBuffer()->WriteUINT16(islandId);
    client->sendRequest(r);
}
