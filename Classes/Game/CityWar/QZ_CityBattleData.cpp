#include "Game/CityWar/QZ_CityBattleData.h"

#include "Common/SocketClient.h"
#include "Common/SocketRequest.h"
#include "Game/CityWar/CB_Replay.h"
#include "engine/Log.h"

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
