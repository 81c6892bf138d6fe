// The mining mode's data.
#pragma once

#include <cstdint>

// TODO: stand-in of the mining data; the dig count is set by callers until the mining subsystem
// reads it from 13702; the replies are missing. The requests are real.
class QZ_MiningDataManager {
public:
    static QZ_MiningDataManager* getInstance() { return s_instance ? s_instance : (s_instance = new QZ_MiningDataManager()); }
    static void destroyInstance() {
        delete s_instance;
        s_instance = nullptr;
    }

    // Request 13701, no fields (reply 13702).
    void cs_mine_info();
    // Request 13720, no fields (reply 13721).
    void cs_mine_partner_invite_list();
    // Request 13740: u64 last seen replay id (reply 13741). TODO: the id comes from a setting.
    void cs_mine_unread_hist_num();

    // Digs left.
    int getDigTimes() const { return m_digTimes; }
    void setDigTimes(int n) { m_digTimes = n; }

    // Request 13735: a mining fight's replay (reply 13736).
    void cs_mine_replay(uint64_t replayId);

private:
    inline static QZ_MiningDataManager* s_instance = nullptr;
    int m_digTimes = 0;
};
