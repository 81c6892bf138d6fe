// The emperor contest's data.
#pragma once

#include <cstdint>

// TODO: stand-in; the contest's state, its reports and the other emperor messages come with its own
// subsystem. Only the requests the fight scenes send are here.
class QZ_EmperorDataManager {
public:
    static QZ_EmperorDataManager* getInstance() { return s_instance ? s_instance : (s_instance = new QZ_EmperorDataManager()); }
    static void destroyInstance() {
        delete s_instance;
        s_instance = nullptr;
    }

    // Request 12817: an emperor contest report's replay (reply 12818).
    void cs_emperor_get_replay(uint64_t replayId);
    // The replay id of the report the player is looking at.
    uint64_t getCurReplayID() const { return m_curReplayID; }
    void setCurReplayID(uint64_t id) { m_curReplayID = id; }

private:
    inline static QZ_EmperorDataManager* s_instance = nullptr;
    uint64_t m_curReplayID = 0;
};
