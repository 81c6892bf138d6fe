#include "Game/Item/ItemManager.h"

#include "engine/Log.h"

ItemManager* ItemManager::s_instance = nullptr;

ItemManager* ItemManager::getInstance() {
    if (!s_instance) s_instance = new ItemManager();
    return s_instance;
}

void ItemManager::destroyInstance() { engine::safeRelease(s_instance); }

ItemTemplete* ItemManager::getItemTempleteByID(uint16_t id) {
    ItemTemplete* row = m_templetes.get(id);
    if (!row) engine::log("ID:%d item not exist.", id);
    return row;
}
