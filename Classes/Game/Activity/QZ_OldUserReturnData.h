// The returning players' rewards.
#pragma once

#include "Common/QZ_ReplyManager.h"

// TODO: stand-in; its own subsystem reads the replies (14002, 14006) and adds the rest. Here: the
// registrations of its first replies, the first request the loading sends and the three flags the
// main layer reads, set by callers.
class QZ_OldUserReturnData : public QZ_ManagerSingleton<QZ_OldUserReturnData> {
public:
    static QZ_OldUserReturnData* getInstance() { return instance(); }
    static void destroyInstance() { drop(); }

    // Request 14001, no fields (reply 14002).
    void cs_iback_info();

    bool getIsIback() const { return m_back; }
    bool IsOpen() const { return m_open; }
    bool IsCanGetMore() const { return m_more; }
    // TODO: stand-in setter of the three flags.
    void setState(bool back, bool open, bool canGetMore) {
        m_back = back;
        m_open = open;
        m_more = canGetMore;
    }

private:
    friend class QZ_ManagerSingleton<QZ_OldUserReturnData>;
    QZ_OldUserReturnData();
    bool m_back = false, m_open = false, m_more = false;
};
