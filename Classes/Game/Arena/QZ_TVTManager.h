// The three-versus-three mode's data.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Common/QZ_ReplyManager.h"
#include "Game/Arena/ArenaFightRecords.h"
#include "Game/Fight/FightRecord.h"

// TODO: stand-in; its own subsystem reads the replies and adds the rest. Here: the registrations of
// its first replies and the first requests the loading sends.
class QZ_TVTManager : public QZ_ManagerSingleton<QZ_TVTManager> {
public:
    static QZ_TVTManager* getInstance() { return instance(); }
    static void destroyInstance() { drop(); }

    // With wait first shows the wait mask " " for 20 s; request 15819, no fields (reply 15820).
    void cs_teampvp_is_open(bool wait);
    // Notes that the next answer opens the main screen, then asks whether the event is open (with
    // the wait mask). TODO: the answers 15820 and the info or close reply open the screen.
    void gotoTvtView();
    bool getGotoView() const { return m_gotoView; }
    // The last is-open answer said 1. TODO: set by 15820.
    bool getIsOpen() const { return m_isOpen; }
    void setIsOpen(bool open) { m_isOpen = open; }

    // The series' records (each freed by the scene that plays it) and how many have started.
    std::vector<sc_fight*>& getFightList() { return m_fights; }
    uint16_t getSeriesIndex() const { return m_seriesIndex; }
    void setSeriesIndex(uint16_t index) { m_seriesIndex = index; }
    // The member position of each team in the fight now (the losing team's is raised).
    uint8_t getTeam1Pos() const { return m_team1Pos; }
    void setTeam1Pos(uint8_t pos) { m_team1Pos = pos; }
    uint8_t getTeam2Pos() const { return m_team2Pos; }
    void setTeam2Pos(uint8_t pos) { m_team2Pos = pos; }
    // Members by position, team 1 or 2; the member of team 1 (team = 1) or team 2 at a position,
    // or null.
    std::vector<p_team_member>& getTeam(uint8_t team) { return team == 1 ? m_team1 : m_team2; }
    p_team_member* ge_team_member_by_pos(uint8_t position, uint8_t team) {
        std::vector<p_team_member>& members = getTeam(team);
        return position < members.size() ? &members[position] : nullptr;
    }
    // The replays' member names by position, team 1 or 2 ("" outside).
    std::vector<std::string>& getReplayNames(uint8_t team) { return team == 1 ? m_names1 : m_names2; }
    std::string getReplayName(uint8_t team, uint8_t position) {
        std::vector<std::string>& names = getReplayNames(team);
        return position < names.size() ? names[position] : std::string();
    }
    // The three values and the reward list of the series' result.
    uint16_t getCoin() const { return m_coin; }
    uint16_t getExp() const { return m_exp; }
    uint16_t getScore() const { return m_score; }
    void setResultValues(uint16_t coin, uint16_t exp, uint16_t score) {
        m_coin = coin;
        m_exp = exp;
        m_score = score;
    }
    std::vector<p_reward_unit>& getRewardArray() { return m_rewards; }

    // Request 15817: a three-versus-three replay (reply 15818).
    void cs_view_replay(uint64_t replayId);

private:
    friend class QZ_ManagerSingleton<QZ_TVTManager>;
    QZ_TVTManager();
    std::vector<sc_fight*> m_fights;
    uint16_t m_seriesIndex = 0;
    uint8_t m_team1Pos = 0;
    uint8_t m_team2Pos = 0;
    std::vector<p_team_member> m_team1, m_team2;
    std::vector<std::string> m_names1, m_names2;
    uint16_t m_coin = 0, m_exp = 0, m_score = 0;
    std::vector<p_reward_unit> m_rewards;
    bool m_gotoView = false;
    bool m_isOpen = false;
};
