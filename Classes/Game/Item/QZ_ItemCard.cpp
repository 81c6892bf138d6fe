#include "Game/Item/QZ_ItemCard.h"

QZ_ItemCard* QZ_ItemCard::create(uint64_t uid) {
    QZ_ItemCard* card = new QZ_ItemCard();
    card->m_uid = uid;
    return engine::autoreleased(card);
}
