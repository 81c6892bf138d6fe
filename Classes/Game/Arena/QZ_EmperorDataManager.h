// The emperor contest's data.
#pragma once

#include "Common/QZ_ReplyManager.h"

// TODO: stand-in; its own subsystem reads the replies and adds the rest. Here: the registrations of
// its first replies and the first requests the loading sends.
class QZ_EmperorDataManager : public QZ_ManagerSingleton<QZ_EmperorDataManager> {
public:
    static QZ_EmperorDataManager* getInstance() { return instance(); }
    static void destoryInstance() { drop(); }

    // Request 12801, no fields (reply 12802).
    void cs_emperor_get_open_time();

private:
    friend class QZ_ManagerSingleton<QZ_EmperorDataManager>;
    QZ_EmperorDataManager();
};
