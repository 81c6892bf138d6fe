// The king treasure-house event.
#pragma once

#include "Common/QZ_ReplyManager.h"

// TODO: stand-in; its own subsystem reads the replies and adds the rest. Here: the registrations of
// its first replies and the first requests the loading sends.
class QZ_KingTreasuresEventManager : public QZ_ManagerSingleton<QZ_KingTreasuresEventManager> {
public:
    static QZ_KingTreasuresEventManager* getInstance() { return instance(); }
    static void destroyInstance() { drop(); }

    // Request 13004, no fields (reply 13005).
    void cs_treaHouse_is_open();
    // What the loading sends: cs_treaHouse_is_open.
    void cs_onLoading_Scene() { cs_treaHouse_is_open(); }

private:
    friend class QZ_ManagerSingleton<QZ_KingTreasuresEventManager>;
    QZ_KingTreasuresEventManager();
};
