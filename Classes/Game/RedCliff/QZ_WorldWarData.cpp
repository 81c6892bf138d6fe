#include "Game/RedCliff/QZ_WorldWarData.h"

#include "Common/SendRequest.h"
#include "Common/SocketClient.h"
#include "Common/SocketRequest.h"
#include "engine/Log.h"

void QZ_WorldWarData::cs_alien_info() { sendEmptyRequest(14601); }
void QZ_WorldWarData::cs_alien_guess_info() { sendEmptyRequest(14613); }

namespace {
// TODO: the replay id is the only field until the world war pins the requests' layout.
void sendReplay(uint16_t number, uint64_t replayId) {
    engine::log("Send proto:%d replayId=%llu", number, static_cast<unsigned long long>(replayId));
    SocketClient* client = SocketClient::getInstance();
    SocketRequest* r = client->newRequest(number);
    r->getBuffer()->WriteUINT64(replayId);
    client->sendRequest(r);
}
}  // namespace

void QZ_WorldWarData::cs_alien_self_fight_replay(uint64_t replayId) { sendReplay(14630, replayId); }
void QZ_WorldWarData::cs_alien_fight_replay(uint64_t replayId) { sendReplay(14632, replayId); }

void QZ_WorldWarData::cs_alien_view_other_dtl(uint32_t roleID) {
    engine::log("Send proto:%d", 14639);
    SocketClient* client = SocketClient::getInstance();
    SocketRequest* r = client->newRequest(14639);
    r->setProto(14639);
    r->getBuffer()->WriteUINT32(roleID);
    client->sendRequest(r);
}
