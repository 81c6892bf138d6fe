// The firecracker event.
#pragma once

#include "Common/QZ_ReplyManager.h"

// TODO: stand-in; its own subsystem reads the replies and adds the rest. Here: the registrations of
// its first replies and the first requests the loading sends.
class QZ_FireCrackerManager : public QZ_ManagerSingleton<QZ_FireCrackerManager> {
public:
    static QZ_FireCrackerManager* getInstance() { return instance(); }
    static void destroyInstance() { drop(); }

    // Request 13101, no fields (reply 13102).
    void cs_firecracker_open();
    // What the loading sends: cs_firecracker_open.
    void cs_onLoading_scene() { cs_firecracker_open(); }

private:
    friend class QZ_ManagerSingleton<QZ_FireCrackerManager>;
    QZ_FireCrackerManager();
};
