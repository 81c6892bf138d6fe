/*
 * Reduces a reward to the one entry to show. of settles the kind, id and count, and icon and text
 * read only those, so the reward need not outlive the call.
 */
#include "Game/Campaign/DragonRewardShown.h"

#include "Common/QZ_Format.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/General/QZ_NodeGer.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/ItemTemplete.h"
#include "Game/Item/QZ_NodeItem.h"
#include "Game/UI/QZ_RewardData.h"

DragonRewardShown DragonRewardShown::of(const QZ_RewardData* reward) {
    DragonRewardShown s;
    // No reward stays kNone, which gives a null icon and an empty text.
    if (!reward) return s;
    // The order decides: two items and 500 coins show the first item alone.
    if (!reward->items.empty()) {
        s.kind = kItem;
        s.typeId = reward->items.front().itemTypeID;
        s.count = reward->items.front().itemNum;
    } else if (!reward->gers.empty()) {
        s.kind = kGeneral;
        s.typeId = reward->gers.front().gerTypeID;
        s.count = 1;
    } else {
        s.kind = kAmount;
        if (reward->coin) {
            s.typeId = QZ_RewardData::kCoinID;
            s.count = reward->coin;
        } else if (reward->gold) {
            s.typeId = QZ_RewardData::kGoldID;
            s.count = reward->gold;
        } else if (reward->reputation) {
            s.typeId = QZ_RewardData::kReputationID;
            s.count = reward->reputation;
        } else {
            // General experience is taken without a check, so a reward with nothing in it becomes
            // kAmount with a count of 0, not kNone.
            s.typeId = QZ_RewardData::kGerExpID;
            s.count = reward->gerExp;
        }
    }
    return s;
}

engine::Node* DragonRewardShown::icon() const {
    switch (kind) {
        case kItem:
        // Amounts carry a currency's item id, so they share the item icon.
        case kAmount: return QZ_NodeItem::create(typeId);
        case kGeneral: return QZ_NodeGer::create(typeId, 0, 0);
        default: return nullptr;
    }
}

std::string DragonRewardShown::text() const {
    if (kind == kNone) return "";
    if (kind == kGeneral) {
        // The extra zeroed byte keeps the name terminated even if all kNameBytes are filled.
        char name[QZ_GerManager::kNameBytes + 1] = {};
        QZ_GerManager::getInstance()->getGerRealNameWithType(name, typeId);
        return QZ_Format::fill("%s*1", name);
    }
    ItemTemplete* t = ItemManager::getInstance()->getItemTempleteByID(typeId);
    // An unknown item still shows its count: 3 of them read "*3".
    return QZ_Format::fill("%s*%d", t ? t->getItemName() : std::string(), count);
}
