/*
 * Fills the mode's lists from XML tables, answers look-ups in them and sends the mode's requests.
 * The constructor registers the reply numbers and loads the chapter, talent and reward tables,
 * while dungeons and buff texts wait for their own init calls. Look-ups scan the lists linearly
 * and hand out pointers to the stored records, not copies. A request puts up the wait mask, sends
 * its number with the number of the reply it expects, and changes none of the manager's own data.
 */
#include "Game/BloodWar/QZ_ManagerPalaceTreasure.h"

#include "Common/SendRequest.h"
#include "Game/BloodWar/PalaceTreasureIds.h"
#include "Game/BloodWar/PalaceTreasureTables.h"
#include "Game/Campaign/QZ_DungeonData.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Array.h"

using namespace PalaceTreasureIds;

QZ_ManagerPalaceTreasure::QZ_ManagerPalaceTreasure()
    : QZ_ManagerSingleton("QZ_ManagerPalaceTreasure",
                          {kBaseInfoReply, kChooseLevelReply, kChapterInfoReply, kBattleReply, kChapterRewardPush,
                           kLevelRewardPush, kReinforceReply, kWinRewardReply, kWinRewardInfoReply,
                           kProficientInfoReply, kGerInfoPush, kChallengeInfoReply},
                          false),
      m_chapterDungeonArr(engine::Array::create()),
      m_rewardGetArr(engine::Array::create()) {
    // These two arrays are raw pointers, so the manager takes its own reference on each here and
    // gives it back in the destructor.
    m_chapterDungeonArr->retain();
    m_rewardGetArr->retain();
    // The results are dropped: a table that cannot be read does not stop construction.
    initPTChapterTemplateXml();
    initPTEnhanceXml();
    initPTRewardXml();
}

QZ_ManagerPalaceTreasure::~QZ_ManagerPalaceTreasure() {
    engine::safeRelease(m_chapterDungeonArr);
    engine::safeRelease(m_rewardGetArr);
}

// --- tables

bool QZ_ManagerPalaceTreasure::initPTChapterXml(uint16_t chapterID) {
    // The id is appended without padding, so chapter 3 gives the prefix followed by "3.xml".
    std::string file = std::string(kChapterFilePrefix) + std::to_string(chapterID) + ".xml";
    if (PalaceTreasureTables::readDungeons(file, m_chapterDungeonArr)) return true;
    // Also throws out whatever was read before the failure. Dungeon pointers handed out earlier
    // lose this list's hold on them.
    m_chapterDungeonArr->removeAllObjects();
    return false;
}
bool QZ_ManagerPalaceTreasure::initPTChapterBuffXml() { return PalaceTreasureTables::readBuffs(kBuffTable, m_chapterBuffArr); }
bool QZ_ManagerPalaceTreasure::initPTRewardXml() { return PalaceTreasureTables::readRewards(kRewardTable, m_rewardArr); }
bool QZ_ManagerPalaceTreasure::initPTEnhanceXml() { return PalaceTreasureTables::readTalents(kTalentTable, m_enhanceArr); }
bool QZ_ManagerPalaceTreasure::initPTChapterTemplateXml() {
    return PalaceTreasureTables::readChapters(kChapterTable, m_chapterTempArr);
}

// --- look-ups

namespace {

// Returns the earliest match in list order, still owned by the list, so it must not be used once
// the list has dropped it.
template <class T, class Match>
T* first(const BWList<T>& list, Match match) {
    for (T* item : list)
        if (match(item)) return item;
    return nullptr;
}

QZ_DungeonData* dungeonAt(const engine::Array* list, unsigned i) {
    return i < list->count() ? static_cast<QZ_DungeonData*>(list->objectAtIndex(i)) : nullptr;
}

}  // namespace

