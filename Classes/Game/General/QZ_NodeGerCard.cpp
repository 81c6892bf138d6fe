#include "Game/General/QZ_NodeGerCard.h"

#include "Game/General/QZ_GerManager.h"

QZ_NodeGerCard* QZ_NodeGerCard::createWithType(unsigned short type) {
    if (!QZ_GerManager::getInstance()->getGerTempleteByID(type)) return nullptr;
    QZ_NodeGerCard* card = new QZ_NodeGerCard();
    card->m_type = type;
    return engine::autoreleased(card);
}
