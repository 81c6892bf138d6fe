#include "Game/Dungeon/QZ_EventManager.h"

#include "Common/SendRequest.h"
#include "engine/Log.h"

QZ_EventManager* QZ_EventManager::s_instance = nullptr;

QZ_EventManager* QZ_EventManager::getInstence() {
    if (!s_instance) s_instance = new QZ_EventManager();
    return s_instance;
}

void QZ_EventManager::destroyInstance() {
    delete s_instance;
    s_instance = nullptr;
}

void QZ_EventManager::saveEvent() { engine::log("QZ_EventManager::saveEvent"); }

void QZ_EventManager::cs_cbpo_info() { sendEmptyRequest(13403); }
