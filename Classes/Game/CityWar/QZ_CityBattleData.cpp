#include "Game/CityWar/QZ_CityBattleData.h"

#include "Common/SendRequest.h"
#include "Common/SocketClient.h"
#include "Common/SocketRequest.h"
#include "Game/CityWar/CB_Replay.h"
#include "engine/Log.h"

// TODO: read 15206.
QZ_CityBattleData::QZ_CityBattleData() : QZ_ManagerSingleton("QZ_CityBattleData", {15206}) {}

void QZ_CityBattleData::cs_family_city_info() { sendEmptyRequest(15205); }

// TODO: only the replay id is written until the city battle pins the record's fields.
void QZ_CityBattleData::cs_family_city_fight_replay(CB_Replay* replay) {
    if (!replay) {
        engine::log("QZ_CityBattleData::cs_family_city_fight_replay: no replay record");
        return;
    }
    engine::log("Send proto:%d", 15231);
    SocketClient* client = SocketClient::getInstance();
    SocketRequest* r = client->newRequest(15231);
    r->getBuffer()->WriteUINT64(replay->getReplayID());
    client->sendRequest(r);
}
