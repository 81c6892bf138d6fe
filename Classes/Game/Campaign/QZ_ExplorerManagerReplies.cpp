// The explorer manager's explore and encounter replies.
#include "Common/QZ_TextMgr.h"
#include "Common/ReplyReader.h"
#include "Game/Campaign/ExplorerIds.h"
#include "Game/Campaign/QZ_ExpDungeonData.h"
#include "Game/Campaign/QZ_ExplorerManager.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Log.h"

using namespace ExplorerIds;

namespace {

// A 10505 entry: u16 dungeon id, u8 stars.
constexpr uint32_t kDungeonEntryBytes = 3;

QZ_ExpDungeonData* dungeonAt(engine::Array* list, uint32_t i) {
    return i < list->count() ? static_cast<QZ_ExpDungeonData*>(list->objectAtIndex(i)) : nullptr;
}

void showBox(const char* title, const char* text, const char* button) {
    QZ_Message::sharedQZ_Message()->showMessage(title, text, button);
}

}  // namespace

// Entry: u16 chapter id, u32 close time, u32 collect end time, u8 collected. Ids the table lacks
// are read in full and skipped. An explore (10502, 10533) marks the pass reward not taken; an auto
// explore first takes a record that is already current out of the list, whatever its type, and
// marks a fight chapter to show.
void QZ_ExplorerManager::readEncounters(ReplyReader& r, uint16_t count, EntryMode mode) {
    for (auto list = r.entries(count, kEncounterEntryBytes); list.next();) {
        uint16_t id = 0;
        uint32_t closeTime = 0, collectEnd = 0;
        uint8_t collected = 0;
        if (!r.u16(id) || !r.u32(closeTime) || !r.u32(collectEnd) || !r.u8(collected)) return;
        QZ_ExplorerData* record = getExplorerInAllDataByID(id);
        if (!record) continue;
        if (mode == EntryMode::Auto && m_current->containsObject(record)) m_current->removeObject(record);
        if (mode != EntryMode::List) record->setPerfectRewarded(false);
        record->setCloseTime(static_cast<int32_t>(closeTime));
        record->setCollectEndTime(static_cast<int32_t>(collectEnd));
        record->setIsCollected(collected != 0);
        record->setPos(-1);
        if (mode == EntryMode::Auto && record->getType() == kTypeFight) record->setNeedToShow(true);
        m_current->addObject(record);
        addTip(record);
    }
}

// 10502: u8 result; 1 and 6: u16 count, count x encounter entry (added for 1 only), then the
// explore reward, left to the caller; 2 to 5: failure shown in a box.
uint8_t QZ_ExplorerManager::sc_explore_one(ReplyReader& r) {
    uint8_t result = 0;
    if (!r.u8(result)) return 0;
    if (result == 1 || result == 6) {
        uint16_t count = 0;
        if (!r.u16(count)) return result;
        if (result == 1) {
            readEncounters(r, count, EntryMode::One);
        } else {
            auto list = r.entries(count, kEncounterEntryBytes);
            r.skip(list.size() * kEncounterEntryBytes);
        }
        return result;
    }
    static const char* const kTexts[] = {"10000272", "10000273", "10000274", "10000030"};
    if (result >= 2 && result <= 5)
        showBox(QZ_TextMgr::getText("10000271").c_str(), QZ_TextMgr::getText(kTexts[result - 2]).c_str(),
                QZ_TextMgr::getText("10000014").c_str());
    return result;
}

// 10505: u16 chapter id, u16 count, count x {u16 dungeon id, u8 stars}, u8 next state. The first
// dungeon becomes touchable; listed ones get their stars (state 0 when starred); the next state
// goes to the dungeon after the one at the reply position of the last starred entry (the first
// dungeon when none is starred). Unknown ids are read and skipped.
void QZ_ExplorerManager::sc_explore_dungeon_list(SerBuffer* buffer) {
    ReplyReader r(buffer);
    uint16_t chapterID = 0;
    if (!r.u16(chapterID)) return;
    engine::Array* dungeons = getDungeonArrayByChapterID(chapterID);
    if (!dungeons) {
        engine::log("sc_battle_info error chapterID:%d", chapterID);
        return;
    }
    if (QZ_ExpDungeonData* first = dungeonAt(dungeons, 0)) first->setIsCanTouch(true);
    uint16_t count = 0;
    if (!r.u16(count)) return;
    int lastStarred = -1;
    {
        auto list = r.entries(count, kDungeonEntryBytes);
        for (uint32_t i : list) {
            uint16_t id = 0;
            uint8_t stars = 0;
            if (!r.u16(id) || !r.u8(stars)) break;
            for (engine::Ref* o : *dungeons) {
                auto* d = static_cast<QZ_ExpDungeonData*>(o);
                if (d->getID() != id) continue;
                d->setBestScore(stars);
                if (stars) d->setState(0);
                break;
            }
            if (stars) lastStarred = static_cast<int>(i);
        }
    }
    uint8_t next = 0;
    if (!r.u8(next)) return;
    if (QZ_ExpDungeonData* d = dungeonAt(dungeons, static_cast<uint32_t>(lastStarred + 1)))
        d->setState(static_cast<int8_t>(next));
}

