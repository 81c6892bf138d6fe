// The terrace mode's data.
#pragma once

#include "Common/QZ_ReplyManager.h"

// TODO: stand-in; its own subsystem reads the replies and adds the rest. Here: the registrations of
// its first replies and the first requests the loading sends.
class QZ_TerraceData : public QZ_ManagerSingleton<QZ_TerraceData> {
public:
    static QZ_TerraceData* getInstance() { return instance(); }
    static void destroyInstance() { drop(); }

    // Request 16001, no fields (reply 16002).
    void cs_terrace_info();

private:
    friend class QZ_ManagerSingleton<QZ_TerraceData>;
    QZ_TerraceData();
};
