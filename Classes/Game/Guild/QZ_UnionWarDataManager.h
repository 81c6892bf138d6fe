// The guild war's data.
#pragma once

#include <cstdint>

#include "Common/QZ_ReplyManager.h"

// TODO: stand-in; its own subsystem reads the replies and adds the rest. Here: the registrations of
// its replies (none known yet) and its life, which the loading counts.
class QZ_UnionWarDataManager : public QZ_ManagerSingleton<QZ_UnionWarDataManager> {
public:
    static QZ_UnionWarDataManager* getInstance() { return instance(); }
    static void destroyInstance() { drop(); }

    // Request 13519: a guild war report's replay (reply 13520).
    void cs_family_fight_replay(uint64_t replayId);
    // The replay id of the guild war report the player is looking at.
    uint64_t getNowReplayID() const { return m_curReplayID; }
    void setNowReplayID(uint64_t id) { m_curReplayID = id; }

private:
    friend class QZ_ManagerSingleton<QZ_UnionWarDataManager>;
    QZ_UnionWarDataManager();
    uint64_t m_curReplayID = 0;
};
