// The returning players' rewards.
#pragma once

#include "Common/QZ_ReplyManager.h"

// TODO: stand-in; its own subsystem reads the replies and adds the rest. Here: the registrations of
// its first replies and the first requests the loading sends.
class QZ_OldUserReturnData : public QZ_ManagerSingleton<QZ_OldUserReturnData> {
public:
    static QZ_OldUserReturnData* getInstance() { return instance(); }
    static void destroyInstance() { drop(); }

    // Request 14001, no fields (reply 14002).
    void cs_iback_info();

private:
    friend class QZ_ManagerSingleton<QZ_OldUserReturnData>;
    QZ_OldUserReturnData();
};
