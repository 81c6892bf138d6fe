// The mining mode's data.
#pragma once

#include <cstdint>

// TODO: stand-in of the mining data; only the first-data request is here (dig counts, partner
// invitations and the replies are missing).
class QZ_MiningDataManager {
public:
    static QZ_MiningDataManager* getInstance() { return s_instance ? s_instance : (s_instance = new QZ_MiningDataManager()); }
    static void destroyInstance() {
        delete s_instance;
        s_instance = nullptr;
    }

    // Request 13701, no fields (reply 13702).
    void cs_mine_info();
    // Request 13735: a mining fight's replay (reply 13736).
    void cs_mine_replay(uint64_t replayId);

private:
    inline static QZ_MiningDataManager* s_instance = nullptr;
};
