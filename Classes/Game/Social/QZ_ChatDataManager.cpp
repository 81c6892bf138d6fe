#include "Game/Social/QZ_ChatDataManager.h"

#include "Common/SendRequest.h"

// TODO: read 12607.
QZ_ChatDataManager::QZ_ChatDataManager()
    : QZ_ManagerSingleton("QZ_ChatDataManager", {12607}), m_guildLines(engine::Array::create()) {
    m_guildLines->retain();
}

QZ_ChatDataManager::~QZ_ChatDataManager() { m_guildLines->release(); }

void QZ_ChatDataManager::cs_get_gag_list() { sendEmptyRequest(12606); }
