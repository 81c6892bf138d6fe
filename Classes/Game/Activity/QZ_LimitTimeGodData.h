// The limited-time prayer event.
#pragma once

#include "Common/QZ_ReplyManager.h"

// TODO: stand-in; its own subsystem reads the replies and adds the rest. Here: the registrations of
// its first replies and the first requests the loading sends.
class QZ_LimitTimeGodData : public QZ_ManagerSingleton<QZ_LimitTimeGodData> {
public:
    static QZ_LimitTimeGodData* getInstance() { return instance(); }
    static void destroyInstance() { drop(); }

    // Request 14401, no fields (reply 14402).
    void cs_pray_info();

private:
    friend class QZ_ManagerSingleton<QZ_LimitTimeGodData>;
    QZ_LimitTimeGodData();
};
