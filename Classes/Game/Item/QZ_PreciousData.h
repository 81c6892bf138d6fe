// The gems (precious stones) data.
#pragma once

#include "Common/QZ_ReplyManager.h"

// TODO: stand-in; its own subsystem reads the replies and adds the rest. Here: the registrations of
// its first replies and the first requests the loading sends.
class QZ_PreciousData : public QZ_ManagerSingleton<QZ_PreciousData> {
public:
    static QZ_PreciousData* getInstance() { return instance(); }
    static void destroyInstance() { drop(); }

    // Request 16201, no fields (reply 16202).
    void cs_gemstone_info();

private:
    friend class QZ_ManagerSingleton<QZ_PreciousData>;
    QZ_PreciousData();
};
