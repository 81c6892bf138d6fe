#include "Game/Item/ItemManager.h"

#include "engine/Log.h"

ItemManager* ItemManager::s_instance = nullptr;

ItemManager* ItemManager::getInstance() {
    if (!s_instance) s_instance = new ItemManager();
    return s_instance;
}

void ItemManager::destroyInstance() {
    delete s_instance;
    s_instance = nullptr;
}

ItemManager::ItemManager() : itemDataArray(engine::Array::create()) { itemDataArray->retain(); }

ItemManager::~ItemManager() {
    itemDataArray->release();
    for (auto& entry : m_templetes) entry.second->release();
}

ItemTemplete* ItemManager::getItemTempleteByID(uint16_t id) const {
    auto it = m_templetes.find(id);
    if (it != m_templetes.end()) return it->second;
    engine::log("ID:%d item not exist.", id);
    return nullptr;
}

std::string ItemManager::getItemNameByTid(uint16_t id) const {
    auto it = m_templetes.find(id);
    return it == m_templetes.end() ? std::string() : it->second->getItemName();
}

void ItemManager::addItemTemplete(ItemTemplete* templete) {
    if (!templete) return;
    templete->retain();
    ItemTemplete*& slot = m_templetes[templete->getItemID()];
    if (slot) slot->release();
    slot = templete;
}
