// The campaign's chapters and their dungeons.
#pragma once

#include <cstdint>
#include <map>

#include "Common/QZ_ReplyManager.h"
#include "Game/Campaign/QZ_ChapterData.h"
#include "Game/Campaign/QZ_DungeonData.h"
#include "engine/Array.h"

// TODO: stand-in; its own subsystem reads the replies and adds the rest. Here: the registrations of
// its first replies and the first requests the loading sends.
class QZ_ChapterManager : public QZ_ManagerSingleton<QZ_ChapterManager> {
public:
    static QZ_ChapterManager* getInstance() { return instance(); }
    static void destroyInstance() { drop(); }

    // Request 10201, no fields (reply 10202).
    void cs_battle_progress();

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
    friend class QZ_ManagerSingleton<QZ_ChapterManager>;
    QZ_ChapterManager();
    ~QZ_ChapterManager() override;
    std::map<uint16_t, std::pair<QZ_ChapterData*, engine::Array*>> m_chapters;
    uint16_t m_nowDungeon = 0;
};
