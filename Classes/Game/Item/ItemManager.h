// The item store: templates, the player's bag and the reward-view reader.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Game/Item/DailyRewardValue.h"
#include "Game/Item/IndexIconInfo.h"
#include "Game/Item/ItemData.h"
#include "Game/Item/ItemForgeTemplete.h"
#include "Game/Item/ItemTemplete.h"
#include "Game/Item/RewardTemplete.h"
#include "Game/Item/RewardTempleteValue.h"
#include "engine/Array.h"
#include "Common/QZ_DataManager.h"
#include "engine/Ref.h"

class SerBuffer;

// TODO: stand-in of the item store; the items subsystem replaces it with the tables, the bag
// messages, the per-kind lists and the sorts. Here: a template map and the bag list that callers
// fill, the counts over it, the removal by type and the reward-view reader.
class ItemManager : public QZ_DataManager {
public:
    static constexpr unsigned kBagFull = 800;

    static ItemManager* getInstance();
    static void destroyInstance();

    // Every owned item (ItemData), equipped or not.
    engine::Array* getItemDataArray() const { return itemDataArray; }
    // The bag under the name other screens read directly (retained).
    engine::Array* itemDataArray;
    ItemTemplete* getItemTempleteByID(uint16_t id) const;
    // TODO: templates come from "xml/item/item.xml"; until then callers add them.
    void addItemTemplete(ItemTemplete* templete);
    ItemData* getItemDataByUID(uint64_t uid) const;
    std::string getItemNameByTid(uint32_t tid) const;

    // Sum of the stack counts of that type.
    uint32_t getItemEntityCount(uint32_t tid) const;
    // The same, an equipped piece (count 0) counting 1.
    uint32_t getItemEntityCountWithEquip(uint32_t tid) const;
    // Takes count from the first stack of that type, removing it when count reaches its size.
    // The count is not cut to 8 bits.
    void removeItemByTypeID(uint16_t tid, uint32_t count);

    // One reward view: u8 kind; kinds 1-5 a u32 number of coin, gold, reputation, role and
    // general experience (items 21100-21104); kinds 6 (item) and 7 (general) a u32 holding the
    // value id in its high and the number in its low 16 bits. A new autoreleased value, or none
    // (logged) for any other kind, which reads only its kind byte.
    static RewardTempleteValue* read_p_reward_view(SerBuffer* buffer);

    // --- what the main screen and the notice dots read (ItemManagerMainScreen.cpp).
    // TODO: the items subsystem fills these from its bag messages and tables; until then callers
    // fill the lists (each retained) and rows.
    engine::Array* equipArray;         // equipment of types 1 to 3 (the equipment bag)
    engine::Array* equipArray1;        // equipment of type 1, 2, 3
    engine::Array* equipArray2;
    engine::Array* equipArray3;
    engine::Array* treasureArray;      // treasures (the treasure bag)
    engine::Array* otherItemArray;     // other items (type 24 among them)
    engine::Array* equipPieceArray;    // equipment fragments
    engine::Array* gerPieceArray;      // general fragments
    engine::Array* boxArray;           // box items; each counts its ItemNumber

    // The icons of a tray of "xml/index_icon.xml" in table order (read at the first call); an
    // empty list for a tray the table lacks.
    const std::vector<IndexIconInfo>& getIndexIconInfoVector(int tray);
    bool initIndexIconInfo();

    // The daily states (DailyRewardValue), the reward rows (RewardTemplete) of the login, level,
    // title and guild tables, and the claim-origin flag (1 the daily screen's claim-all).
    engine::Array* getDailyArray() const { return m_daily; }
    engine::Array* getDailyRewardArray() const { return m_dailyRewards; }
    engine::Array* getLevelRewardArray() const { return m_levelRewards; }
    engine::Array* getTitleRewardArray() const { return m_titleRewards; }
    engine::Array* getGuildRewardArray() const { return m_guildRewards; }
    // The first row of the list whose id is the value, or none.
    static RewardTemplete* findRewardTemplete(engine::Array* rows, int id);
    uint8_t getGetDailyType() const { return m_getDailyType; }
    void setGetDailyType(uint8_t v) { m_getDailyType = v; }
    uint8_t getDailyGuildState() const { return m_dailyGuildState; }
    void setDailyGuildState(uint8_t v) { m_dailyGuildState = v; }
    uint16_t getDailyGuildLv() const { return m_dailyGuildLv; }
    void setDailyGuildLv(uint16_t v) { m_dailyGuildLv = v; }
    // Request 11001, no fields (reply 11002).
    void cs_daily_get_list();

    // Composes possible from one fragment stack. TODO: the compose rule; callers set the answer
    // per item type id.
    int getCanComposGerNumByType(ItemData* fragment) const;
    int getCanComposItemNumByType(ItemData* fragment) const;
    void setComposeCount(uint16_t itemID, int count) { m_composeCounts[itemID] = count; }
    // TODO: the wear rules; the stand-in offers every unequipped treasure. None when none.
    engine::Array* getCanEquipTreaArray(uint64_t gerUID, uint8_t pos);
    // Coins the next enhancement costs (0 unless a caller set it).
    int64_t getEnhanceItemCostByUID(uint64_t uid) const;
    void setEnhanceItemCost(uint64_t uid, int64_t coin) { m_enhanceCosts[uid] = coin; }
    ItemForgeTemplete* getItemForgeTempleteByID(uint16_t id) const;
    void addItemForgeTemplete(ItemForgeTemplete* row);
    // The coin total of reaching a rank at a star ("xml/item/item_rank.xml"); 0 without a row.
    int64_t getItemRankCost(uint8_t rank, uint8_t star) const;
    void addItemRankCost(uint8_t rank, uint8_t star, int64_t coin) { m_rankCosts[{rank, star}] = coin; }
    // The treasure forge costs ("xml/treasure_forge_cost.xml": entry 1 coins, entry 2 reputation).
    std::vector<int64_t>& getTreasureForgeCost() { return m_treasureForgeCost; }
    // Items of that id with rank 0, level at most 9 and no holder, summed.
    uint32_t getItemEntityCostableCount(uint32_t tid) const;

private:
    ItemManager();
    ~ItemManager() override;
    void createMainScreenLists();
    void releaseMainScreenLists();

    std::map<uint16_t, ItemTemplete*> m_templates;  // owned
    bool m_indexIconsRead = false;
    std::map<int, std::vector<IndexIconInfo>> m_indexIcons;
    engine::Array* m_daily = nullptr;
    engine::Array* m_dailyRewards = nullptr;
    engine::Array* m_levelRewards = nullptr;
    engine::Array* m_titleRewards = nullptr;
    engine::Array* m_guildRewards = nullptr;
    engine::Array* m_canEquipTrea = nullptr;
    uint8_t m_getDailyType = 0;
    uint8_t m_dailyGuildState = 0;
    uint16_t m_dailyGuildLv = 0;
    std::map<uint16_t, int> m_composeCounts;
    std::map<uint64_t, int64_t> m_enhanceCosts;
    std::map<uint16_t, ItemForgeTemplete*> m_forges;  // retained
    std::map<std::pair<uint8_t, uint8_t>, int64_t> m_rankCosts;
    std::vector<int64_t> m_treasureForgeCost;
};
