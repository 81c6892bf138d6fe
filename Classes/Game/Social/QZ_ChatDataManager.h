// The chat channels' data.
#pragma once

#include "Common/QZ_ReplyManager.h"

// TODO: stand-in; its own subsystem reads the replies and adds the rest. Here: the registrations of
// its first replies and the first requests the loading sends.
class QZ_ChatDataManager : public QZ_ManagerSingleton<QZ_ChatDataManager> {
public:
    static QZ_ChatDataManager* getInstance() { return instance(); }
    static void destroyInstance() { drop(); }

    // Request 12606, no fields (reply 12607).
    void cs_get_gag_list();

private:
    friend class QZ_ManagerSingleton<QZ_ChatDataManager>;
    QZ_ChatDataManager();
};