// 10509: u16 chapter id. The encounter closed: off the current list, its dungeons dropped (its
// notifications stay).
void QZ_ExplorerManager::sc_explore_delete_encounter(SerBuffer* buffer) {
    ReplyReader r(buffer);
    uint16_t chapterID = 0;
    if (!r.u16(chapterID)) return;
    if (QZ_ExplorerData* record = getExplorerDataByID(chapterID)) m_current->removeObject(record);
    removeDungeonsByChapterID(chapterID);
}

// 10513: u16 count, count x encounter entry. Every kind is reset first (close time 0, loaded
// dungeons to 0 stars and state 100), the shop slots cleared and the list emptied.
void QZ_ExplorerManager::sc_explore_list(SerBuffer* buffer) {
    ReplyReader r(buffer);
    for (engine::Ref* o : *m_all) static_cast<QZ_ExplorerData*>(o)->setCloseTime(0);
    for (auto& entry : m_dungeons) {
        for (engine::Ref* o : *entry.second) {
            auto* d = static_cast<QZ_ExpDungeonData*>(o);
            d->setBestScore(0);
            d->setState(100);
        }
    }
    m_gerShop = m_itemShop = m_steriousShop = nullptr;
    m_shops.clear();
    m_current->removeAllObjects();
    uint16_t count = 0;
    if (!r.u16(count)) return;
    readEncounters(r, count, EntryMode::List);
}

// 10519: u8 the VIP level from which auto explore may be switched on.
void QZ_ExplorerManager::sc_explore_auto_explore_check(SerBuffer* buffer) {
    ReplyReader r(buffer);
    r.u8(m_autoExplorerVipLimit);
}

// 10521: u8 result; 1 taken (the popup reacts), 2 and others failures shown in a box.
void QZ_ExplorerManager::sc_explore_encounter_pass_reward(SerBuffer* buffer) {
    ReplyReader r(buffer);
    QZ_Message::sharedQZ_Message()->removeALLMessage();
    uint8_t result = 0;
    if (!r.u8(result) || result == 1) return;
    engine::log("sc_battle_perfect_reward errcode:%d", result);
    showBox(QZ_TextMgr::getText("10000162").c_str(), QZ_TextMgr::getText(result == 2 ? "10000282" : "10000283").c_str(),
            QZ_TextMgr::getText("10000014").c_str());
}

// 10533: u8 result; 1: u16 count, count x encounter entry, then the summed explore reward (read
// by the explore button); 2: no uses left; others: unknown error.
void QZ_ExplorerManager::sc_explore_auto(SerBuffer* buffer) {
    ReplyReader r(buffer);
    uint8_t result = 0;
    if (!r.u8(result)) return;
    if (result != 1) {
        showBox("探索", result == 2 ? "探索次数不足" : "未知错误", "确定");
        return;
    }
    uint16_t count = 0;
    if (!r.u16(count)) return;
    readEncounters(r, count, EntryMode::Auto);
}

// 10535: u16 count, count x u16 chapter id: the collected encounters, taken off the list.
void QZ_ExplorerManager::sc_explore_auto_collect(SerBuffer* buffer) {
    ReplyReader r(buffer);
    QZ_Message::sharedQZ_Message()->removeALLMessage();
    uint16_t count = 0;
    if (!r.u16(count)) return;
    for (auto list = r.entries(count, 2); list.next();) {
        uint16_t id = 0;
        if (!r.u16(id)) break;
        removeExplorerByChapterId(id);
    }
}
