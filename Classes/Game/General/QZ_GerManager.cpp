#include "Game/General/QZ_GerManager.h"

#include "engine/Log.h"

QZ_GerManager* QZ_GerManager::s_instance = nullptr;

QZ_GerManager* QZ_GerManager::getInstance() {
    if (!s_instance) s_instance = new QZ_GerManager();
    return s_instance;
}

void QZ_GerManager::destroyInstance() { engine::safeRelease(s_instance); }

GerTemplete* QZ_GerManager::getGerTempleteByID(uint16_t id) {
    GerTemplete* row = m_templetes.get(id);
    if (!row) engine::log("ID:%d ger not exist.", id);
    return row;
}
