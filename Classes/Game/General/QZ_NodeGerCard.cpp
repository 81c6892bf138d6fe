#include "Game/General/QZ_NodeGerCard.h"

#include "Game/General/GerData.h"
#include "Game/General/QZ_GerManager.h"

QZ_NodeGerCard* QZ_NodeGerCard::createWithType(unsigned short type) {
    if (!QZ_GerManager::getInstance()->getGerTempleteByID(type)) return nullptr;
    QZ_NodeGerCard* card = new QZ_NodeGerCard();
    card->m_type = type;
    return engine::autoreleased(card);
}

QZ_NodeGerCard* QZ_NodeGerCard::create(uint64_t gerID) {
    GerData* ger = QZ_GerManager::getInstance()->getGerDataByUID(gerID);
    QZ_NodeGerCard* card = ger ? createWithType(ger->getGerTypeID()) : nullptr;
    if (!card) return nullptr;
    card->m_gerID = gerID;
    card->m_quality = ger->getGerQuallity();
    return card;
}

QZ_NodeGerCard* QZ_NodeGerCard::create(int16_t type, int quality) {
    QZ_NodeGerCard* card = createWithType(static_cast<uint16_t>(type));
    if (card) card->m_quality = quality;
    return card;
}
