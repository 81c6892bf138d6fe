#include "Game/Campaign/QZ_ChapterManager.h"

#include "Common/QZ_TextMgr.h"
#include "Common/ReplyReader.h"
#include "Common/SendRequest.h"
#include "Game/Campaign/CampaignIds.h"
#include "Game/Campaign/CampaignWire.h"
#include "Game/Campaign/QZ_ChapterTables.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Log.h"

using namespace CampaignIds;

namespace {

struct ChapterList {
    const char* file;
    QZ_ChapterManager::SetKind kind;
    int forcedType;
};
constexpr ChapterList kLists[] = {
    {"xml/chapter/chapterlist.xml", QZ_ChapterManager::kNormal, QZ_ChapterTables::kTypeOfRow},
    {"xml/chapter/chapterlist2.xml", QZ_ChapterManager::kElite, kTypeElite},
    {"xml/chapter/chapterlist3.xml", QZ_ChapterManager::kHard, kTypeHard},
};

// A 10204 entry: u16 dungeon id, u16 fights left, u8 stars.
constexpr uint32_t kDungeonEntryBytes = 5;

}  // namespace

QZ_ChapterManager::QZ_ChapterManager()
    : QZ_ManagerSingleton("QZ_ChapterManager", {kProgressReply, kPerfectRewardReply, kChapterInfoReply}) {
    for (const ChapterList& list : kLists)
        if (!QZ_ChapterTables::readChapterList(list.file, m_sets[list.kind].chapters(), list.forcedType))
            engine::log("init chapterlist.xml failed.");
}

QZ_ChapterManager::SetKind QZ_ChapterManager::kindOfType(uint8_t chapterType) {
    if (chapterType == kTypeNormal) return kNormal;
    return chapterType == kTypeHard ? kHard : kElite;
}

void QZ_ChapterManager::initChapterPassStatus() {
    for (QZ_ChapterSet& s : m_sets) s.applyFrontier();
}

void QZ_ChapterManager::cs_battle_progress() { sendEmptyRequest(kProgressRequest); }

void QZ_ChapterManager::cs_battle_info(uint16_t chapterID, uint8_t chapterType) {
    m_lastQueried = chapterType;
    setOfType(chapterType).initDungeons(chapterID);
    CampaignWire::sendU16(kChapterInfoRequest, chapterID);
}

void QZ_ChapterManager::cs_battle_perfect_reward(uint16_t chapterID) {
    CampaignWire::sendU16(kPerfectRewardRequest, chapterID);
}

void QZ_ChapterManager::onReply(uint16_t number, SerBuffer* buffer) {
    switch (number) {
        case kProgressReply: sc_battle_progress(buffer); break;
        case kChapterInfoReply: sc_battle_info(buffer); break;
        case kPerfectRewardReply: sc_battle_perfect_reward(buffer); break;
        default: QZ_ReplyManager::onReply(number, buffer); break;
    }
}

// 10202: u16 current dungeon and u16 current chapter of the normal, elite and hard set, u16 count,
// count x u16 chapter id (chapters that count as fully starred). Nothing changes unless the
// normal pair reads; a pair cut later keeps the set's old frontier.
void QZ_ChapterManager::sc_battle_progress(SerBuffer* buffer) {
    ReplyReader r(buffer);
    uint16_t dungeon = 0, chapter = 0;
    if (!r.u16(dungeon) || !r.u16(chapter)) return;
    m_sets[kNormal].setNowDungeon(dungeon);
    m_sets[kNormal].setNowChapter(chapter);
    for (SetKind kind : {kElite, kHard}) {
        if (!r.u16(dungeon) || !r.u16(chapter)) break;
        m_sets[kind].setNowDungeon(dungeon);
        m_sets[kind].setNowChapter(chapter);
    }
    uint16_t count = 0;
    r.u16(count);
    initChapterPassStatus();
    uint32_t n = r.bounded(count, 2);
    for (uint32_t i = 0; i < n; ++i) {
        uint16_t id = 0;
        if (!r.u16(id)) break;
        for (QZ_ChapterSet& s : m_sets) {
            if (QZ_ChapterData* found = s.chapterByID(id)) {
                found->setIsNicePass(true);
                break;
            }
        }
    }
}

// 10204: u16 chapter id, u8 perfect reward taken (1), u16 count, count x {u16 dungeon id, u16
// fights left, u8 stars}. Read into the set of the last query. Entry i goes to the chapter's i-th
// dungeon (its fields only when the ids match, its stars counted either way); a cut entry ends the
// reply before the perfect-pass check.
void QZ_ChapterManager::sc_battle_info(SerBuffer* buffer) {
    ReplyReader r(buffer);
    uint16_t chapterID = 0;
    if (!r.u16(chapterID)) return;
    QZ_ChapterSet& s = setOfType(m_lastQueried);
    engine::Array* dungeons = s.loadedDungeons(chapterID);
    if (!dungeons) {
        engine::log("sc_battle_info error chapterID:%d", chapterID);
        return;
    }
    uint8_t taken = 0;
    if (!r.u8(taken)) return;
    QZ_ChapterData* chapter = s.chapterByID(chapterID);
    if (chapter) {
        chapter->setPerfectRewarded(taken == 1);
        if (taken == 1) chapter->setIsNicePass(true);
    }
    uint16_t count = 0;
    if (!r.u16(count)) return;
    uint32_t n = r.bounded(count, kDungeonEntryBytes);
    uint16_t stars = 0;
    for (uint32_t i = 0; i < n; ++i) {
        uint16_t id = 0, left = 0;
        uint8_t best = 0;
        if (!r.u16(id) || !r.u16(left) || !r.u8(best)) return;
        auto* dungeon = static_cast<QZ_DungeonData*>(i < dungeons->count() ? dungeons->objectAtIndex(i) : nullptr);
        if (!dungeon) {
            engine::log("dungeon data is null at index:%d", static_cast<int>(i));
            return;
        }
        if (dungeon->getID() == id) {
            dungeon->setLeftTime(left);
            dungeon->setBestScore(best);
        }
        stars = static_cast<uint16_t>(stars + best);
    }
    if (n < count) return;  // the entries were cut
    if (chapter && stars == 3 * dungeons->count()) {
        chapter->setIsPerfectPass(true);
        chapter->setIsNicePass(true);
    }
}

// 10209: u8 result; 1 success (the screens registered for it refresh themselves), 2 and others
// failures shown in a box. Every popup goes first; a reply without its result does nothing more.
void QZ_ChapterManager::sc_battle_perfect_reward(SerBuffer* buffer) {
    ReplyReader r(buffer);
    QZ_Message* message = QZ_Message::sharedQZ_Message();
    message->removeALLMessage();
    uint8_t result = 0;
    if (!r.u8(result) || result == 1) return;
    engine::log("sc_battle_perfect_reward errcode:%d", result);
    message->showMessage(QZ_TextMgr::getText("10000162").c_str(),
                         QZ_TextMgr::getText(result == 2 ? "10000268" : "10000269").c_str(),
                         QZ_TextMgr::getText("10000014").c_str());
}
