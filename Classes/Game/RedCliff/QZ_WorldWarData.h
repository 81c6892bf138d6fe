// The cross-server world war's data.
#pragma once

#include <cstdint>

// TODO: stand-in; the war's state, guesses, ranks and the other world war messages come with its own
// subsystem. Only the requests the fight scenes send are here.
class QZ_WorldWarData {
public:
    static QZ_WorldWarData* getInstance() { return s_instance ? s_instance : (s_instance = new QZ_WorldWarData()); }
    static void destroyInstance() {
        delete s_instance;
        s_instance = nullptr;
    }

    // Request 14630: one of the player's own world war fights again (reply 14631).
    void cs_alien_self_fight_replay(uint64_t replayId);
    // Request 14632: a world war fight's replay (reply 14633).
    void cs_alien_fight_replay(uint64_t replayId);

private:
    inline static QZ_WorldWarData* s_instance = nullptr;

};
