// The three-versus-three mode's data.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Common/QZ_ReplyManager.h"
#include "Game/Arena/TVTRecords.h"
#include "Game/Fight/FightRecord.h"

class QZ_RewardData;
class ReplyReader;

// Sends every request of the event, reads its replies and keeps what the screens show and the
// state of the fight series the fight scene plays. Fights from the next-fight index on belong to
// the manager (freed when the list is emptied or the manager goes); the ones already shown
// belong to their scenes.
class QZ_TVTManager : public QZ_ManagerSingleton<QZ_TVTManager> {
public:
    static QZ_TVTManager* getInstance() { return instance(); }
    static void destroyInstance() { drop(); }

    // --- requests; each but the quiet is-open shows the wait mask " " first (20 s, 30 s for
    // the change of positions).
    void cs_teampvp_info();
    void cs_teampvp_rankinfo();
    // type 1 own reports, 2 famous reports.
    void cs_teampvp_myreplay(uint8_t type);
    // Nothing without an info record; the energy prompt when the fight costs more than the role has.
    void cs_teampvp_fight();
    // side 1 own squad, 2 enemy squad; nothing without an info record; the charge box when the
    // refresh is not free and gold plus bonus gold is short of its cost.
    void cs_teampvp_refresh(uint8_t side);
    void cs_teampvp_changepos(uint8_t from, uint8_t to);
    void cs_view_replay(uint64_t replayId);
    void cs_teampvp_is_open(bool wait);
    void cs_teampvp_close();
    // The next answer opens the main screen; asks whether the event is open (with the wait mask).
    void gotoTvtView();
    bool getGotoView() const { return m_gotoView; }
    bool getIsOpen() const { return m_isOpen; }
    void setIsOpen(bool open) { m_isOpen = open; }

    // --- records; null until their first reply.
    const p_teampvp_info* getInfo() const { return m_info.get(); }
    const p_teampvp_first_three_info* getFirstThree() const { return m_firstThree.get(); }
    const std::vector<p_teampvp_rank>& getRankList() const { return m_rankList; }
    const std::vector<p_personal_replay>& getMyReplays() const { return m_myReplays; }
    const std::vector<p_gold_replay>& getGoldReplays() const { return m_goldReplays; }

    // --- the series being played (live or replayed)
    std::vector<sc_fight*>& getFightList() { return m_fights; }
    // Frees the fights not yet shown and empties the list.
    void clearFights();
    // The index of the next fight to show.
    uint16_t getSeriesIndex() const { return m_seriesIndex; }
    void setSeriesIndex(uint16_t index) { m_seriesIndex = index; }
    // Live series: the position (1 to 3) of each side's fighter; replay: the index into its side.
    uint8_t getTeam1Pos() const { return m_team1Pos; }
    void setTeam1Pos(uint8_t pos) { m_team1Pos = pos; }
    uint8_t getTeam2Pos() const { return m_team2Pos; }
    void setTeam2Pos(uint8_t pos) { m_team2Pos = pos; }
    // The squads copied when the fight reply came: side 1 own, any other the enemy's.
    std::vector<p_team_member>& getTeam(uint8_t side) { return side == 1 ? m_ownFighters : m_enemyFighters; }
    // The first fighter of the side at that position, or null.
    p_team_member* ge_team_member_by_pos(uint8_t position, uint8_t side);
    // The replay's squads: side 1 its own, any other the other side.
    std::vector<p_team_member>& getReplaySide(uint8_t side) { return side == 1 ? m_replayOwn : m_replayOther; }
    // The name at that index of a replay side; "" past its end.
    std::string getReplayName(uint8_t side, uint8_t index);
    // The gains and reward blocks of the last series.
    uint16_t getCoin() const { return m_coin; }
    uint16_t getExp() const { return m_exp; }
    uint16_t getScore() const { return m_score; }
    void setResultValues(uint16_t coin, uint16_t exp, uint16_t score) {
        m_coin = coin;
        m_exp = exp;
        m_score = score;
    }
    const std::vector<QZ_RewardData*>& getRewardArray() const { return m_rewards; }

protected:
    void onReply(uint16_t number, SerBuffer* buffer) override;

private:
    friend class QZ_ManagerSingleton<QZ_TVTManager>;
    QZ_TVTManager();
    ~QZ_TVTManager() override;

    void wait(float seconds = 0);
    void openMainScreen();
    void clearRewards();
    p_teampvp_info& info();
    void sc_teampvp_info(ReplyReader& r);
    void sc_teampvp_rankinfo(ReplyReader& r);
    void sc_teampvp_myreplay(ReplyReader& r);
    void sc_teampvp_fight(ReplyReader& r);
    void sc_teampvp_refresh(ReplyReader& r);
    void sc_teampvp_changepos(ReplyReader& r);
    void sc_view_replay(ReplyReader& r);
    void sc_teampvp_is_open(ReplyReader& r);
    void sc_teampvp_close(ReplyReader& r);
    // Reads n fights of that type into the list; false when one could not be read.
    bool readFights(ReplyReader& r, int32_t type);

    std::unique_ptr<p_teampvp_info> m_info;
    std::unique_ptr<p_teampvp_first_three_info> m_firstThree;
    std::vector<p_team_member> m_ownFighters, m_enemyFighters;
    std::vector<p_teampvp_rank> m_rankList;
    std::vector<p_personal_replay> m_myReplays;
    std::vector<p_gold_replay> m_goldReplays;
    std::vector<sc_fight*> m_fights;
    std::vector<p_team_member> m_replayOwn, m_replayOther;
    std::vector<QZ_RewardData*> m_rewards;  // retained
    uint16_t m_seriesIndex = 0;
    uint8_t m_team1Pos = 0;
    uint8_t m_team2Pos = 0;
    uint16_t m_coin = 0, m_exp = 0, m_score = 0;
    bool m_isOpen = false;
    bool m_gotoView = false;
};
