// The smelting, its store and the home's workshop data.
#pragma once

#include <cstdint>
#include <map>

#include "Common/QZ_ReplyManager.h"
#include "Game/Item/FactoryItem.h"

// TODO: stand-in; its own subsystem reads the replies (17702 ... 17712) and adds the rest. Here:
// the registrations of its first replies, the requests, and the three workshop slots and the
// workshop products, set by callers.
class QZ_DataSmeltManager : public QZ_ManagerSingleton<QZ_DataSmeltManager> {
public:
    static constexpr int kSlots = 3;
    struct WorkshopSlot {
        uint16_t itemTypeID = 0;
        uint64_t startTime = 0;  // server seconds; 0 when idle
    };

    static QZ_DataSmeltManager* getInstance() { return instance(); }
    static void destroyInstance() { drop(); }

    // Request 17701, no fields (reply 17702).
    void cs_factory_smelterInfo();
    // Request 17705, no fields.
    void cs_factory_moneyInfo();
    // Request 17711, no fields (reply 17712).
    void cs_factory_storeInfo();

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
    void addFactoryItem(FactoryItem* item);

private:
    friend class QZ_ManagerSingleton<QZ_DataSmeltManager>;
    QZ_DataSmeltManager();
    ~QZ_DataSmeltManager() override;
    WorkshopSlot m_slots[kSlots];
    std::map<uint16_t, FactoryItem*> m_items;  // retained
};
