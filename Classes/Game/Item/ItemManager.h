// The items' manager: item templates and the player's items.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "Game/Item/ItemTemplete.h"

// TODO: stand-in of the items' manager with the template lookups the reward views and the banner
// use. The templates come from the item tables in the item subsystem; until then they are added
// with addItemTemplete. The bags, equipment and item messages are missing.
class ItemManager {
public:
    static ItemManager* getInstance();
    static void destroyInstance();

    // The template of an item type id, or null after logging "ID:%d item not exist.".
    ItemTemplete* getItemTempleteByID(uint16_t id) const;
    // The item type's name, or "" when no template has that id.
    std::string getItemNameByTid(uint16_t id) const;

    // TODO: replaced by the item table reader; keeps (retains) a template by its id.
    void addItemTemplete(ItemTemplete* templete);

private:
    ItemManager() = default;
    ~ItemManager();
    static ItemManager* s_instance;
    std::map<uint16_t, ItemTemplete*> m_templetes;
};
