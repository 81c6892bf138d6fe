// The cross-server contest's data.
#pragma once

#include <cstdint>

// TODO: stand-in; the contest's state, its reports and the other cross-server messages come with its
// own subsystem. Only the requests the fight scenes send are here.
class QZ_OnesData {
public:
    static QZ_OnesData* getInstance() { return s_instance ? s_instance : (s_instance = new QZ_OnesData()); }
    static void destroyInstance() {
        delete s_instance;
        s_instance = nullptr;
    }

    // Request 12905: a cross-server report's replay (reply 12906).
    void cs_cross_replay(uint64_t replayId, uint8_t kind);
    // The report the player is looking at: its replay id and kind.
    uint64_t getCurReplayID() const { return m_curReplayID; }
    void setCurReplayID(uint64_t id) { m_curReplayID = id; }
    uint8_t getCurReplayKind() const { return m_curReplayKind; }
    void setCurReplayKind(uint8_t kind) { m_curReplayKind = kind; }

private:
    inline static QZ_OnesData* s_instance = nullptr;
    uint64_t m_curReplayID = 0;
    uint8_t m_curReplayKind = 0;
};
