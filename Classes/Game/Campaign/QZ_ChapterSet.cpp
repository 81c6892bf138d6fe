/*
 * Holds one set's chapters and loads their dungeon tables on demand into a map keyed by chapter
 * id. Lookups that may load go through dungeons(), while loadedDungeons() only consults the map;
 * applying the frontier uses the loading path for every chapter.
 */
#include "Game/Campaign/QZ_ChapterSet.h"

#include "Game/Campaign/QZ_ChapterData.h"
#include "Game/Campaign/QZ_ChapterTables.h"
#include "Game/Campaign/QZ_DungeonData.h"
#include "engine/Array.h"

namespace {
QZ_DungeonData* makeDungeon() { return QZ_DungeonData::create(); }
}  // namespace

QZ_ChapterSet::QZ_ChapterSet() : m_chapters(engine::Array::create()) { m_chapters->retain(); }

QZ_ChapterSet::~QZ_ChapterSet() {
    m_chapters->release();
    for (auto& entry : m_dungeons) entry.second->release();
}

QZ_ChapterData* QZ_ChapterSet::chapterByID(uint16_t id) const {
    for (engine::Ref* o : *m_chapters) {
        auto* chapter = static_cast<QZ_ChapterData*>(o);
        if (chapter->getID() == id) return chapter;
    }
    return nullptr;
}

bool QZ_ChapterSet::initDungeons(uint16_t chapterID) {
    if (m_dungeons.count(chapterID)) return true;
    engine::Array* list = engine::Array::create();
    if (!QZ_ChapterTables::readDungeonTable(QZ_ChapterTables::dungeonTableName(chapterID), list, makeDungeon))
        return false;
    // Retained and stored only after a successful read, so a failed table leaves no entry and the
    // next call tries again.
    list->retain();
    m_dungeons[chapterID] = list;
    return true;
}

engine::Array* QZ_ChapterSet::dungeons(uint16_t chapterID) {
    if (engine::Array* loaded = loadedDungeons(chapterID)) return loaded;
    return initDungeons(chapterID) ? m_dungeons[chapterID] : nullptr;
}

engine::Array* QZ_ChapterSet::loadedDungeons(uint16_t chapterID) const {
    auto it = m_dungeons.find(chapterID);
    return it == m_dungeons.end() ? nullptr : it->second;
}

void QZ_ChapterSet::applyFrontier() {
    for (engine::Ref* o : *m_chapters) {
        auto* chapter = static_cast<QZ_ChapterData*>(o);
        // Relies on ids rising in campaign order: with current chapter 5, chapter 4 becomes 1,
        // chapter 5 becomes 2 and chapter 6 is untouched.
        if (chapter->getID() < m_nowChapter) chapter->setIsPassed(1);
        else if (chapter->getID() == m_nowChapter) chapter->setIsPassed(2);
        engine::Array* list = dungeons(chapter->getID());
        if (!list) continue;
        for (engine::Ref* d : *list) {
            auto* dungeon = static_cast<QZ_DungeonData*>(d);
            // Wipes stars and fights left that an earlier chapter info reply stored; they return
            // with the next such reply.
            dungeon->setBestScore(0);
            dungeon->setLeftTime(dungeon->getMaxTimes());
        }
    }
}
