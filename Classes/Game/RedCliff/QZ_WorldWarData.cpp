#include "Game/RedCliff/QZ_WorldWarData.h"

#include "Common/SendRequest.h"
#include "Common/SocketClient.h"
#include "Common/SocketRequest.h"
#include "engine/Log.h"

// TODO: read 14602, 14614.
QZ_WorldWarData::QZ_WorldWarData() : QZ_ManagerSingleton("QZ_WorldWarData", {14602, 14614}) {}

void QZ_WorldWarData::cs_alien_info() { sendEmptyRequest(14601); }
void QZ_WorldWarData::cs_alien_guess_info() { sendEmptyRequest(14613); }

namespace {
// TODO: the fields are written in argument order until the world war pins the requests' layout.
void sendTwoBytes(uint16_t number, uint8_t first, uint8_t second) {
    engine::log("Send proto:%d", number);
    SocketClient* client = SocketClient::getInstance();
    SocketRequest* r = client->newRequest(number);
    r->getBuffer()->WriteUINT8(first);
    r->getBuffer()->WriteUINT8(second);
    client->sendRequest(r);
}

// TODO: the replay id is the only field until the world war pins the requests' layout.
void sendReplay(uint16_t number, uint64_t replayId) {
    engine::log("Send proto:%d replayId=%llu", number, static_cast<unsigned long long>(replayId));
    SocketClient* client = SocketClient::getInstance();
    SocketRequest* r = client->newRequest(number);
    r->getBuffer()->WriteUINT64(replayId);
    client->sendRequest(r);
}
}  // namespace

void QZ_WorldWarData::cs_alien_kill_num_rank(uint8_t page, uint8_t count) { sendTwoBytes(14607, page, count); }
void QZ_WorldWarData::cs_alien_self_record(uint8_t page, uint8_t count) { sendTwoBytes(14623, page, count); }
void QZ_WorldWarData::cs_alien_record(uint8_t page, uint8_t count) { sendTwoBytes(14625, page, count); }

void QZ_WorldWarData::cs_alien_first_five(uint16_t groupID) {
    engine::log("Send proto:%d", 14604);
    SocketClient* client = SocketClient::getInstance();
    SocketRequest* r = client->newRequest(14604);
    r->getBuffer()->WriteUINT16(groupID);
    client->sendRequest(r);
}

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
