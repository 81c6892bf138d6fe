// The red cliff (battleship and island) mode's data.
#pragma once

#include <cstdint>

// TODO: stand-in; the ships, islands, kill lists and the other red cliff messages come with its own
// subsystem. Only the requests the fight scenes send are here.
class QZ_DataRedCliff {
public:
    static QZ_DataRedCliff* getInstance() { return s_instance ? s_instance : (s_instance = new QZ_DataRedCliff()); }
    static void destroyInstance() {
        delete s_instance;
        s_instance = nullptr;
    }

    // Request 16439: an island fight's replay (reply 16440).
    void cs_familyShip_viewReplay(uint32_t replayId, uint16_t islandId);

private:
    inline static QZ_DataRedCliff* s_instance = nullptr;

};
