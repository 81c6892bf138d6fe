// The cross-server world war's data.
#pragma once

#include <cstdint>

// TODO: stand-in of the world war data; only its two first-data requests, the two replay requests
// and the detail request of a player's team are here.
class QZ_WorldWarData {
public:
    static QZ_WorldWarData* getInstance() { return s_instance ? s_instance : (s_instance = new QZ_WorldWarData()); }
    static void destroyInstance() {
        delete s_instance;
        s_instance = nullptr;
    }

    // Request 14601, no fields (reply 14602).
    void cs_alien_info();
    // Request 14613, no fields (reply 14614).
    void cs_alien_guess_info();
    // Request 14630: one of the player's own world war fights again (reply 14631).
    void cs_alien_self_fight_replay(uint64_t replayId);
    // Request 14632: a world war fight's replay (reply 14633).
    void cs_alien_fight_replay(uint64_t replayId);
    // Request 14639: u32 role id (expected 14639); the details arrive as 10443, which the asking
    // compare card reads.
    void cs_alien_view_other_dtl(uint32_t roleID);

private:
    inline static QZ_WorldWarData* s_instance = nullptr;
};
