// The charts (ranking) data.
#pragma once

#include "Common/QZ_ReplyManager.h"

// TODO: stand-in of the charts manager; its own subsystem reads 15110 (rankings, rewards, tasks and
// end time). Here: the registration and the open request.
class QZ_ChartsManager : public QZ_ManagerSingleton<QZ_ChartsManager> {
public:
    static QZ_ChartsManager* getInstance() { return instance(); }
    static void DestroyInstance() { drop(); }
    static void destroyInstance() { drop(); }

    // Request 15110, no fields, expecting 15110; remembers the flag.
    void cs_ranking_open(bool open);
    bool getRankingOpen() const { return m_open; }

private:
    friend class QZ_ManagerSingleton<QZ_ChartsManager>;
    QZ_ChartsManager();
    bool m_open = false;
};
