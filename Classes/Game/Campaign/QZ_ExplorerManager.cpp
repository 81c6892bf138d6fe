/*
 * Keeps the adventure map's encounter records and serves look-ups, price checks, notifications and
 * requests on them. The constructor fills the full list from a table; the current list refers to
 * the same records, so a change made through one list shows in the other. Dungeon arrays are
 * loaded on demand, stored by chapter id and held with one reference until their encounter is
 * removed or the manager goes. Requests only send; their answers come back through onReply, which
 * hands each number to its reader.
 */
#include "Game/Campaign/QZ_ExplorerManager.h"

#include "Common/QZ_TextMgr.h"
#include "Common/SendRequest.h"
#include "Common/SocketClient.h"
#include "Game/Arena/QZ_ArenaManager.h"
#include "Game/Campaign/CampaignIds.h"
#include "Game/Campaign/CampaignWire.h"
#include "Game/Campaign/ExplorerIds.h"
#include "Game/Campaign/ExplorerTables.h"
#include "Game/Campaign/QZ_ChapterTables.h"
#include "Game/Campaign/QZ_ExpDungeonData.h"
#include "Game/Item/ItemManager.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Social/QZ_NotificationManager.h"
#include "engine/Log.h"

using namespace ExplorerIds;

namespace {

// Passed to the table reader as its factory, so the rows of an encounter's table become
// QZ_ExpDungeonData with state 100 instead of plain campaign dungeons.
QZ_DungeonData* makeEncounterDungeon() {
    QZ_ExpDungeonData* d = QZ_ExpDungeonData::create();
    d->setIsCanTouch(false);
    return d;
}

// The list must not be null and must hold only QZ_ExplorerData, since the cast is unchecked. The
// first match wins.
QZ_ExplorerData* findIn(const engine::Array* list, uint16_t id) {
    for (engine::Ref* o : *list) {
        auto* record = static_cast<QZ_ExplorerData*>(o);
        if (record->getID() == id) return record;
    }
    return nullptr;
}

// Decides which notifications an encounter has: collect encounters get no close-time tip, and
// their tip under the plain key is removed with them.
bool isCollectType(uint8_t type) { return type == kTypeCollect || type == kTypeCollect2; }

}  // namespace

// These numbers and the cases in onReply must match: a new reply needs an entry in both.
QZ_ExplorerManager::QZ_ExplorerManager()
    : QZ_ManagerSingleton("QZ_ExplorerManager",
                          {CampaignIds::kEncounterDungeonsReply, CampaignIds::kEncounterClosedPush, kListReply,
                           kAutoCheckReply, CampaignIds::kEncounterRewardReply, kAutoReply, kAutoCollectReply,
                           kShopBuyNumReply, kShopBuyReply, kShopEncounterReply, kShopNewPush, kShopRefreshReply,
                           kShopAutoRefreshPush}),
      m_all(engine::Array::create()),
      m_current(engine::Array::create()),
      m_shopIds{kArenaShopId, kEncounterShopId} {
    // Both lists are retained before the table is read, because initExplorerTemplete fills m_all.
    m_all->retain();
    m_current->retain();
    initExplorerTemplete();
}

QZ_ExplorerManager::~QZ_ExplorerManager() {
    // Gives back only the manager's own reference; an array that a popup has retained lives on.
    for (auto& entry : m_dungeons) entry.second->release();
    m_current->release();
    m_all->release();
}

void QZ_ExplorerManager::initExplorerTemplete() {
    // A failed read is only logged. The manager still starts, and ids that were not loaded are
    // simply not found.
    if (!ExplorerTables::readAdventureList(kAdventureTable, m_all)) engine::log("init chapterlist.xml failed.");
}

