// The level ranking: its deadline, listing end and rows.
#pragma once

#include "Game/Activity/QZ_LevelMatchUnit.h"
#include "Game/Activity/QZ_RankMatchManager.h"

class QZ_LevelMatchManager : public QZ_RankMatchManager<QZ_LevelMatchManager, QZ_LevelMatchUnit> {
public:
    static QZ_LevelMatchManager* getInstance() { return instance(); }
    static void destroy() { drop(); }

    // 11959, no fields (reply 11960).
    void cs_activity_levelRank_open();
    // 11962, no fields (reply 11963).
    void cs_activity_levelRank_refresh();

private:
    friend class QZ_ManagerSingleton<QZ_LevelMatchManager>;
    QZ_LevelMatchManager();
};
