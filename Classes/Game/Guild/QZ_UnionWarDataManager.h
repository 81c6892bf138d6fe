// The guild war's data.
#pragma once

#include <cstdint>

// TODO: stand-in; the war's state, its reports and the other guild war messages come with its own
// subsystem. Only the requests the fight scenes send are here.
class QZ_UnionWarDataManager {
public:
    static QZ_UnionWarDataManager* getInstance() { return s_instance ? s_instance : (s_instance = new QZ_UnionWarDataManager()); }
    static void destroyInstance() {
        delete s_instance;
        s_instance = nullptr;
    }

    // Request 13519: a guild war report's replay (reply 13520).
    void cs_family_fight_replay(uint64_t replayId);
    // The replay id of the guild war report the player is looking at.
    uint64_t getNowReplayID() const { return m_curReplayID; }
    void setNowReplayID(uint64_t id) { m_curReplayID = id; }

private:
    inline static QZ_UnionWarDataManager* s_instance = nullptr;
    uint64_t m_curReplayID = 0;
};
