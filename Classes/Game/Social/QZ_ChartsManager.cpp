#include "Game/Social/QZ_ChartsManager.h"

#include "Common/SendRequest.h"

// TODO: read 15110.
QZ_ChartsManager::QZ_ChartsManager() : QZ_ManagerSingleton("QZ_ChartsManager", {15110}) {}

void QZ_ChartsManager::cs_ranking_open(bool open) {
    m_open = open;
    sendEmptyRequest(15110, 15110);
}
