#include "Game/Guild/QZ_GuildDataManager.h"

#include "Common/SendRequest.h"

// TODO: read 13218, 13231, 13228, 13251, 13249, 13233, 13253, 16402.
QZ_GuildDataManager::QZ_GuildDataManager()
    : QZ_ManagerSingleton("QZ_GuildDataManager", {13218, 13231, 13228, 13251, 13249, 13233, 13253, 16402}),
      m_joinRequests(engine::Array::create()),
      m_energy(engine::Array::create()) {
    m_joinRequests->retain();
    m_energy->retain();
}

QZ_GuildDataManager::~QZ_GuildDataManager() {
    m_joinRequests->release();
    m_energy->release();
}

void QZ_GuildDataManager::cs_family_get_info() { sendEmptyRequest(13217); }
void QZ_GuildDataManager::cs_family_get_log_list() { sendEmptyRequest(13230); }
void QZ_GuildDataManager::cs_family_request_list() { sendEmptyRequest(13227); }
void QZ_GuildDataManager::cs_family_get_member_power() { sendEmptyRequest(13250); }
void QZ_GuildDataManager::cs_family_get_role_send_energy_list() { sendEmptyRequest(13248); }
void QZ_GuildDataManager::cs_family_get_contribute_info() { sendEmptyRequest(13232); }
void QZ_GuildDataManager::cs_family_get_send_role_energy_list() { sendEmptyRequest(13252); }
void QZ_GuildDataManager::cs_familyShip_QzInfo() { sendEmptyRequest(16401); }

void QZ_GuildDataManager::cs_family_get_list(uint16_t start, uint16_t count) {
    engine::log("Send proto:%d", 13205);
    SocketClient* client = SocketClient::getInstance();
    SocketRequest* r = client->newRequest(13205);
    r->getBuffer()->WriteUINT16(start);
    r->getBuffer()->WriteUINT16(count);
    client->sendRequest(r);
}
