// The item store: templates, the player's bag and the reward-view reader.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "Game/Item/ItemData.h"
#include "Game/Item/ItemTemplete.h"
#include "Game/Item/RewardTempleteValue.h"
#include "engine/Array.h"
#include "Common/QZ_DataManager.h"
#include "Common/QZ_LiveManagerCount.h"
#include "engine/Ref.h"

class SerBuffer;
namespace engine {
class Node;
}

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

    // Request 10601, no fields, expecting 10602 (the bag comes as 14028).
    void cs_item_bag();
    // Request 10604, no fields (reply 10605).
    void cs_item_equip();
    // Request 11001, no fields: the daily-reward list (reply 11002).
    void cs_daily_get_list();
    // TODO: read the bag 14028, 10605, 11002 and the pushes 10613 and 10614 (logged here).
    void onServerMsgRecv(engine::Node* node, void* data);

private:
    ItemManager();
    ~ItemManager() override;

    std::map<uint16_t, ItemTemplete*> m_templates;  // owned
    QZ_LiveManagerCount::Token m_liveToken;
};
