#include "Game/RedCliff/QZ_DataRedCliff.h"

#include "Common/SocketClient.h"
#include "Common/SocketRequest.h"
#include "engine/Log.h"

// TODO: the fields are written in argument order until the owning subsystem pins the layout.
void QZ_DataRedCliff::cs_familyShip_viewReplay(uint32_t replayId, uint16_t islandId) {
    engine::log("Send proto:%d replayId=%llu islandId=%llu", 16439, static_cast<unsigned long long>(replayId), static_cast<unsigned long long>(islandId));
    SocketClient* client = SocketClient::getInstance();
    SocketRequest* r = client->newRequest(16439);
    r->getBuffer()->WriteUINT32(replayId);
    r->getBuffer()->WriteUINT16(islandId);
    client->sendRequest(r);
}
