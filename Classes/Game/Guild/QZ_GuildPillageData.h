// The guild garrison and force practice store: its tables, the records its replies bring and the
// delegates through which its screens hear of them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Common/Dispacher.h"
#include "Common/QZ_ReplyManager.h"
#include "Game/Guild/BossDamageRecount.h"
#include "Game/Guild/PillageMessages.h"
#include "Game/Guild/PillageRecords.h"
#include "Game/Guild/PillageTemplates.h"

class QZ_ExplorerData;
class ReplyReader;
namespace engine {
class Array;
}

// Process-wide, made on first use (its tables read then) and dropped when the player leaves the
// game. Every list is replaced wholesale by its reply; the store owns every record it keeps.
// Main thread only.
class QZ_GuildPillageData : public QZ_ManagerSingleton<QZ_GuildPillageData> {
public:
    static QZ_GuildPillageData* getInstance() { return instance(); }
    static void destroyInstance() { drop(); }

    static constexpr const char* kTableDir = "xml/coalition_station/";
    // Location kinds of findLocationById.
    static constexpr int kLocationChapter = 0;
    static constexpr int kLocationBoss = 1;
    static constexpr int kLocationStation = 2;

    virtual p_guildForce* getForceData() const { return m_force.get(); }
    virtual void setForceData(p_guildForce* force) { m_force.reset(force); }
    virtual uint32_t getHeadId() const { return m_headId; }
    virtual void setHeadId(uint32_t id) { m_headId = id; }
    virtual uint64_t getreplayId() const { return m_replayId; }
    virtual void setreplayId(uint64_t id) { m_replayId = id; }
    virtual uint64_t getstage() const { return m_stage; }
    virtual void setstage(uint64_t stage) { m_stage = stage; }

    const std::vector<std::unique_ptr<pillageBase>>& getStations() const { return m_stations; }
    pillageBase* getOwnStation() const { return m_ownStation; }
    uint32_t getStageEndTime() const { return m_stageEndTime; }
    const std::vector<std::unique_ptr<pillageGuildMember>>& getMembers() const { return m_members; }
    const std::vector<std::unique_ptr<pillageReplayLog>>& getReplayLogs() const { return m_replayLogs; }
    const std::vector<std::unique_ptr<p_pillageChapter>>& getChapters() const { return m_chapters; }
    const std::vector<std::unique_ptr<pillageRecordLog>>& getTrophies() const { return m_trophies; }
    const std::vector<std::unique_ptr<pillageBoss>>& getBosses() const { return m_bosses; }
    const std::vector<std::unique_ptr<BossDamageRecount>>& getBossDamages() const { return m_bossDamages; }
    const std::vector<std::unique_ptr<ForceAddLog>>& getForceAddLogs() const { return m_forceAddLogs; }
    const std::vector<pillageBaseTemplage>& getBaseTemplates() const { return m_baseTemplates; }
    const std::vector<pillageLocationTemplate>& getLocations(int kind) const;
    const std::vector<pillageBossTemplate>& getBossTemplates() const { return m_bossTemplates; }
    const std::vector<pillageDungeonTemplate>& getDungeonTemplates() const { return m_dungeonTemplates; }
    const std::vector<ForceTemplate>& getForceTemplates() const { return m_forceTemplates; }
    engine::Array* getChapterTemplates() const { return m_chapterTemplates; }

    // --- tables (each reader empties its list first and gives 0 when its file cannot be read)
    // Station list, base positions, then bosses, chapters and force, stopping at the first
    // table that cannot be read.
    int initConfig();
    int initBoss();
    int initChapter();
    int initForce();
    // The dungeons of one chapter, unless they are loaded (then 0).
    int initDungeon(uint32_t chapterId);

    // --- lookups (first match)
    // The anchor index of the id among locations of that kind, 0 when not found.
    int findLocationById(int kind, uint32_t id) const;
    const pillageBaseTemplage* getPillageTemplateByType(uint32_t type) const;
    // The row of that level; else the table's last row when its level is below (a level above
    // the table gives the top row); else none.
    const ForceTemplate* getForceTemplateByLevel(int level) const;
    const ForceAddLog* getForceAddLogByIndex(int index) const;
    // The icon of the first force row holding that picture, or none.
    const char* getForcePicByPicId(int id) const;
    const pillageDungeonTemplate* getDungeonTemplateById(uint32_t dungeonId) const;
    QZ_ExplorerData* getChapterTemplateById(uint32_t chapterId) const;
    const pillageBossTemplate* getBossTemplateById(uint32_t bossId) const;
    pillageReplayLog* getRePlayLogByReplayId(uint64_t id) const;
    // The member row of that role, or none.
    pillageGuildMember* findMember(uint32_t roleId) const;
    int FuncSwitch(int) const { return 1; }

