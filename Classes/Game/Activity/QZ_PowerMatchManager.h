// The fight-power ranking: its deadline, listing end and rows.
#pragma once

#include "Game/Activity/QZ_PowerMatchUnit.h"
#include "Game/Activity/QZ_RankMatchManager.h"

class QZ_PowerMatchManager : public QZ_RankMatchManager<QZ_PowerMatchManager, QZ_PowerMatchUnit> {
public:
    static QZ_PowerMatchManager* getInstance() { return instance(); }
    static void destroy() { drop(); }

    // 11964, no fields (reply 11965).
    void cs_activity_fightpowerRank_open();
    // 11967, no fields (reply 11968).
    void cs_activity_fightpowerRank_refresh();

private:
    friend class QZ_ManagerSingleton<QZ_PowerMatchManager>;
    QZ_PowerMatchManager();
};