void QZ_ExplorerManager::onReply(uint16_t number, SerBuffer* buffer) {
    switch (number) {
        case CampaignIds::kEncounterDungeonsReply: sc_explore_dungeon_list(buffer); break;
        case CampaignIds::kEncounterClosedPush: sc_explore_delete_encounter(buffer); break;
        case kListReply: sc_explore_list(buffer); break;
        case kAutoCheckReply: sc_explore_auto_explore_check(buffer); break;
        case CampaignIds::kEncounterRewardReply: sc_explore_encounter_pass_reward(buffer); break;
        case kAutoReply: sc_explore_auto(buffer); break;
        case kAutoCollectReply: sc_explore_auto_collect(buffer); break;
        case kShopBuyNumReply: sc_shop_buy_num(buffer); break;
        case kShopBuyReply: sc_shop_buy(buffer); break;
        case kShopEncounterReply: sc_shop_encounter(buffer); break;
        case kShopNewPush: sc_shop_new(buffer); break;
        case kShopRefreshReply: sc_shop_refresh(buffer); break;
        case kShopAutoRefreshPush: sc_shop_auto_refresh(buffer); break;
        default: QZ_ReplyManager::onReply(number, buffer); break;
    }
}

// --- look-ups

QZ_ExplorerData* QZ_ExplorerManager::getExplorerInAllDataByID(uint16_t id) const {
    QZ_ExplorerData* record = findIn(m_all, id);
    if (!record) engine::log("%d adventrue", id);
    return record;
}

// Silent on a miss, unlike the look-up above, because a known encounter need not be current.
QZ_ExplorerData* QZ_ExplorerManager::getExplorerDataByID(uint16_t id) const { return findIn(m_current, id); }

QZ_ExplorerData* QZ_ExplorerManager::getNeeoToShowNode() const {
    for (engine::Ref* o : *m_current) {
        auto* record = static_cast<QZ_ExplorerData*>(o);
        if (record->getNeedToShow()) return record;
    }
    return nullptr;
}

engine::Array* QZ_ExplorerManager::getDungeonArrayByChapterID(uint16_t chapterID) const {
    // Uses find, not the index operator, which would insert a null entry that
    // initDungeonsByChapterID then takes for a loaded chapter.
    auto it = m_dungeons.find(chapterID);
    return it == m_dungeons.end() ? nullptr : it->second;
}

// Summed in 64 bits: gold plus bonus gold and the arena score pass 2^31.
bool QZ_ExplorerManager::isEngouCost(int costType, int price, int itemId) const {
    QZ_RoleData* role = QZ_RoleData::getInstance();
    ItemManager* items = ItemManager::getInstance();
    int64_t have = 0;
    if (costType == 1) {
        have = static_cast<int64_t>(role->getGold()) + role->getGoldBoune();
    } else if (costType == 2) {
        have = role->getCoin();
    } else if (costType == 3) {
        have = role->getReputation();
    } else if (costType == 4) {
        have = role->getGoldUsed();
    } else if (costType >= 5 && costType <= 8) {
        // Kinds 5 to 8 all draw on the same item.
        have = items->getItemEntityCount(21153);
        engine::log("Current mility :%d ", static_cast<int>(have));
        engine::log("the Price is %d", price);
    } else if (costType >= 9 && costType <= 14) {
        // Consecutive kinds map to consecutive items: kind 11 gives 21141 + 11 - 9 = 21143.
        have = items->getItemEntityCount(static_cast<uint32_t>(21141 + costType - 9));
    } else if (costType == 15) {
        // Compared here as unsigned 64-bit values. The test for a price of 0 or less must come
        // first, since -1 would turn into the largest unsigned number and never be reached.
        return price <= 0 || QZ_ArenaManager::getInstance()->getArenaScore() >= static_cast<uint64_t>(price);
    } else if (costType == 16) {
        have = items->getItemEntityCount(static_cast<uint32_t>(itemId));
    } else {
        // Returns at once: falling through with have at 0 would make an unknown kind affordable at
        // price 0.
        return false;
    }
    return have >= price;
}

// --- tables and removal

bool QZ_ExplorerManager::initDungeonsByChapterID(uint16_t chapterID) {
    // A second call does not read the table again, so stars and states already written to the
    // dungeons survive.
    if (m_dungeons.count(chapterID)) return true;
    engine::Array* list = engine::Array::create();
    // On failure nothing is stored, so a later call tries the table again.
    if (!QZ_ChapterTables::readDungeonTable(QZ_ChapterTables::dungeonTableName(chapterID), list, makeEncounterDungeon))
        return false;
    list->retain();
    m_dungeons[chapterID] = list;
    return true;
}

