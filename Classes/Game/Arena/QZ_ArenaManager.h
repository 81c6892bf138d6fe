// The arena's data.
#pragma once

#include <cstdint>

// TODO: stand-in; the arena's ranks, opponents, rewards and the other arena messages come with its own
// subsystem. Only the requests the fight scenes send are here.
class QZ_ArenaManager {
public:
    static QZ_ArenaManager* getInstance() { return s_instance ? s_instance : (s_instance = new QZ_ArenaManager()); }
    static void destroyInstance() {
        delete s_instance;
        s_instance = nullptr;
    }

    // Request 20114: an arena fight's replay (reply 20115).
    void cs_arena_view_replay(uint64_t replayId);
    // The arena score and the 64-bit value the arena result screen is given.
    uint16_t getScore() const { return m_score; }
    void setScore(uint16_t score) { m_score = score; }
    uint64_t getResultValue() const { return m_resultValue; }
    void setResultValue(uint64_t value) { m_resultValue = value; }

private:
    inline static QZ_ArenaManager* s_instance = nullptr;
    uint16_t m_score = 0;
    uint64_t m_resultValue = 0;
};
