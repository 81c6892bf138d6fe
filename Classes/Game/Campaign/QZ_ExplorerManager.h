// The adventure map and its encounter shop.
#pragma once

#include "Common/QZ_ReplyManager.h"

// TODO: stand-in; its own subsystem reads the replies and adds the rest. Here: the registrations of
// its first replies and the first requests the loading sends.
class QZ_ExplorerManager : public QZ_ManagerSingleton<QZ_ExplorerManager> {
public:
    static QZ_ExplorerManager* getInstance() { return instance(); }
    static void destroyInstance() { drop(); }

    // Request 10512, no fields (reply 10513).
    void cs_explore_list();

    // Request 10710, no fields (reply 10711).
    void cs_shop_encounter();

    // Request 10518, no fields (reply 10519).
    void cs_explore_auto_explore_check();

private:
    friend class QZ_ManagerSingleton<QZ_ExplorerManager>;
    QZ_ExplorerManager();
};
