#include "Game/Dungeon/QZ_EventManager.h"

#include "Common/SendRequest.h"
#include "engine/Log.h"

// TODO: read 11361, 11251, 12451, 13404.
QZ_EventManager::QZ_EventManager() : QZ_ManagerSingleton("QZ_EventManager", {11361, 11251, 12451, 13404}) {}

void QZ_EventManager::saveEvent() { engine::log("QZ_EventManager::saveEvent"); }

void QZ_EventManager::cs_cbpo_info() { sendEmptyRequest(13403); }
void QZ_EventManager::cs_hron_open_time() { sendEmptyRequest(11360); }
void QZ_EventManager::cs_hula_open_time() { sendEmptyRequest(11250); }
void QZ_EventManager::cs_nanm_open_time() { sendEmptyRequest(12450); }
