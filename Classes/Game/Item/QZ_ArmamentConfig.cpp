/*
 * Flattens a reward bundle into one displayable entry with a type, id, name and count.
 * setRewardInfo holds a reference to the bundle and takes the first thing it finds: an item, then
 * a general, then a currency. Anything further in the bundle is not shown by this entry.
 */
#include "Game/Item/QZ_ArmamentConfig.h"

#include <memory>

#include "Common/QZ_TextMgr.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/ItemTemplete.h"
#include "Game/UI/QZ_RewardData.h"

QZ_ArmamentConfig* QZ_ArmamentConfig::create() { return engine::autoreleased(new QZ_ArmamentConfig()); }

QZ_ArmamentConfig::~QZ_ArmamentConfig() { engine::safeRelease(m_reward); }

void QZ_ArmamentConfig::setRewardInfo(QZ_RewardData* reward) {
    // Retained before the old one is released, so passing the reward already held cannot destroy
    // it in between.
    if (reward) reward->retain();
    engine::safeRelease(m_reward);
    m_reward = reward;
    if (!reward) return;
    if (!reward->items.empty()) {
        const p_item_view_& item = reward->items.front();
        ItemManager* items = ItemManager::getInstance();
        m_ItemType = 1;
        m_ItemTypeID = item.itemTypeID;
        m_name = items->getItemNameByTid(item.itemTypeID);
        ItemTemplete* t = items->getItemTempleteByID(item.itemTypeID);
        // An id without a template counts as no fragment and gives 0.
        m_IsGhost = t && QZ_RewardData::isPieceItemType(t->getItemType()) ? 1 : 0;
        m_ItemNum = item.itemNum;
        m_ItemRank = item.itemRank;
        return;
    }
    if (!reward->gers.empty()) {
        const p_ger_view_& ger = reward->gers.front();
        m_ItemType = 2;
        m_ItemTypeID = ger.gerTypeID;
        m_GerQuality = ger.gerQuality;
        // The returned character array is owned here and freed with delete[]; a null name becomes
        // an empty text.
        std::unique_ptr<char[]> name(QZ_GerManager::getInstance()->getGerRealName(ger.gerTypeID, ger.gerQuality));
        m_name = name ? name.get() : "";
        m_ItemNum = 1;
        return;
    }
    struct Currency {
        uint32_t amount;
        uint32_t type;
        uint16_t id;
        const char* key;
    };
    // Order is priority: with coin 0, gold 50 and reputation 20 the entry becomes type 4 with a
    // count of 50.
    const Currency currencies[] = {{reward->coin, 3, QZ_RewardData::kCoinID, "30000672"},
                                   {reward->gold, 4, QZ_RewardData::kGoldID, "30000673"},
                                   {reward->reputation, 5, QZ_RewardData::kReputationID, "30000674"},
                                   {reward->gerExp, 6, QZ_RewardData::kGerExpID, "30000675"}};
    for (const Currency& c : currencies) {
        if (!c.amount) continue;
        m_ItemType = c.type;
        m_ItemTypeID = c.id;
        m_name = QZ_TextMgr::getText(c.key);
        m_ItemNum = c.amount;
        return;
    }
}
