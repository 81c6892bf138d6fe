// The items' manager: owned items and the item table.
#pragma once

#include <cstdint>

#include "Common/QZ_DataManager.h"
#include "Common/QZ_RefMap.h"
#include "Game/Item/ItemTemplete.h"

// TODO: stand-in of the items' manager; the items subsystem replaces it with the bags, the tables
// and the messages. Only the template lookup is here.
class ItemManager : public QZ_DataManager {
public:
    static ItemManager* getInstance();
    static void destroyInstance();

    // The template of an item type, or null after the line "ID:%d item not exist.".
    ItemTemplete* getItemTempleteByID(uint16_t id);
    // TODO: stand-in for the table reader: stores a row under its id (retained).
    void addItemTemplete(ItemTemplete* row) { if (row) m_templetes.set(row->getItemID(), row); }

private:
    ItemManager() = default;
    static ItemManager* s_instance;
    QZ_RefMap<uint16_t, ItemTemplete> m_templetes;
};
