// The activity list's windows.
#pragma once

#include "Common/QZ_ReplyManager.h"

// TODO: stand-in; its own subsystem reads the replies and adds the rest. Here: the registrations of
// its replies (none known yet) and its life, which the loading counts.
// Not one of the managers the live-manager count covers.
class QZ_ActivityData : public QZ_ManagerSingleton<QZ_ActivityData> {
public:
    static QZ_ActivityData* getInstance() { return instance(); }
    static void destroyInstance() { drop(); }

private:
    friend class QZ_ManagerSingleton<QZ_ActivityData>;
    QZ_ActivityData();
};
