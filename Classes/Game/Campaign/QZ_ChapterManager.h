// The campaign's chapters and their dungeons.
#pragma once

#include <cstdint>
#include <map>

#include "Game/Campaign/QZ_ChapterData.h"
#include "Game/Campaign/QZ_DungeonData.h"
#include "engine/Array.h"

// TODO: stand-in with the two lookups the banner uses; the chapter tables, the three sets and the
// campaign messages are missing. Until the tables are read, chapters are added with addChapter.
class QZ_ChapterManager {
public:
    static QZ_ChapterManager* getInstance();
    static void destroyInstance();

    // The chapter of that id, or null.
    QZ_ChapterData* getChapterDataByID(uint16_t id) const;
    // The chapter's dungeons (QZ_DungeonData), or null.
    engine::Array* getDungeonArrayByChapterID(uint16_t id) const;

    // TODO: replaced by the chapter table reader; keeps (retains) a chapter and its dungeons.
    void addChapter(QZ_ChapterData* chapter, engine::Array* dungeons);

    // TODO: the furthest campaign dungeon reached comes with the campaign's messages; set by callers.
    uint16_t getNowDungeon() const { return m_nowDungeon; }
    void setNowDungeon(uint16_t v) { m_nowDungeon = v; }

private:
    QZ_ChapterManager() = default;
    ~QZ_ChapterManager();
    static QZ_ChapterManager* s_instance;
    std::map<uint16_t, std::pair<QZ_ChapterData*, engine::Array*>> m_chapters;
    uint16_t m_nowDungeon = 0;
};
