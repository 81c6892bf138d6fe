#include "Game/Item/QZ_NodeItem.h"

#include "Game/Item/ItemManager.h"

QZ_NodeItem* QZ_NodeItem::create(unsigned short typeID) {
    if (!ItemManager::getInstance()->getItemTempleteByID(typeID)) return nullptr;
    QZ_NodeItem* node = new QZ_NodeItem();
    node->m_itemID = typeID;
    return engine::autoreleasedIfInit(node, node->init());
}

void QZ_NodeItem::showNameAndCost(std::string text, bool enough) {
    m_nameAndCost = std::move(text);
    m_notEnoughShown = !enough;
}
