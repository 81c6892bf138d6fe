// The guild science's data.
#pragma once

#include "Common/QZ_ReplyManager.h"

// TODO: stand-in; its own subsystem reads the replies and adds the rest. Here: the registrations of
// its first replies and the first requests the loading sends.
class QZ_UnionScienceData : public QZ_ManagerSingleton<QZ_UnionScienceData> {
public:
    static QZ_UnionScienceData* getInstance() { return instance(); }
    static void destoryInstance() { drop(); }

    // Request 14201, no fields (reply 14202).
    void cs_familytek_info();

private:
    friend class QZ_ManagerSingleton<QZ_UnionScienceData>;
    QZ_UnionScienceData();
};
