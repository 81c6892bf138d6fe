// One of the campaign's three chapter sets: its chapters, the dungeons loaded so far and the
// player's frontier in it.
#pragma once

#include <cstdint>
#include <map>

class QZ_ChapterData;
namespace engine {
class Array;
}

// Owns its chapter array and every dungeon array it loaded (retained, released with the set).
// Dungeon tables are read on first use and kept; a table that cannot be read is asked again
// the next time.
class QZ_ChapterSet {
public:
    QZ_ChapterSet();
    ~QZ_ChapterSet();
    QZ_ChapterSet(const QZ_ChapterSet&) = delete;
    QZ_ChapterSet& operator=(const QZ_ChapterSet&) = delete;

    // The chapters, in table order.
    engine::Array* chapters() const { return m_chapters; }
    // The first chapter of that id (linear search in table order), or null.
    QZ_ChapterData* chapterByID(uint16_t id) const;
    // Reads the chapter's dungeon table unless it was read; true when its entry exists now.
    bool initDungeons(uint16_t chapterID);
    // The chapter's dungeons, loaded first; null when the table cannot be read.
    engine::Array* dungeons(uint16_t chapterID);
    // The entry of the chapter when its dungeons were loaded, without loading; null otherwise.
    engine::Array* loadedDungeons(uint16_t chapterID) const;

    // The first dungeon not yet passed and the chapter in progress; 0 until the server says.
    uint16_t nowDungeon() const { return m_nowDungeon; }
    uint16_t nowChapter() const { return m_nowChapter; }
    void setNowDungeon(uint16_t id) { m_nowDungeon = id; }
    void setNowChapter(uint16_t id) { m_nowChapter = id; }

    // Chapters below the current one are passed (1), the current one in progress (2), the
    // others keep theirs; every dungeon (loaded now if needed) goes back to 0 stars and full fights.
    void applyFrontier();

private:
    engine::Array* m_chapters;                      // retained
    std::map<uint16_t, engine::Array*> m_dungeons;  // retained
    uint16_t m_nowDungeon = 0;
    uint16_t m_nowChapter = 0;
};
