/*
 * Supplies the treasure rules for the auto rank-up popup: which treasures count as material, what
 * each is worth and how many ranks a sum buys. maxRanks and needFor read one experience table in
 * opposite directions, so their index offsets must change together. refuse relies on m_maxLevel
 * having been worked out before it is asked.
 */
#include "Game/Item/QZ_LayerTreasureAutoEnhance.h"

#include "Common/QZ_Format.h"
#include "Game/Item/ItemData.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/TreasureAttributeLines.h"
#include "Game/UI/QZ_Message.h"

QZ_LayerTreasureAutoEnhance* QZ_LayerTreasureAutoEnhance::create(uint64_t itemUID, engine::Array* materials) {
    auto* popup = new QZ_LayerTreasureAutoEnhance();
    return engine::autoreleasedIfInit(popup, popup->initPopup(itemUID, materials, kLayout));
}

bool QZ_LayerTreasureAutoEnhance::eligible(const ItemData* item, const ItemTemplete* t) const {
    return item->getItemGerID() == 0 && item->getItemRank() == 0 && t->getItemStar() == 4;
}

int64_t QZ_LayerTreasureAutoEnhance::gainOf(const ItemData* item) const { return item->getExp() + 10; }

// Entry r is the total for rank r + 1.
int QZ_LayerTreasureAutoEnhance::maxRanks(uint8_t rank, uint8_t star, int64_t experience, int64_t total) const {
    ItemManager* items = ItemManager::getInstance();
    // Starts at the entry for rank 9 and steps down until the missing experience fits into total.
    // At rank 2, if entry 4 fits and entry 5 does not, the result is 4 + 1 - 2 = 3 ranks; if none
    // fits, r stops at rank - 1 and the result is 0.
    int r = 8;
    while (r + 1 > rank && items->getExpByRank(static_cast<uint8_t>(r), star) - experience > total) --r;
    return r + 1 - rank;
}

int64_t QZ_LayerTreasureAutoEnhance::needFor(uint8_t rank, int chosen, uint8_t star, int64_t experience) const {
    // From rank 2 with 3 ranks chosen this reads entry 4, the total for rank 5, less the
    // experience already held.
    return ItemManager::getInstance()->getExpByRank(static_cast<uint8_t>(rank + chosen - 1), star) - experience;
}

void QZ_LayerTreasureAutoEnhance::showAttributes(const ItemTemplete* t, uint8_t from, uint8_t to) {
    ItemManager* items = ItemManager::getInstance();
    int line = 0;
    TreasureAttributeLines::each(t, [&](uint16_t type, const std::string& name, bool decimal, int32_t) {
        // Two lines are filled; further attributes are passed over.
        if (line > 1) return;
        const int32_t now = items->getTresureOtherAttributeValue(static_cast<uint16_t>(type - 3), from);
        const int32_t then = items->getTresureOtherAttributeValue(static_cast<uint16_t>(type - 3), to);
        setLine(line++, decimal ? QZ_Format::fill("%s : %.2f%%->%.2f%%", name, now / 100.0, then / 100.0)
                                : QZ_Format::fill("%s : %d->%d", name, now, then),
                true);
    });
}

bool QZ_LayerTreasureAutoEnhance::refuse() const {
    if (m_maxLevel != 0) return false;
    QZ_Message::sharedQZ_Message()->showMessage("背包四星宝物不足，无法升阶哦");
    return true;
}

std::vector<ItemData*> QZ_LayerTreasureAutoEnhance::candidates() const {
    std::vector<ItemData*> out;
    for (ItemData* treasure : *ItemManager::getInstance()->treasureArray) out.push_back(treasure);
    return out;
}
