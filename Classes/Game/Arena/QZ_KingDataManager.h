// The king contest's data.
#pragma once

#include <cstdint>

// TODO: stand-in; the contest's state, its reports and the other king messages come with its own
// subsystem. Only the requests the fight scenes send are here.
class QZ_KingDataManager {
public:
    static QZ_KingDataManager* getInstance() { return s_instance ? s_instance : (s_instance = new QZ_KingDataManager()); }
    static void destroyInstance() {
        delete s_instance;
        s_instance = nullptr;
    }

    // Request 12140: a king contest report's replay (reply 12141).
    void cs_king_replay(uint64_t replayId);
    // The replay id of the report the player is looking at.
    uint64_t getCurReplayID() const { return m_curReplayID; }
    void setCurReplayID(uint64_t id) { m_curReplayID = id; }

private:
    inline static QZ_KingDataManager* s_instance = nullptr;
    uint64_t m_curReplayID = 0;
};
