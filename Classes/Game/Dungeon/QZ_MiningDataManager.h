// The mining mode's data.
#pragma once

#include <cstdint>

#include "Common/QZ_ReplyManager.h"

// TODO: stand-in of the mining data; its own subsystem reads the replies (dig counts from 13702,
// partner invitations). Here: the registrations, the first requests the loading sends and the
// dig count, set by callers.
class QZ_MiningDataManager : public QZ_ManagerSingleton<QZ_MiningDataManager> {
public:
    static QZ_MiningDataManager* getInstance() { return instance(); }
    static void destoryInstance() { drop(); }
    static void destroyInstance() { drop(); }

    // Request 13701, no fields (reply 13702).
    void cs_mine_info();
    // Request 13703, no fields (reply 13704).
    void cs_mine_explore();
    // Request 13720, no fields (reply 13721).
    void cs_mine_partner_invite_list();
    // Request 13740: u64 last seen replay id (reply 13741). TODO: the id comes from a setting.
    void cs_mine_unread_hist_num();
    // Request 13735: a mining fight's replay (reply 13736).
    void cs_mine_replay(uint64_t replayId);

    // Digs left.
    int getDigTimes() const { return m_digTimes; }
    void setDigTimes(int n) { m_digTimes = n; }

private:
    friend class QZ_ManagerSingleton<QZ_MiningDataManager>;
    QZ_MiningDataManager();
    int m_digTimes = 0;
};
