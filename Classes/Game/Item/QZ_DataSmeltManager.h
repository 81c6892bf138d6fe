// The smelter, the workshop and their shared materials: server state, "xml/smelt.xml" and the
// 177xx requests and replies.
#pragma once

#include <cstdint>
#include <vector>

#include "Common/QZ_ReplyManager.h"
#include "Game/Item/FactoryItem.h"
#include "Game/Item/FactoryLevelInfo.h"
#include "Game/Item/FactoryMoney.h"
#include "Game/Item/SmeltItem.h"
#include "Game/Item/SmeltLevelInfo.h"
#include "Game/Item/SmelterInfo.h"
#include "Game/Item/StoreInfo.h"
#include "engine/Array.h"

class ReplyReader;

// Mirrors the server's deductions so the screens show new stocks without asking again; the
// screens register for the same replies after it and redraw from it. Shows the failure texts.
class QZ_DataSmeltManager : public QZ_ManagerSingleton<QZ_DataSmeltManager> {
public:
    static constexpr int kSlots = StoreInfo::kSlots;
    using WorkshopSlot = StoreSlot;

    static QZ_DataSmeltManager* getInstance() { return instance(); }
    static void destroyInstance() { drop(); }
    static const std::vector<uint16_t>& registeredNumbers();

    // Requests (all but 17707 and 17711 show the wait mask first).
    void cs_factory_smelterInfo();
    void cs_factory_moneyInfo();
    void cs_factory_smelterupLvl();
    // u16 number of pairs, then per pair u64 uid, u64 number; the vector holds uid, number, ...
    void cs_factory_smelt_batch(const std::vector<uint64_t>& pairs);
    void cs_factory_storeInfo();
    void cs_factory_storeUp();
    void cs_factory_storeUpCancle();
    void cs_factory_smelterUpCancle();
    void cs_factory_smelterUpAccelerate();
    void cs_factory_storeUpAccelerate();
    // u16 1, u16 item type id, u16 position, u16 1; shows the type in the position at once.
    void cs_factory_storeMake(uint16_t pos, uint16_t itemTypeID);
    // u16 item type id, u16 position.
    void cs_factory_storeMakeCancle(uint16_t pos, uint16_t itemTypeID);
    // u16 1, u16 item type id, u16 position; one draw per finished production: nothing is sent
    // again for the same type and start until a 17712 arrives or the position changes.
    void cs_factory_storeDraw(uint16_t pos, uint16_t itemTypeID);

    // Table queries (the first matching row).
    SmeltItem* getSmeltItemByItemTypeID(uint16_t id) const;
    FactoryItem* getFactoryItemByItemTypeID(uint16_t id) const;
    SmeltLevelInfo* getSmeltLevelInfoByLevel(uint16_t level) const;
    FactoryLevelInfo* getFactoryLevelInfoByLevel(uint16_t level) const;
    uint16_t getCurLevelMaxEnery() const;
    uint32_t getUpgradeSmeltTimeByLevel(uint16_t level) const;
    bool getSmeltItemByLevel(uint16_t level, engine::Array* out) const;
    bool getFactoryItemByEquLevel(uint16_t level, engine::Array* out) const;
    // Recipes up to the level, last table row first.
    bool getFactoryItemByLevel(uint16_t level, engine::Array* out) const;
    // Owned unworn smeltable items by table row, then a number-0 placeholder per type not owned.
    bool getItemDataByLevel(uint16_t level, engine::Array* out) const;
    engine::Array* getSmeltLevels() const { return m_smelt_levels; }
    engine::Array* getFactoryLevels() const { return m_factory_levels; }

    // Seconds left of a run of rowTime seconds begun at start (signed, server clock).
    static int32_t timeLeft(uint32_t rowTime, uint64_t start);

    FactoryMoney& getMoney() { return m_money; }
    SmelterInfo& getSmelter() { return m_smelter; }
    StoreInfo& getStore() { return m_store; }
    // Workshop position index 0 to 2 (positions 1 to 3).
    const StoreSlot& getWorkshopSlot(int index) const;
    void setWorkshopSlot(int index, uint16_t itemTypeID, uint64_t startTime);
    uint16_t getLastPos() const { return m_last_pos; }
    // Appends a recipe row (tests and tools without a table file).
    void addFactoryItem(FactoryItem* item);

protected:
    void onReply(uint16_t number, SerBuffer* buffer) override;

private:
    friend class QZ_ManagerSingleton<QZ_DataSmeltManager>;
    QZ_DataSmeltManager();
    ~QZ_DataSmeltManager() override;

    void readTable();
    void send(uint16_t number, bool wait, const std::vector<uint16_t>& fields = {});
    class SocketRequest* newRequest(uint16_t number, bool wait);
    StoreSlot* slotAt(uint16_t pos);
    void pay(uint32_t mineral, uint32_t wood, uint32_t adhesive);
    void addMaterials(ReplyReader& r);
    void sc_factory_smelt(ReplyReader& r);
    void sc_factory_storeMake(ReplyReader& r);
    void sc_factory_accelerate(ReplyReader& r, uint64_t& start, uint8_t& level);

    FactoryMoney m_money;
    SmelterInfo m_smelter;
    StoreInfo m_store;
    engine::Array* m_smelt_items;
    engine::Array* m_factory_items;
    engine::Array* m_smelt_levels;
    engine::Array* m_factory_levels;
    uint16_t m_last_pos = 0;
    StoreSlot m_drawn[kSlots];  // the production each position's last draw was sent for
};
