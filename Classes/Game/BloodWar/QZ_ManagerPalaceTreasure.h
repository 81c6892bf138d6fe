// The palace treasure mode's data.
#pragma once

#include <cstdint>
#include <string>

#include "Common/QZ_Property.h"
#include "Common/QZ_ReplyManager.h"
#include "Game/BloodWar/BloodWarRecords.h"
#include "Game/BloodWar/PalaceTreasureRecords.h"

class QZ_DungeonData;
class ReplyReader;
namespace engine {
class Array;
}

// Loads the mode's tables, keeps what the server reports, sends every request of the mode and
// reads every reply and push. Screens read it directly; it posts no notifications. It registers
// its numbers at creation, before any screen, so a screen's handler sees the updated state.
// Not one of the managers the live-manager count covers.
class QZ_ManagerPalaceTreasure : public QZ_ManagerSingleton<QZ_ManagerPalaceTreasure> {
public:
    static QZ_ManagerPalaceTreasure* getInstance() { return instance(); }
    static void destroyInstance() { drop(); }

    // --- requests; each shows the wait mask (20 s, 20319 2 s) first.
    void cs_palace_treasure_baseInfo();
    void cs_hgbz_chapter_info(uint16_t chapterID);
    void cs_hgbz_choose_level(uint16_t level);
    void cs_hgbz_battle(uint16_t chapterID, uint16_t dungeonID);
    void cs_hgbz_win_reward_info();
    void cs_hgbz_win_reward(uint8_t box);
    void cs_hgbz_proficient_info();
    void cs_hgbz_reinforce(uint32_t proficientID);
    void cs_hgbz_chapter_challenge_info();

    // --- state
    QZ_PROPERTY(uint8_t, Entered)
    QZ_PROPERTY(uint16_t, CurDifficultLevel)
    QZ_PROPERTY(uint16_t, MinDifficultLevel)
    QZ_PROPERTY(uint16_t, MaxDifficultLevel)
    QZ_PROPERTY(uint16_t, CurChapterID)
    QZ_PROPERTY(uint16_t, CurChapterLevel)
    QZ_PROPERTY(uint8_t, NextDungeonState)
    QZ_PROPERTY(uint16_t, CurChapterBuffID)
    QZ_PROPERTY(uint8_t, CurChapterBuffGeted)
    QZ_PROPERTY(uint8_t, OpenState)
    QZ_PROPERTY(uint8_t, FightResult)
    QZ_PROPERTY(uint16_t, GetBuffferID)
    QZ_PROPERTY(uint8_t, LeftChapterNum)
    QZ_PROPERTY(uint8_t, AccomplishChapterNum)
    QZ_PROPERTY(uint8_t, TotalChapterNum)
    QZ_PROPERTY(uint16_t, RewardLevel)
    QZ_PROPERTY(uint8_t, RewardGet1)
    QZ_PROPERTY(uint8_t, RewardGet2)
    QZ_PROPERTY(uint8_t, RewardGet3)
    QZ_PROPERTY(uint32_t, ProficientPoint)

public:
    // --- look-ups; null (false, empty) when nothing matches; the first match wins.
    PTGer* getGerByIndex(int index) const;
    QZ_DungeonData* getChapterDataByIndex(int index) const;
    QZ_DungeonData* getChapterDataByID(uint16_t id) const;
    ChapterTemplate* getChapterTempDataByID(uint16_t chapterID) const;
    ChapterTemplate* getChapterTempDataByPos(uint16_t position) const;
    ProficientItem* getEnhanceDataByID(uint32_t id) const;
    PTRewardTemplate* getRewardTemplateByID(int32_t tier, int32_t chapterNum) const;
    bool getChapterChallengedDataByID(uint16_t chapterID) const;
    std::string getChapterBuffByID(int32_t buffID) const;
    PTRewardTemplate* getRewardItemByIndex(int index) const;
    PTEnhanceTemplate* getEnhanceTemplateByID(int32_t id) const;

    // --- tables; false when the file cannot be read. An unreadable chapter file empties the
    // dungeons, so no screen shows another chapter's.
    bool initPTChapterXml(uint16_t chapterID);
    bool initPTChapterBuffXml();
    bool initPTRewardXml();
    bool initPTEnhanceXml();
    bool initPTChapterTemplateXml();

    // --- the lists the screens read
    BWList<PTRewardTemplate> m_rewardArr;
    BWList<PTEnhanceTemplate> m_enhanceArr;
    BWList<PTChapterBuffTemplate> m_chapterBuffArr;
    engine::Array* m_chapterDungeonArr;  // QZ_DungeonData, retained
    BWList<PTGer> m_gerArr;
    BWList<ProficientItem> m_proficientArr;
    BWList<ChapterTemplate> m_chapterTempArr;
    engine::Array* m_rewardGetArr;  // RewardTempleteValue, retained
    BWList<ChapterChallengedData> m_chapterChallengedArr;

protected:
    void onReply(uint16_t number, SerBuffer* buffer) override;

private:
    friend class QZ_ManagerSingleton<QZ_ManagerPalaceTreasure>;
    QZ_ManagerPalaceTreasure();
    ~QZ_ManagerPalaceTreasure() override;

    void sc_palace_treasure_baseInfo(ReplyReader& r);
    void sc_hgbz_chapter_info(ReplyReader& r);
    void sc_hgbz_choose_level(ReplyReader& r);
    void sc_hgbz_battle(ReplyReader& r);
    void sc_hgbz_chapter_reward(ReplyReader& r);
    void sc_hgbz_win_reward_info(ReplyReader& r);
    void sc_hgbz_win_reward(ReplyReader& r);
    void sc_hgbz_level_reward(ReplyReader& r);
    void sc_hgbz_proficient_info(ReplyReader& r);
    void sc_hgbz_reinforce(ReplyReader& r);
    void sc_update_ger_info(ReplyReader& r);
    void sc_hgbz_chapter_challenge_info(ReplyReader& r);
    void readGerList(ReplyReader& r);
};
