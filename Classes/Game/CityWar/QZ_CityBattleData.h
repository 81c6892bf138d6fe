// The guild city battle's data.
#pragma once

#include "Common/QZ_ReplyManager.h"

class CB_Replay;

// TODO: stand-in; its own subsystem reads the replies and adds the rest. Here: the registrations of
// its first replies and the first requests the loading sends.
class QZ_CityBattleData : public QZ_ManagerSingleton<QZ_CityBattleData> {
public:
    static QZ_CityBattleData* getInstance() { return instance(); }
    static void destroyInstance() { drop(); }

    // Request 15205, no fields (reply 15206).
    void cs_family_city_info();

    // The phase: 1 bidding, 2 and 3 fights, 4 results (others: none). TODO: set by its replies.
    virtual uint8_t getActivityState() const { return m_activityState; }
    virtual void setActivityState(uint8_t v) { m_activityState = v; }

    // Request 15231: a city duel's replay (reply 15232); nothing without a record.
    void cs_family_city_fight_replay(CB_Replay* replay);

private:
    friend class QZ_ManagerSingleton<QZ_CityBattleData>;
    QZ_CityBattleData();
    uint8_t m_activityState = 0;
};
