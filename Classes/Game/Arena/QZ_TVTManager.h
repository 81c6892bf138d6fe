// The three-versus-three mode's data.
#pragma once

#include "Common/QZ_ReplyManager.h"

// TODO: stand-in; its own subsystem reads the replies and adds the rest. Here: the registrations of
// its first replies and the first requests the loading sends.
class QZ_TVTManager : public QZ_ManagerSingleton<QZ_TVTManager> {
public:
    static QZ_TVTManager* getInstance() { return instance(); }
    static void destroyInstance() { drop(); }

    // With wait first shows the wait mask " " for 20 s; request 15819, no fields (reply 15820).
    void cs_teampvp_is_open(bool wait);

private:
    friend class QZ_ManagerSingleton<QZ_TVTManager>;
    QZ_TVTManager();
};
