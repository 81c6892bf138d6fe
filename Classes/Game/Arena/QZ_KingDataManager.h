// The king contest's data.
#pragma once

#include "Common/QZ_ReplyManager.h"

// TODO: stand-in; its own subsystem reads the replies and adds the rest. Here: the registrations of
// its first replies and the first requests the loading sends.
class QZ_KingDataManager : public QZ_ManagerSingleton<QZ_KingDataManager> {
public:
    static QZ_KingDataManager* getInstance() { return instance(); }
    static void destroyInstance() { drop(); }

    // Request 12101, no fields (reply 12102).
    void cs_king_enter();

    // Request 12106, no fields (reply 12106).
    void cs_king_quit();

private:
    friend class QZ_ManagerSingleton<QZ_KingDataManager>;
    QZ_KingDataManager();
};
