#include "Game/Guild/QZ_GuildPillageData.h"

#include "Common/SocketClient.h"
#include "Common/SocketRequest.h"

QZ_GuildPillageData* QZ_GuildPillageData::s_instance = nullptr;

QZ_GuildPillageData* QZ_GuildPillageData::getInstance() {
    if (!s_instance) s_instance = new QZ_GuildPillageData();
    return s_instance;
}

void QZ_GuildPillageData::destroyInstance() {
    delete s_instance;
    s_instance = nullptr;
}

void QZ_GuildPillageData::cs_familyGarrison_boss_info() {
    SocketClient* client = SocketClient::getInstance();
    client->sendRequest(client->newRequest(16119));
}
