#include "Game/Campaign/QZ_ExplorerManager.h"

#include "Common/SendRequest.h"
#include "Game/Campaign/CampaignIds.h"
#include "Game/Campaign/CampaignWire.h"
#include "Game/Campaign/QZ_ChapterTables.h"
#include "Game/Campaign/QZ_ExpDungeonData.h"
#include "Game/Arena/QZ_ArenaManager.h"
#include "Game/Item/ItemManager.h"
#include "Game/Role/QZ_RoleData.h"

namespace {
QZ_DungeonData* makeEncounterDungeon() {
    QZ_ExpDungeonData* d = QZ_ExpDungeonData::create();
    d->setIsCanTouch(false);
    return d;
}

QZ_ExplorerData* findIn(const engine::Array* list, uint16_t id) {
    for (engine::Ref* o : *list) {
        auto* record = static_cast<QZ_ExplorerData*>(o);
        if (record->getID() == id) return record;
    }
    return nullptr;
}
}  // namespace

// TODO: read 10513, 10711, 10519.
QZ_ExplorerManager::QZ_ExplorerManager()
    : QZ_ManagerSingleton("QZ_ExplorerManager", {10513, 10711, 10519}),
      m_all(engine::Array::create()),
      m_current(engine::Array::create()) {
    m_all->retain();
    m_current->retain();
}

QZ_ExplorerManager::~QZ_ExplorerManager() {
    for (auto& entry : m_dungeons) entry.second->release();
    m_current->release();
    m_all->release();
}

void QZ_ExplorerManager::cs_explore_list() { sendEmptyRequest(10512); }
void QZ_ExplorerManager::cs_shop_encounter() { sendEmptyRequest(10710); }
void QZ_ExplorerManager::cs_explore_auto_explore_check() { sendEmptyRequest(10518); }
void QZ_ExplorerManager::cs_explore_encounter_pass_reward(uint16_t chapterID) {
    CampaignWire::sendU16(CampaignIds::kEncounterRewardRequest, chapterID);
}

QZ_ExplorerShop* QZ_ExplorerManager::getShopByChapterId(int chapterID) const {
    if (chapterID < 0 || chapterID > 0xFFFF) return nullptr;
    return dynamic_cast<QZ_ExplorerShop*>(findIn(m_all, static_cast<uint16_t>(chapterID)));
}

void QZ_ExplorerManager::cs_shop_buy_num() { sendEmptyRequest(10701); }

void QZ_ExplorerManager::cs_shop_buy(uint16_t shopID, uint16_t sellID, uint8_t count) {
    engine::log("Send proto:%d", 10704);
    SocketClient* client = SocketClient::getInstance();
    SocketRequest* request = client->newRequest(10704);
    request->getBuffer()->WriteUINT16(shopID);
    request->getBuffer()->WriteUINT16(sellID);
    request->getBuffer()->WriteUINT8(count);
    client->sendRequest(request);
}

void QZ_ExplorerManager::cs_shop_refresh(uint16_t shopID) { CampaignWire::sendU16(10720, shopID); }

QZ_ExplorerData* QZ_ExplorerManager::getExplorerInAllDataByID(uint16_t id) const { return findIn(m_all, id); }
QZ_ExplorerData* QZ_ExplorerManager::getExplorerDataByID(uint16_t id) const { return findIn(m_current, id); }

bool QZ_ExplorerManager::initDungeonsByChapterID(uint16_t chapterID) {
    if (m_dungeons.count(chapterID)) return true;
    engine::Array* list = engine::Array::create();
    if (!QZ_ChapterTables::readDungeonTable(QZ_ChapterTables::dungeonTableName(chapterID), list, makeEncounterDungeon))
        return false;
    list->retain();
    m_dungeons[chapterID] = list;
    return true;
}

engine::Array* QZ_ExplorerManager::getDungeonArrayByChapterID(uint16_t chapterID) const {
    auto it = m_dungeons.find(chapterID);
    return it == m_dungeons.end() ? nullptr : it->second;
}

void QZ_ExplorerManager::removeExplorerByChapterId(uint16_t chapterID) {
    if (QZ_ExplorerData* record = findIn(m_current, chapterID)) m_current->removeObject(record);
    auto it = m_dungeons.find(chapterID);
    if (it == m_dungeons.end()) return;
    it->second->release();
    m_dungeons.erase(it);
}

void QZ_ExplorerManager::addExplorer(QZ_ExplorerData* record, bool current) {
    if (!record) return;
    if (!m_all->containsObject(record)) m_all->addObject(record);
    if (current && !m_current->containsObject(record)) m_current->addObject(record);
}

// 1 gold with bonus gold, 2 coins, 3 reputation, 4 spend points, 5-8 item 21153, 9-14 items
// 21141-21146, 15 the arena score, 16 the item type given; other types cannot pay.
bool QZ_ExplorerManager::isEngouCost(int costType, int price, int itemId) const {
    QZ_RoleData* role = QZ_RoleData::getInstance();
    ItemManager* items = ItemManager::getInstance();
    int64_t have = 0;
    if (costType == 1) have = static_cast<int64_t>(role->getGold()) + role->getGoldBoune();
    else if (costType == 2) have = role->getCoin();
    else if (costType == 3) have = role->getReputation();
    else if (costType == 4) have = role->getGoldUsed();
    else if (costType >= 5 && costType <= 8) have = items->getItemEntityCount(21153);
    else if (costType >= 9 && costType <= 14) have = items->getItemEntityCount(static_cast<uint32_t>(21141 + costType - 9));
    else if (costType == 15)
        return price <= 0 || QZ_ArenaManager::getInstance()->getArenaScore() >= static_cast<uint64_t>(price);
    else if (costType == 16) have = items->getItemEntityCount(static_cast<uint32_t>(itemId));
    else return false;
    return have >= price;
}
