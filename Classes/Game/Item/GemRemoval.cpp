/*
 * Prices the removal of a piece's gems, asks the player and sends the request if the stock covers
 * it. ask and removeAll each work out the price through cost when called, so the amount shown and
 * the amount tested follow one rule but may differ if the gems change in between.
 */
#include "Game/Item/GemRemoval.h"

#include <string>

#include "Common/QZ_Format.h"
#include "Common/QZ_TextMgr.h"
#include "Game/Item/ItemData.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/QZ_PreciousData.h"
#include "Game/UI/QZ_Message.h"

namespace gem_removal {

// One item id serves gems of every level; only the number needed varies by level, in cost.
int32_t itemID() { return QZ_PreciousData::getInstance()->getRemoveIdByLv(1); }

int64_t cost(uint64_t equipUID) {
    QZ_PreciousData* gems = QZ_PreciousData::getInstance();
    ItemManager* items = ItemManager::getInstance();
    int64_t total = 0;
    int32_t open = gems->getEquipOpenHoleNum(equipUID);
    // Positions start at 1 and the open count is the last one visited, so the opened holes are
    // taken to be the first ones.
    for (int32_t pos = 1; pos <= open; ++pos) {
        uint64_t gem = gems->getInlayPreciousUidByEquipPos(equipUID, pos);
        if (!gem) continue;
        const ItemData* stone = items->findItemData(gem);
        // Numbers add up per gem: two gems whose levels need 2 and 5 cost 7. A gem uid without an
        // item record is looked up as id 0.
        total += gems->getRemoveNumByLv(gems->getPreciousLvById(stone ? stone->getItemID() : 0));
    }
    return total;
}

bool hasGems(uint64_t equipUID) { return QZ_PreciousData::getInstance()->checkEquHasInlayPrecious(equipUID); }

void ask(uint64_t equipUID, engine::Ref* target, engine::SEL_MenuHandler onRemove) {
    std::string name = ItemManager::getInstance()->getItemNameByTid(static_cast<uint32_t>(itemID()));
    QZ_Message::sharedQZ_Message()->showMessage("", QZ_Format::fillKey("60000125", cost(equipUID), name).c_str(),
                                                QZ_TextMgr::getText("60000010").c_str(),
                                                QZ_TextMgr::getText("60000011").c_str(), target, onRemove, nullptr);
}

bool removeAll(uint64_t equipUID) {
    int32_t removal = itemID();
    ItemManager* items = ItemManager::getInstance();
    // Holding exactly the cost is enough. A piece without gems costs 0 and passes too, so hasGems
    // is the test for whether there is anything to remove.
    if (items->getItemEntityCountTrans(static_cast<uint32_t>(removal)) < cost(equipUID)) {
        std::string name = items->getItemNameByTid(static_cast<uint32_t>(removal));
        QZ_Message::sharedQZ_Message()->showMessage(QZ_Format::fillKey("60000126", name).c_str());
        return false;
    }
    QZ_PreciousData::getInstance()->cs_gemstone_down_onekey(equipUID);
    return true;
}

}  // namespace gem_removal
