// The mining mode's data.
#pragma once

#include <cstdint>

// TODO: stand-in; the mines, dig counts, partners and the other mining messages come with its own
// subsystem. Only the requests the fight scenes send are here.
class QZ_MiningDataManager {
public:
    static QZ_MiningDataManager* getInstance() { return s_instance ? s_instance : (s_instance = new QZ_MiningDataManager()); }
    static void destroyInstance() {
        delete s_instance;
        s_instance = nullptr;
    }

    // Request 13735: a mining fight's replay (reply 13736).
    void cs_mine_replay(uint64_t replayId);

private:
    inline static QZ_MiningDataManager* s_instance = nullptr;

};
