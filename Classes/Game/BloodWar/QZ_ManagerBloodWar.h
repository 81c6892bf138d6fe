// The blood war mode's data.
#pragma once

#include <string>
#include <vector>

#include "Common/QZ_ReplyManager.h"
#include "Game/Fight/FightRecord.h"

// One fight of a series with its two names (the opponent's first).
struct BloodWarFight {
    sc_fight* fight = nullptr;  // freed by the scene that plays it
    std::string attackName;
    std::string defenceName;
};

// TODO: stand-in; its own subsystem reads the replies and adds the rest. Here: the registrations of
// its first replies and the first requests the loading sends.
// Not one of the managers the live-manager count covers.
class QZ_ManagerBloodWar : public QZ_ManagerSingleton<QZ_ManagerBloodWar> {
public:
    static QZ_ManagerBloodWar* getInstance() { return instance(); }
    static void destroyInstance() { drop(); }

    // Request 20201, no fields (reply 20202).
    void cs_blood_activityStatus();

    // 1 while the blood war is open. TODO: set by 20202.
    virtual uint8_t getOpenState() const { return m_openState; }
    virtual void setOpenState(uint8_t v) { m_openState = v; }

    struct ReplayItem {
        std::vector<BloodWarFight> fights;
    };

    std::vector<BloodWarFight>& getFightList() { return m_fights; }
    int getCurFightIndex() const { return m_curFight; }
    void setCurFightIndex(int index) { m_curFight = index; }
    ReplayItem& getReplayItem() { return m_replay; }
    int getCurReplayIndex() const { return m_curReplay; }
    void setCurReplayIndex(int index) { m_curReplay = index; }

private:
    friend class QZ_ManagerSingleton<QZ_ManagerBloodWar>;
    QZ_ManagerBloodWar();
    std::vector<BloodWarFight> m_fights;
    int m_curFight = 0;
    ReplayItem m_replay;
    int m_curReplay = 0;
    uint8_t m_openState = 0;
};
