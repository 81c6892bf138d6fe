#include "Game/RedCliff/QZ_WorldWarData.h"

#include "Common/SendRequest.h"
#include "Common/SocketClient.h"
#include "engine/Log.h"

void QZ_WorldWarData::cs_alien_info() { sendEmptyRequest(14601); }
void QZ_WorldWarData::cs_alien_guess_info() { sendEmptyRequest(14613); }

void QZ_WorldWarData::cs_alien_view_other_dtl(uint32_t roleID) {
    engine::log("Send proto:%d", 14639);
    SocketClient* client = SocketClient::getInstance();
    SocketRequest* r = client->newRequest(14639);
    r->setProto(14639);
    r->getBuffer()->WriteUINT32(roleID);
    client->sendRequest(r);
}
