// The smelting and workshop data of the home.
#pragma once

#include <cstdint>
#include <map>

#include "Common/SendRequest.h"
#include "Game/Item/FactoryItem.h"
#include "engine/Ref.h"

// TODO: stand-in of the smelting data; the items subsystem fills it from 17702 ... 17712. Here the
// three workshop slots and the workshop products, set by callers, and the three requests.
class QZ_DataSmeltManager : public engine::Ref {
public:
    static constexpr int kSlots = 3;
    struct WorkshopSlot {
        uint16_t itemTypeID = 0;
        uint64_t startTime = 0;  // server seconds; 0 when idle
    };

    static QZ_DataSmeltManager* getInstance() {
        return s_instance ? s_instance : (s_instance = new QZ_DataSmeltManager());
    }
    static void destroyInstance() { engine::safeRelease(s_instance); }

    void cs_factory_smelterInfo() { sendEmptyRequest(17701); }
    void cs_factory_moneyInfo() { sendEmptyRequest(17705); }
    void cs_factory_storeInfo() { sendEmptyRequest(17711); }

    const WorkshopSlot& getWorkshopSlot(int index) const {
        static const WorkshopSlot kEmpty;
        return index >= 0 && index < kSlots ? m_slots[index] : kEmpty;
    }
    void setWorkshopSlot(int index, uint16_t itemTypeID, uint64_t startTime) {
        if (index >= 0 && index < kSlots) m_slots[index] = {itemTypeID, startTime};
    }
    FactoryItem* getFactoryItemByItemTypeID(uint16_t itemTypeID) const {
        auto it = m_items.find(itemTypeID);
        return it == m_items.end() ? nullptr : it->second;
    }
    void addFactoryItem(FactoryItem* item) {
        if (!item || m_items.count(item->getItemTypeID())) return;
        item->retain();
        m_items[item->getItemTypeID()] = item;
    }

private:
    QZ_DataSmeltManager() = default;
    ~QZ_DataSmeltManager() override {
        for (auto& i : m_items) i.second->release();
    }
    inline static QZ_DataSmeltManager* s_instance = nullptr;
    WorkshopSlot m_slots[kSlots];
    std::map<uint16_t, FactoryItem*> m_items;  // retained
};
