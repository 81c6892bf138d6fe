// The arena's data and messages (server module 201).
#pragma once

#include <cstdint>
#include <vector>

#include "Common/QZ_ReplyManager.h"
#include "Game/Arena/ArenaRecords.h"

class ReplyReader;

// The process-wide arena manager: the player's arena state, the ranking, the reports and the
// latest fight's score gain. The arena screens and the arena fight scene read its records and call
// its requests; they refresh themselves on the same reply numbers (registered after it).
class QZ_ArenaManager : public QZ_ManagerSingleton<QZ_ArenaManager> {
public:
    static constexpr float kInfoWait = 5.0f;
    static constexpr float kFightWait = 15.0f;

    static QZ_ArenaManager* getInstance() { return instance(); }
    static void destroyInstance() { drop(); }

    // Request 20105, no fields (reply 20106).
    void cs_arena_info();
    // Sends 20105 after the wait mask (5 s); its reply opens the arena screen in the PvP container.
    void gotoArenaView();
    // Request 20101: u64 general id (reply 20102), after the wait mask (15 s).
    void cs_arena_request(uint64_t gerID);
    // Request 20108, no fields (reply 20109).
    void cs_arena_rank_info();
    // Request 20111, no fields (reply 20112).
    void cs_arena_replay();
    // Request 20114: u64 replay id (reply 20115), after the wait mask (15 s); the id is remembered
    // for the replay scene.
    void cs_arena_view_replay(uint64_t replayID);

    const ArenaBaseInfo& getBaseInfo() const { return m_baseInfo; }
    uint64_t getArenaScore() const { return m_baseInfo.score; }
    uint16_t getRank() const { return m_baseInfo.rank; }
    // The score gained in the latest fight reply.
    uint64_t getLastScoreGain() const { return m_lastScoreGain; }
    bool getGotoView() const { return m_gotoView; }
    uint64_t getReplayID() const { return m_replayID; }
    // The arena values of one of the player's generals, or none.
    const p_arena_gers_info* getArenaGerInfo(uint64_t gerID) const;
    // The own row when the rank is the own row's, else the first ranking row of that rank, or none.
    const ArenaRankData* getRankData(int rank) const;
    const ArenaRankData& getMyRankData() const { return m_stMyRankData; }
    const std::vector<ArenaRankData>& getRankList() const { return m_rankList; }
    // The report of that replay id, or none.
    const ArenaReportData* getReportData(uint64_t replayID) const;
    const std::vector<ArenaReportData>& getReportList() const { return m_reportList; }

    void sc_arena_fight(ReplyReader& r);
    void sc_arena_info(ReplyReader& r);
    void sc_arena_rank_info(ReplyReader& r);
    void sc_arena_replay(ReplyReader& r);
    void sc_arena_view_replay(ReplyReader& r);

protected:
    void onReply(uint16_t number, SerBuffer* buffer) override;

private:
    friend class QZ_ManagerSingleton<QZ_ArenaManager>;
    QZ_ArenaManager();
    ~QZ_ArenaManager() override;

    void clearRankList();
    void readRankRow(ReplyReader& r, ArenaRankData& row);

    ArenaBaseInfo m_baseInfo;
    std::vector<ArenaRankData> m_rankList;
    ArenaRankData m_stMyRankData;
    std::vector<ArenaReportData> m_reportList;
    uint64_t m_lastScoreGain = 0;
    bool m_gotoView = false;
    uint64_t m_replayID = 0;
};
