// The lord's majesty (talent) data.
#pragma once

#include "Common/QZ_ReplyManager.h"

// TODO: stand-in; its own subsystem reads the replies and adds the rest. Here: the registrations of
// its first replies and the first requests the loading sends.
class QZ_MajestyData : public QZ_ManagerSingleton<QZ_MajestyData> {
public:
    static QZ_MajestyData* getInstance() { return instance(); }
    static void destroyInstance() { drop(); }

    // Request 15401, no fields (reply 15402).
    void cs_talent_info();

private:
    friend class QZ_ManagerSingleton<QZ_MajestyData>;
    QZ_MajestyData();
};
