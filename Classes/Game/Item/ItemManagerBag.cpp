// The item manager's bag: the split into per-kind lists, the sorts and the local removals.
#include <algorithm>
#include <unordered_set>

#include "Game/Item/ItemManager.h"
#include "engine/Log.h"

namespace {

// The sort order as one number, larger first: held items, then (treasure order only) star-5
// templates without ranks, then star x 10 + rank, level and template id. One number per item
// keeps the order strict and weak, so the unstable sort is well defined. The treasure step is
// taken across all treasures, not only between two star-5 ones: compared only within star 5 it
// would loop with the key (unranked 50 before ranked 59, 59 before a star-4 55, 55 before 50).
uint64_t sortKey(const ItemData* item, const ItemTemplete* t, bool treasureOrder) {
    uint64_t star = t ? t->getItemStar() : 0;
    uint64_t held = item->getItemGerID() != 0;
    uint64_t unranked = treasureOrder && t && star == 5 && t->getItemRankMax() == 0;
    uint64_t key = star * 10 + item->getItemRank();  // below 2^12
    return held << 63 | unranked << 62 | key << 32 | uint64_t{item->getItemLevel()} << 16 | item->getItemID();
}

}  // namespace

// --- split

// The item's type: its own when set, else the template's, which is then stored into it; -1
// (logged) when the template is missing.
int ItemManager::typeOf(ItemData* item) const {
    uint8_t type = item->getItemType();
    if (type) return type;
    const ItemTemplete* t = getItemTempleteByID(item->getItemID());
    if (!t) return -1;
    item->setItemType(t->getItemType());
    return t->getItemType();
}

std::vector<ItemArray**> ItemManager::lists() {
    return {&itemDataArray,  &equipArray,     &equipArray1,   &equipArray2,     &equipArray3,
            &treasureArray,  &runeArray,      &assisItemArray, &otherItemArray, &equipPieceArray,
            &gerPieceArray,  &preciousArray,  &preciousPieceArray, &canEquipTreaArray, &boxArray};
}

// Rebuilds every list from the bag in bag order. Items that go to the front of the other-items
// list end up there in reverse bag order, ahead of every appended item.
void ItemManager::updateSubArray() {
    for (ItemArray* list : {equipArray, equipArray1, equipArray2, equipArray3, treasureArray, runeArray,
                            assisItemArray, otherItemArray, equipPieceArray, gerPieceArray, preciousArray,
                            preciousPieceArray})
        list->removeAllObjects();
    m_frontOthers.clear();
    m_others.clear();
    for (ItemData* item : *itemDataArray) {
        int type = typeOf(item);
        if (type < 0) continue;
        switch (type) {
            case 1: case 2: case 3:
                equipArray->addObject(item);
                (type == 1 ? equipArray1 : type == 2 ? equipArray2 : equipArray3)->addObject(item);
                break;
            case 18: assisItemArray->addObject(item); break;
            case 19: {
                uint16_t id = item->getItemID();
                if ((id >= 21141 && id <= 21146) || id == 21152 || id == 21153) break;
                if (id >= 25070 && id <= 25072) m_frontOthers.push_back(item);
                else m_others.push_back(item);
                break;
            }
            case 20: gerPieceArray->addObject(item); break;
            case 21: case 22: case 23: equipPieceArray->addObject(item); break;
            case 24: case 37: m_frontOthers.push_back(item); break;
            case 33: m_others.push_back(item); break;
            case 34: preciousArray->addObject(item); break;
            case 35: preciousPieceArray->addObject(item); break;
            case 36: break;
            case 38: runeArray->addObject(item); break;
            default:
                if (isTreasureType(type)) treasureArray->addObject(item);
                else engine::log("error:unkown item type id:%d", type);
                break;
        }
    }
    otherItemArray->append(m_frontOthers, true);
    otherItemArray->append(m_others, false);
}

// --- sorts

// Sorts list by the keys of sortKey, larger first; the bag order also copies every item's hole
// count from its template.
void ItemManager::sortList(ItemArray* list, bool treasureOrder, bool copyHoles) {
    list->sortDescending(
        [this, treasureOrder, copyHoles](ItemData* item) {
            const ItemTemplete* t = findItemTemplete(item->getItemID());
            if (copyHoles && t) item->setMaxHoleNum(t->getMaxHoleNum());
            return sortKey(item, t, treasureOrder);
        },
        m_sortScratch);
}

void ItemManager::sortItemDataArray() {
    engine::log("sort list_num=%d", static_cast<int>(itemDataArray->count()));
    sortList(itemDataArray, false, true);
    updateSubArray();
}

void ItemManager::sortTreasureArray() {
    engine::log("sort treasure_num=%d", static_cast<int>(treasureArray->count()));
    sortList(treasureArray, true, false);
}

void ItemManager::sortRuneArray() {
    engine::log("sort rune_num=%d", static_cast<int>(runeArray->count()));
    sortList(runeArray, false, false);
}

// --- removals

void ItemManager::clearBag() { itemDataArray->removeAllObjects(); }

void ItemManager::dropItems(const std::vector<uint64_t>& sortedUIDs) {
    if (sortedUIDs.empty()) return;
    itemDataArray->removeIf([&sortedUIDs](const ItemData* item) {
        return std::binary_search(sortedUIDs.begin(), sortedUIDs.end(), item->getItemUID());
    });
}

void ItemManager::dropItem(ItemData* item) {
    if (item) itemDataArray->removeObject(item);
}

void ItemManager::removeItemByUID(uint64_t uid) {
    dropItem(findItemData(uid));
    updateSubArray();
}

// Lowers the stack by count, or removes it when count is not below its number.
void ItemManager::removeItem(uint64_t uid, uint32_t count) {
    if (ItemData* item = findItemData(uid)) {
        if (count < item->getItemNumber()) item->setItemNumber(static_cast<uint16_t>(item->getItemNumber() - count));
        else dropItem(item);
    }
    updateSubArray();
}

// The same on the first stack of that template only.
void ItemManager::removeItemByTypeID(uint16_t tid, uint32_t count) {
    if (ItemData* item = firstItemOfTemplete(tid)) {
        if (count < item->getItemNumber()) item->setItemNumber(static_cast<uint16_t>(item->getItemNumber() - count));
        else dropItem(item);
    }
    updateSubArray();
}

// pairs holds (uid, count) pairs; a trailing odd entry is ignored.
void ItemManager::removeItemBatch(const std::vector<uint64_t>& pairs) {
    std::unordered_set<uint64_t> gone;
    for (size_t i = 0; i + 1 < pairs.size(); i += 2) {
        uint64_t uid = pairs[i];
        ItemData* item = gone.count(uid) ? nullptr : findItemData(uid);
        if (!item) continue;
        if (pairs[i + 1] < item->getItemNumber())
            item->setItemNumber(static_cast<uint16_t>(item->getItemNumber() - pairs[i + 1]));
        else gone.insert(uid);
    }
    std::vector<uint64_t> sorted(gone.begin(), gone.end());
    std::sort(sorted.begin(), sorted.end());
    dropItems(sorted);
    updateSubArray();
}

void ItemManager::clearItemForSell() {
    for (ItemData* item : *itemDataArray) item->setReadyForSell(false);
    updateSubArray();
}

void ItemManager::removeItemAfterSell() {
    itemDataArray->removeIf([](const ItemData* item) { return item->getReadyForSell(); });
    updateSubArray();
}
