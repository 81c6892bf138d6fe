// The blood war mode's data: its fight series and replay series.
#pragma once

#include <string>
#include <vector>

#include "Game/Fight/FightRecord.h"

// One fight of a series with its two names (the opponent's first).
struct BloodWarFight {
    sc_fight* fight = nullptr;  // freed by the scene that plays it
    std::string attackName;
    std::string defenceName;
};

// TODO: stand-in; the line-ups, skills, shops, buffs, chapters, rewards and the blood war messages
// come with its own subsystem. Only the series the fight scene walks are here.
class QZ_ManagerBloodWar {
public:
    struct ReplayItem {
        std::vector<BloodWarFight> fights;
    };

    static QZ_ManagerBloodWar* getInstance() {
        return s_instance ? s_instance : (s_instance = new QZ_ManagerBloodWar());
    }
    static void destroyInstance() {
        delete s_instance;
        s_instance = nullptr;
    }

    std::vector<BloodWarFight>& getFightList() { return m_fights; }
    int getCurFightIndex() const { return m_curFight; }
    void setCurFightIndex(int index) { m_curFight = index; }
    ReplayItem& getReplayItem() { return m_replay; }
    int getCurReplayIndex() const { return m_curReplay; }
    void setCurReplayIndex(int index) { m_curReplay = index; }

private:
    inline static QZ_ManagerBloodWar* s_instance = nullptr;
    std::vector<BloodWarFight> m_fights;
    int m_curFight = 0;
    ReplayItem m_replay;
    int m_curReplay = 0;
};
