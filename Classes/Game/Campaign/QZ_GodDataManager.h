// The challenge-god mode's data.
#pragma once

#include "Common/QZ_ReplyManager.h"

// TODO: stand-in; its own subsystem reads the replies and adds the rest. Here: the registrations of
// its replies (none known yet) and its life, which the loading counts.
class QZ_GodDataManager : public QZ_ManagerSingleton<QZ_GodDataManager> {
public:
    static QZ_GodDataManager* getInstance() { return instance(); }
    static void destroyInstance() { drop(); }

private:
    friend class QZ_ManagerSingleton<QZ_GodDataManager>;
    QZ_GodDataManager();
};
