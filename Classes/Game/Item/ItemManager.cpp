#include "Game/Item/ItemManager.h"

#include "Common/SerBuffer.h"
#include "engine/Log.h"

namespace {
ItemManager* g_items = nullptr;
}

ItemManager* ItemManager::getInstance() {
    if (!g_items) g_items = new ItemManager();
    return g_items;
}

void ItemManager::destroyInstance() { engine::safeRelease(g_items); }

ItemManager::ItemManager() : itemDataArray(engine::Array::create()) {
    itemDataArray->retain();
    createMainScreenLists();
}

ItemManager::~ItemManager() {
    releaseMainScreenLists();
    itemDataArray->release();
    for (auto& t : m_templates) t.second->release();
}

ItemTemplete* ItemManager::getItemTempleteByID(uint16_t id) const {
    auto it = m_templates.find(id);
    if (it != m_templates.end()) return it->second;
    engine::log("ID:%d item not exist.", id);
    return nullptr;
}

void ItemManager::addItemTemplete(ItemTemplete* templete) {
    if (!templete || m_templates.count(templete->getItemID())) return;
    templete->retain();
    m_templates[templete->getItemID()] = templete;
}

ItemData* ItemManager::getItemDataByUID(uint64_t uid) const {
    for (engine::Ref* r : *itemDataArray) {
        auto* item = static_cast<ItemData*>(r);
        if (item->getItemUID() == uid) return item;
    }
    engine::log("UID:%lld item instance not exist.", static_cast<long long>(uid));
    return nullptr;
}

std::string ItemManager::getItemNameByTid(uint32_t tid) const {
    auto it = m_templates.find(static_cast<uint16_t>(tid));
    return it == m_templates.end() ? std::string() : it->second->name;
}

uint32_t ItemManager::getItemEntityCount(uint32_t tid) const {
    uint32_t n = 0;
    for (engine::Ref* r : *itemDataArray) {
        auto* item = static_cast<ItemData*>(r);
        if (item->getItemID() == tid) n += item->getItemNumber();
    }
    return n;
}

uint32_t ItemManager::getItemEntityCountWithEquip(uint32_t tid) const {
    uint32_t n = 0;
    for (engine::Ref* r : *itemDataArray) {
        auto* item = static_cast<ItemData*>(r);
        if (item->getItemID() == tid) n += item->getItemNumber() ? item->getItemNumber() : 1;
    }
    return n;
}

void ItemManager::removeItemByTypeID(uint16_t tid, uint32_t count) {
    for (unsigned i = 0; i < itemDataArray->count(); ++i) {
        auto* item = static_cast<ItemData*>(itemDataArray->objectAtIndex(i));
        if (item->getItemID() != tid) continue;
        if (count < item->getItemNumber())
            item->setItemNumber(static_cast<uint16_t>(item->getItemNumber() - count));
        else
            itemDataArray->removeObjectAtIndex(i);
        return;
    }
}

RewardTempleteValue* ItemManager::read_p_reward_view(SerBuffer* buffer) {
    if (!buffer) return nullptr;
    uint8_t kind = 0;
    buffer->ReadUINT8(kind);
    uint32_t value = 0;
    RewardTempleteValue* view = nullptr;
    if (kind >= 1 && kind <= 5) {
        buffer->ReadUINT32(value);
        view = (new RewardTempleteValue())->setType(1)->setValueID(static_cast<uint16_t>(21099 + kind))->setNumber(value);
    } else if (kind == 6 || kind == 7) {
        buffer->ReadUINT32(value);
        view = (new RewardTempleteValue())
                   ->setType(kind == 6 ? 1 : 2)
                   ->setValueID(static_cast<uint16_t>(value >> 16))
                   ->setNumber(value & 0xFFFF);
    } else {
        engine::log("unkown reward type:%d", kind);
        return nullptr;
    }
    view->autorelease();
    return view;
}
