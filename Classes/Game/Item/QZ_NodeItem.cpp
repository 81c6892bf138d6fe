#include "Game/Item/QZ_NodeItem.h"

#include "Game/Item/ItemManager.h"

QZ_NodeItem* QZ_NodeItem::create(unsigned short typeID) {
    if (!ItemManager::getInstance()->getItemTempleteByID(typeID)) return nullptr;
    QZ_NodeItem* node = new QZ_NodeItem();
    node->m_itemID = typeID;
    return engine::autoreleased(node);
}
