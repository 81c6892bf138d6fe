// The campaign's store: the three chapter sets with their dungeons and the player's progress.
#pragma once

#include <cstdint>

#include "Common/QZ_ReplyManager.h"
#include "Game/Campaign/QZ_ChapterData.h"
#include "Game/Campaign/QZ_ChapterSet.h"
#include "Game/Campaign/QZ_DungeonData.h"
#include "engine/Array.h"

class SerBuffer;

// Made by the loading after login (which sends 10201 at once), destroyed when the player leaves
// the game. Creation reads the three chapter lists and registers 10202, 10209 and 10204, in that
// order, so screens registered for the same numbers read what it already stored. Records handed
// out stay owned by the manager; the popups change their fields after won fights.
class QZ_ChapterManager : public QZ_ManagerSingleton<QZ_ChapterManager> {
public:
    enum SetKind { kNormal = 0, kElite = 1, kHard = 2 };

    static QZ_ChapterManager* getInstance() { return instance(); }
    static void destroyInstance() { drop(); }

    virtual bool getIssuccess() const { return m_issuccess; }
    virtual void setIssuccess(bool v) { m_issuccess = v; }

    // The set of a kind; the set a chapter type names (0 normal, 13 hard, any other elite).
    QZ_ChapterSet& set(SetKind kind) { return m_sets[kind]; }
    QZ_ChapterSet& setOfType(uint8_t chapterType) { return m_sets[kindOfType(chapterType)]; }
    static SetKind kindOfType(uint8_t chapterType);
    // The chapter type given to the last cs_battle_info.
    uint8_t getLastQueriedType() const { return m_lastQueried; }

    engine::Array* getChaperArray() { return m_sets[kNormal].chapters(); }
    engine::Array* getChaperArray2() { return m_sets[kElite].chapters(); }
    engine::Array* getChaperArrayUltra() { return m_sets[kHard].chapters(); }
    QZ_ChapterData* getChapterDataByID(uint16_t id) const { return m_sets[kNormal].chapterByID(id); }
    QZ_ChapterData* getChapterDataByID2(uint16_t id) const { return m_sets[kElite].chapterByID(id); }
    QZ_ChapterData* getChapterDataByIDUltra(uint16_t id) const { return m_sets[kHard].chapterByID(id); }
    bool initDungeonsByChapterID(uint16_t id) { return m_sets[kNormal].initDungeons(id); }
    bool initDungeonsByChapterID2(uint16_t id) { return m_sets[kElite].initDungeons(id); }
    bool initDungeonsByChapterIDUltra(uint16_t id) { return m_sets[kHard].initDungeons(id); }
    engine::Array* getDungeonArrayByChapterID(uint16_t id) { return m_sets[kNormal].dungeons(id); }
    engine::Array* getDungeonArrayByChapterID2(uint16_t id) { return m_sets[kElite].dungeons(id); }
    engine::Array* getDungeonArrayByChapterIDUltra(uint16_t id) { return m_sets[kHard].dungeons(id); }

    uint16_t getNowDungeon() const { return m_sets[kNormal].nowDungeon(); }
    uint16_t getNowChaper() const { return m_sets[kNormal].nowChapter(); }
    uint16_t getNowDungeon2() const { return m_sets[kElite].nowDungeon(); }
    uint16_t getNowChaper2() const { return m_sets[kElite].nowChapter(); }
    uint16_t getNowDungeonUltra() const { return m_sets[kHard].nowDungeon(); }
    uint16_t getNowChapterUltra() const { return m_sets[kHard].nowChapter(); }
    void setNowDungeon(uint16_t v) { m_sets[kNormal].setNowDungeon(v); }
    void setNowChaper(uint16_t v) { m_sets[kNormal].setNowChapter(v); }
    void setNowDungeon2(uint16_t v) { m_sets[kElite].setNowDungeon(v); }
    void setNowChaper2(uint16_t v) { m_sets[kElite].setNowChapter(v); }
    void setNowDungeonUltra(uint16_t v) { m_sets[kHard].setNowDungeon(v); }
    void setNowChapterUltra(uint16_t v) { m_sets[kHard].setNowChapter(v); }

    // The frontier applied to all three sets, or to one.
    void initChapterPassStatus();
    void initChapterPassStatus2() { m_sets[kElite].applyFrontier(); }
    void initChapterPassStatusUltra() { m_sets[kHard].applyFrontier(); }

    // Request 10201, no fields (reply 10202).
    void cs_battle_progress();
    // Remembers the type as the last queried set, loads the chapter's dungeons there and sends
    // 10203 with the chapter id only (reply 10204).
    void cs_battle_info(uint16_t chapterID, uint8_t chapterType);
    // Request 10208: u16 chapter id (reply 10209).
    void cs_battle_perfect_reward(uint16_t chapterID);

    void sc_battle_progress(SerBuffer* buffer);
    void sc_battle_info(SerBuffer* buffer);
    void sc_battle_perfect_reward(SerBuffer* buffer);

protected:
    void onReply(uint16_t number, SerBuffer* buffer) override;

private:
    friend class QZ_ManagerSingleton<QZ_ChapterManager>;
    QZ_ChapterManager();

    QZ_ChapterSet m_sets[3];
    uint8_t m_lastQueried = 0;
    bool m_issuccess = false;
};
