// The guild storage's data.
#pragma once

#include "Common/QZ_ReplyManager.h"

// TODO: stand-in; its own subsystem reads the replies and adds the rest. Here: the registrations of
// its first replies and the first requests the loading sends.
class QZ_UnionStorageData : public QZ_ManagerSingleton<QZ_UnionStorageData> {
public:
    static QZ_UnionStorageData* getInstance() { return instance(); }
    static void destoryInstance() { drop(); }

    // Request 13257, no fields (reply 13258).
    void cs_family_storage_info();

private:
    friend class QZ_ManagerSingleton<QZ_UnionStorageData>;
    QZ_UnionStorageData();
};