PTGer* QZ_ManagerPalaceTreasure::getGerByIndex(int index) const {
    // The sign is tested before the cast, since -1 as size_t would become the largest index.
    return index < 0 ? nullptr : m_gerArr.at(static_cast<size_t>(index));
}
QZ_DungeonData* QZ_ManagerPalaceTreasure::getChapterDataByIndex(int index) const {
    return index < 0 ? nullptr : dungeonAt(m_chapterDungeonArr, static_cast<unsigned>(index));
}
QZ_DungeonData* QZ_ManagerPalaceTreasure::getChapterDataByID(uint16_t id) const {
    // The loop bound keeps dungeonAt off its null branch, so d can be read unchecked.
    for (unsigned i = 0; i < m_chapterDungeonArr->count(); ++i)
        if (QZ_DungeonData* d = dungeonAt(m_chapterDungeonArr, i); d->getID() == id) return d;
    return nullptr;
}
ChapterTemplate* QZ_ManagerPalaceTreasure::getChapterTempDataByID(uint16_t chapterID) const {
    return first(m_chapterTempArr, [&](ChapterTemplate* t) { return t->getID() == chapterID; });
}
ChapterTemplate* QZ_ManagerPalaceTreasure::getChapterTempDataByPos(uint16_t position) const {
    return first(m_chapterTempArr, [&](ChapterTemplate* t) { return t->getPostion() == position; });
}
ProficientItem* QZ_ManagerPalaceTreasure::getEnhanceDataByID(uint32_t id) const {
    // Searches the proficient records, whereas getEnhanceTemplateByID searches the rows of the
    // talent table.
    return first(m_proficientArr, [&](ProficientItem* p) { return p->getProficientID() == id; });
}
PTEnhanceTemplate* QZ_ManagerPalaceTreasure::getEnhanceTemplateByID(int32_t id) const {
    return first(m_enhanceArr, [&](PTEnhanceTemplate* t) { return t->getEnhanceID() == id; });
}
PTRewardTemplate* QZ_ManagerPalaceTreasure::getRewardTemplateByID(int32_t tier, int32_t chapterNum) const {
    // Tier and chapter number must both match: asking for 2 and 3 passes over a row with 2 and 4.
    return first(m_rewardArr,
                 [&](PTRewardTemplate* t) { return t->getDifficultID() == tier && t->getChapterNum() == chapterNum; });
}
bool QZ_ManagerPalaceTreasure::getChapterChallengedDataByID(uint16_t chapterID) const {
    ChapterChallengedData* d =
        first(m_chapterChallengedArr, [&](ChapterChallengedData* c) { return c->getChapterID() == chapterID; });
    // A chapter without an entry and one whose value is not 1 both give false.
    return d && d->getChallenged() == 1;
}
std::string QZ_ManagerPalaceTreasure::getChapterBuffByID(int32_t buffID) const {
    // Every id gives an empty text until initPTChapterBuffXml has filled this list, which the
    // constructor does not do.
    PTChapterBuffTemplate* b = first(m_chapterBuffArr, [&](PTChapterBuffTemplate* t) { return t->getBufferID() == buffID; });
    return b ? b->getDesc() : std::string();
}
PTRewardTemplate* QZ_ManagerPalaceTreasure::getRewardItemByIndex(int index) const {
    return index < 0 ? nullptr : m_rewardArr.at(static_cast<size_t>(index));
}

// --- requests

namespace {

void wait(float seconds = kWaitSeconds) { QZ_Message::sharedQZ_Message()->showMessage("", seconds); }

}  // namespace

void QZ_ManagerPalaceTreasure::cs_palace_treasure_baseInfo() {
    wait();
    sendEmptyRequest(kBaseInfo, kBaseInfoReply);
}
void QZ_ManagerPalaceTreasure::cs_hgbz_chapter_info(uint16_t chapterID) {
    wait();
    // The lambda holds chapterID by reference, so it may run only before this method returns; the
    // other writers below are bound the same way.
    sendRequestWith(kChapterInfo, [&](SerBuffer* b) { b->WriteUINT16(chapterID); }, kChapterInfoReply);
}
void QZ_ManagerPalaceTreasure::cs_hgbz_choose_level(uint16_t level) {
    wait();
    sendRequestWith(kChooseLevel, [&](SerBuffer* b) { b->WriteUINT16(level); }, kChooseLevelReply);
}
void QZ_ManagerPalaceTreasure::cs_hgbz_battle(uint16_t chapterID, uint16_t dungeonID) {
    wait();
    sendRequestWith(
        kBattle,
        [&](SerBuffer* b) {
            // The write order is the message layout: chapter first, then dungeon, two bytes each.
            b->WriteUINT16(chapterID);
            b->WriteUINT16(dungeonID);
        },
        kBattleReply);
}
void QZ_ManagerPalaceTreasure::cs_hgbz_win_reward_info() {
    wait();
    sendEmptyRequest(kWinRewardInfo, kWinRewardInfoReply);
}
void QZ_ManagerPalaceTreasure::cs_hgbz_win_reward(uint8_t box) {
    wait();
    sendRequestWith(kWinReward, [&](SerBuffer* b) { b->WriteUINT8(box); }, kWinRewardReply);
}
void QZ_ManagerPalaceTreasure::cs_hgbz_proficient_info() {
    wait();
    sendEmptyRequest(kProficientInfo, kProficientInfoReply);
}
void QZ_ManagerPalaceTreasure::cs_hgbz_reinforce(uint32_t proficientID) {
    // The one request that replaces the default wait time.
    wait(kReinforceWaitSeconds);
    sendRequestWith(kReinforce, [&](SerBuffer* b) { b->WriteUINT32(proficientID); }, kReinforceReply);
}
void QZ_ManagerPalaceTreasure::cs_hgbz_chapter_challenge_info() {
    wait();
    sendEmptyRequest(kChallengeInfo, kChallengeInfoReply);
}