    // --- delegates
    // Registers the target's handler for each type; a type outside 1 to 255 is skipped with the
    // log "regist delegate failed while trying to regist type :%d!".
    void registDelegate(engine::Ref* target, SEL_DispachHandler handler, const std::vector<int>& types);
    // Removes those types of the target (a bad type logs "unregister delegate failed while trying
    // to unregister type :%d!"), or every registration of the target.
    void unrigistDelegate(engine::Ref* target, const std::vector<int>& types);
    void unrigistDelegate(engine::Ref* target);
    // Calls every live registration of the type; the buffer may be none.
    void dispach(int type, SerBuffer* buffer);
    // A new, empty dispatcher in place of the one in use (the old one is kept until no dispatch
    // runs, so a handler may clear).
    void clear();

    // --- requests (chapter, boss and rob attacks go out only in the battle stage; otherwise the
    // message boxes are removed and "当前不在战斗阶段" is shown)
    void cs_familygarrison_info();                      // 16103
    void cs_familyGarrison_replay(uint8_t kind);        // 16108: 1 attacks, 2 defences, 3 own
    void cs_familyGarrison_trophy_list();               // 16110
    void cs_familyGarrison_member();                    // 16112
    void cs_familyGarrison_change_head(uint32_t headId);  // 16115
    void cs_familyGarrison_atk_chapter(uint32_t dungeonId);  // 16117, guarded
    void cs_familyGarrison_boss_info();                 // 16119
    void cs_familyGarrison_atk_boss();                  // 16121, guarded
    void cs_familyGarrison_rob(uint32_t rank);          // 16123, guarded
    void cs_familyGarrison_chapter_reward();            // 16125
    void cs_familyGarrison_chapter_info();              // 16127
    void cs_familyGarrison_get_replay(uint64_t replayId);  // 16129, keeps the id
    void cs_familyGarrison_bosRecount(uint32_t bossId);  // 16132, after a 5 s wait mask
    void cs_family_force_info();                        // 13268
    void cs_family_force_add();                         // 13270
    void cs_family_force_uple();                        // 13272

private:
    friend class QZ_ManagerSingleton<QZ_GuildPillageData>;
    QZ_GuildPillageData();
    ~QZ_GuildPillageData() override;

    bool inBattleStage() const;
    void releaseDungeons();
    void onReply(uint16_t number, SerBuffer* buffer) override;
    void sc_familygarrison_info(ReplyReader& r);
    void sc_familyGarrison_replay(ReplyReader& r);
    void sc_familyGarrison_trophy_list(ReplyReader& r);
    void sc_familyGarrison_member(ReplyReader& r);
    void sc_familyGarrison_change_head(ReplyReader& r);
    void sc_familyGarrison_atk_chapter(ReplyReader& r, SerBuffer* buffer);
    void sc_familyGarrison_boss_info(ReplyReader& r);
    void sc_familyGarrison_atk_boss(ReplyReader& r, SerBuffer* buffer);
    void sc_familyGarrison_rob(ReplyReader& r, SerBuffer* buffer);
    void sc_familyGarrison_chapter_reward(ReplyReader& r, SerBuffer* buffer);
    void sc_familyGarrison_chapter_info(ReplyReader& r);
    void sc_familyGarrison_get_replay(ReplyReader& r, SerBuffer* buffer);
    void sc_familyGarrison_bosRecount(ReplyReader& r);
    void sc_family_force_info(ReplyReader& r);
    void sc_family_force_add(ReplyReader& r, SerBuffer* buffer);
    void sc_family_force_uplevel(ReplyReader& r);
    // The chapter list of 16118 and 16128 (after their result).
    void readChapters(ReplyReader& r);
    void check_force_add_reward(ReplyReader& r, SerBuffer* buffer);

    p_guildForce* forceRecord();

    std::unique_ptr<p_guildForce> m_force;
    uint32_t m_headId = 0;
    uint64_t m_replayId = 0;
    uint64_t m_stage = 0;
    std::vector<std::unique_ptr<pillageBase>> m_stations;
    pillageBase* m_ownStation = nullptr;
    uint32_t m_stageEndTime = 0;
    std::vector<std::unique_ptr<pillageGuildMember>> m_members;
    std::vector<std::unique_ptr<pillageReplayLog>> m_replayLogs;
    std::vector<std::unique_ptr<p_pillageChapter>> m_chapters;
    std::vector<std::unique_ptr<pillageRecordLog>> m_trophies;
    std::vector<std::unique_ptr<pillageBoss>> m_bosses;
    std::vector<std::unique_ptr<BossDamageRecount>> m_bossDamages;
    std::vector<std::unique_ptr<ForceAddLog>> m_forceAddLogs;

    std::vector<pillageBaseTemplage> m_baseTemplates;
    std::vector<pillageLocationTemplate> m_locations[3];
    std::vector<pillageBossTemplate> m_bossTemplates;
    std::vector<pillageDungeonTemplate> m_dungeonTemplates;  // dungeons retained
    std::vector<ForceTemplate> m_forceTemplates;
    engine::Array* m_chapterTemplates = nullptr;  // QZ_ExplorerData, retained

    std::unique_ptr<Dispacher> m_dispacher;
    std::vector<std::unique_ptr<Dispacher>> m_retired;
    int m_dispatching = 0;
};
