// ItemManager: the lists, tables and lookups the main screen and the notice dots read.
// TODO: stand-ins until the items subsystem builds them from its messages and tables.
#include "Common/QZ_XmlAttrCursor.h"
#include "Common/QZ_XmlElements.h"
#include "Common/QZ_XmlReader.h"
#include "Common/SendRequest.h"
#include "Game/Item/ItemManager.h"
#include "engine/Log.h"

namespace {
// Sets up and tears down a group of retained lists, then answers look-ups from them and from keyed
// tables. createMainScreenLists has to run before getCanEquipTreaArray, which uses its lists
// without a null check, and releaseMainScreenLists ends their use. The icon table is read on the
// first tray request, while costs, compose counts and forge rows come from maps where a missing
// key gives zero or null.
const char* const kIndexIconTable = "xml/index_icon.xml";

// The reference taken here belongs to the manager and is given back by releaseMainScreenLists.
engine::Array* retainedArray() {
    engine::Array* a = engine::Array::create();
    a->retain();
    return a;
}
}  // namespace

void ItemManager::createMainScreenLists() {
    // A list added here must also be added to the loop in releaseMainScreenLists, or its reference
    // is never given back.
    for (engine::Array** a : {&equipArray, &equipArray1, &equipArray2, &equipArray3, &treasureArray, &otherItemArray,
                              &equipPieceArray, &gerPieceArray, &boxArray, &m_daily, &m_dailyRewards, &m_levelRewards,
                              &m_titleRewards, &m_guildRewards, &m_canEquipTrea})
        *a = retainedArray();
}

void ItemManager::releaseMainScreenLists() {
    for (engine::Array** a : {&equipArray, &equipArray1, &equipArray2, &equipArray3, &treasureArray, &otherItemArray,
                              &equipPieceArray, &gerPieceArray, &boxArray, &m_daily, &m_dailyRewards, &m_levelRewards,
                              &m_titleRewards, &m_guildRewards, &m_canEquipTrea})
        engine::safeRelease(*a);
    // Pays back the one reference addItemForgeTemplete took per row; the map still holds the
    // pointers, so no forge look-up may follow.
    for (auto& f : m_forges) f.second->release();
}

// Root elements "IndexIcon" (first attribute "Type", the tray) holding "Icon" elements with "Id"
// and "Ccbi" (the layout under "ccbfiles/"), kept per tray in table order.
bool ItemManager::initIndexIconInfo() {
    // Set before the load, so a failed read is not repeated on every getIndexIconInfoVector call;
    // calling this method directly still reads the table again.
    m_indexIconsRead = true;
    m_indexIcons.clear();
    QZ_XmlDoc doc = QZ_XmlReader::load(kIndexIconTable);
    xmlNode* root = QZ_XmlReader::root(doc);
    if (!root) {
        engine::log("initIndexIconInfo failed.");
        return false;
    }
    for (xmlNode* tray : QZ_XmlElements(root, "IndexIcon")) {
        int type = 0;
        QZ_XmlAttrCursor(tray).take("Type", type);
        // Trays that repeat a type share one vector, so their icons are joined in table order.
        std::vector<IndexIconInfo>& icons = m_indexIcons[type];
        for (xmlNode* icon : QZ_XmlElements(tray, "Icon")) {
            int id = 0;
            std::string ccbi;
            QZ_XmlAttrCursor c(icon);
            c.take("Id", id);
            c.take("Ccbi", ccbi);
            icons.emplace_back(type, id, ccbi);
        }
    }
    return true;
}

const std::vector<IndexIconInfo>& ItemManager::getIndexIconInfoVector(int tray) {
    // Static, because the method returns a reference and an unknown tray needs an empty vector
    // that outlives the call.
    static const std::vector<IndexIconInfo> kNone;
    if (!m_indexIconsRead) initIndexIconInfo();
    auto it = m_indexIcons.find(tray);
    return it == m_indexIcons.end() ? kNone : it->second;
}

RewardTemplete* ItemManager::findRewardTemplete(engine::Array* rows, int id) {
    if (!rows) return nullptr;
    for (engine::Ref* r : *rows) {
        auto* row = static_cast<RewardTemplete*>(r);
        if (row->getID() == id) return row;
    }
    return nullptr;
}

void ItemManager::cs_daily_get_list() { sendEmptyRequest(11001); }

int ItemManager::getCanComposGerNumByType(ItemData* fragment) const {
    if (!fragment) return 0;
    // Keyed by template id, not uid, so two stacks of the same fragment get the same count.
    auto it = m_composeCounts.find(fragment->getItemID());
    return it == m_composeCounts.end() ? 0 : it->second;
}

int ItemManager::getCanComposItemNumByType(ItemData* fragment) const { return getCanComposGerNumByType(fragment); }

engine::Array* ItemManager::getCanEquipTreaArray(uint64_t, uint8_t) {
    // One shared list is refilled on each call, so a result held from an earlier call changes with
    // the next one.
    m_canEquipTrea->removeAllObjects();
    for (engine::Ref* r : *treasureArray)
        if (static_cast<ItemData*>(r)->getItemGerID() == 0) m_canEquipTrea->addObject(r);
    return m_canEquipTrea->empty() ? nullptr : m_canEquipTrea;
}

int64_t ItemManager::getEnhanceItemCostByUID(uint64_t uid) const {
    auto it = m_enhanceCosts.find(uid);
    return it == m_enhanceCosts.end() ? 0 : it->second;
}

ItemForgeTemplete* ItemManager::getItemForgeTempleteByID(uint16_t id) const {
    auto it = m_forges.find(id);
    return it == m_forges.end() ? nullptr : it->second;
}

void ItemManager::addItemForgeTemplete(ItemForgeTemplete* row) {
    // The first row of a forge id wins; leaving before the retain keeps one reference per map
    // entry.
    if (!row || m_forges.count(row->getForgeID())) return;
    row->retain();
    m_forges[row->getForgeID()] = row;
}

int64_t ItemManager::getItemRankCost(uint8_t rank, uint8_t star) const {
    // The key order is rank, then star: rank 2 of star 5 is {2, 5}, not {5, 2}.
    auto it = m_rankCosts.find({rank, star});
    return it == m_rankCosts.end() ? 0 : it->second;
}

uint32_t ItemManager::getItemEntityCostableCount(uint32_t tid) const {
    uint32_t n = 0;
    for (engine::Ref* r : *itemDataArray) {
        auto* item = static_cast<ItemData*>(r);
        // Only unheld, unranked items up to level 9 count, by stack size: stacks of 3 and 4 give
        // 7, and a level 10 item adds nothing.
        if (item->getItemID() == tid && item->getItemRank() == 0 && item->getItemLevel() <= 9 && item->getItemGerID() == 0)
            n += item->getItemNumber();
    }
    return n;
}
