// The items' manager: templates, the bag and its per-kind lists.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "Game/Item/ItemTemplete.h"
#include "engine/Array.h"

// TODO: stand-in of the items' manager: the bag (every owned item, read directly by other screens,
// empty until the item messages are built) and the template lookups the reward views and the
// banner use. The templates come from the item tables in the item subsystem; until then they are
// added with addItemTemplete. The equipment lists and item messages are missing.
class ItemManager {
public:
    static constexpr unsigned kBagFull = 800;

    static ItemManager* getInstance();
    static void destroyInstance();

    // The template of an item type id, or null after logging "ID:%d item not exist.".
    ItemTemplete* getItemTempleteByID(uint16_t id) const;
    // The item type's name, or "" when no template has that id.
    std::string getItemNameByTid(uint16_t id) const;

    // TODO: replaced by the item table reader; keeps (retains) a template by its id.
    void addItemTemplete(ItemTemplete* templete);

    // The bag: every owned item, retained.
    engine::Array* itemDataArray;

private:
    ItemManager();
    ~ItemManager();
    static ItemManager* s_instance;
    std::map<uint16_t, ItemTemplete*> m_templetes;
};
