// The mammon (fortune) event's data.
#pragma once

#include "Common/QZ_ReplyManager.h"

// TODO: stand-in; its own subsystem reads the replies and adds the rest. Here: the registrations of
// its first replies and the first requests the loading sends.
class QZ_MammonData : public QZ_ManagerSingleton<QZ_MammonData> {
public:
    static QZ_MammonData* getInstance() { return instance(); }
    static void destroyInstance() { drop(); }

    // Request 15901, no fields (reply 15902).
    void cs_fortune_info();

private:
    friend class QZ_ManagerSingleton<QZ_MammonData>;
    QZ_MammonData();
};