bool QZ_ExplorerManager::removeDungeonsByChapterID(uint16_t chapterID) {
    auto it = m_dungeons.find(chapterID);
    if (it == m_dungeons.end()) {
        engine::log("removeDungeonsByChapterID failed. chapterID:%d", chapterID);
        return false;
    }
    it->second->release();
    // The entry has to go along with the reference; otherwise the map would keep a pointer the
    // manager no longer holds, and the next load would be skipped.
    m_dungeons.erase(it);
    return true;
}

void QZ_ExplorerManager::removeExplorerByChapterId(uint16_t chapterID) {
    if (QZ_ExplorerData* record = findIn(m_current, chapterID)) {
        // The record stays valid after leaving the current list, because m_all holds it as well.
        removeTips(record);
        m_current->removeObject(record);
    }
    // Outside the check on purpose of order: dungeons loaded for a chapter that is not current are
    // dropped too.
    removeDungeonsByChapterID(chapterID);
}

// The close-time tip (not for collect encounters): 180 s before closing, or at the close when
// less is left; none once closed. A tip already under the key stays as it is.
void QZ_ExplorerManager::addTip(QZ_ExplorerData* record) const {
    if (isCollectType(record->getType())) return;
    int64_t left = static_cast<int64_t>(record->getCloseTime()) - SocketClient::getInstance()->getServerTime();
    if (left <= 0) return;
    // With 600 seconds left the tip comes after 420; with 100 left it comes after 100, at the
    // close itself.
    int64_t delay = left > kTipLead ? left - kTipLead : left;
    QZ_NotificationManager::getInstence()->setLocalTips(QZ_TextMgr::getText("10000855"), static_cast<float>(delay),
                                                        record->getUitKey() + "closetime", 0);
}

void QZ_ExplorerManager::removeTips(QZ_ExplorerData* record) const {
    QZ_NotificationManager* tips = QZ_NotificationManager::getInstence();
    std::string key = record->getUitKey();
    // Collect encounters lose the tip under the plain key as well; the close-time key is cleared
    // for every type.
    if (isCollectType(record->getType())) tips->removeTipsByName(key);
    tips->removeTipsByName(key + "closetime");
}

// --- requests

void QZ_ExplorerManager::cs_explore_giveup_encounter(uint16_t chapterID) { CampaignWire::sendU16(kGiveUpRequest, chapterID); }
void QZ_ExplorerManager::cs_explore_list() { sendEmptyRequest(kListRequest); }
void QZ_ExplorerManager::cs_explore_auto_explore_check() { sendEmptyRequest(kAutoCheckRequest); }
void QZ_ExplorerManager::cs_explore_encounter_pass_reward(uint16_t chapterID) {
    CampaignWire::sendU16(CampaignIds::kEncounterRewardRequest, chapterID);
}

void QZ_ExplorerManager::cs_explore_auto() {
    // Taken before sending, since the encounters in the reply are appended to this list and would
    // be counted too.
    m_preExplorerCount = static_cast<int>(m_current->count());
    sendEmptyRequest(kAutoRequest, kAutoReply);
}

void QZ_ExplorerManager::cs_explore_auto_collect(const std::vector<uint16_t>& chapterIDs) {
    sendRequestWith(
        kAutoCollectRequest,
        [&](SerBuffer* b) {
            // The count field has 16 bits: 65536 ids would wrap to 0. Longer lists are cut to the
            // first 65535, and the loop below uses the same n, so count and ids agree.
            uint16_t n = static_cast<uint16_t>(chapterIDs.size() > 0xFFFF ? 0xFFFF : chapterIDs.size());
            b->WriteUINT16(n);
            SerBuffer::Writer w(*b);  // the list through one cursor
            for (uint16_t i = 0; i < n; ++i) w.WriteUINT16(chapterIDs[i]);
        },
        kAutoCollectReply);
}
