// The smelting and its store's data.
#pragma once

#include "Common/QZ_ReplyManager.h"

// TODO: stand-in; its own subsystem reads the replies and adds the rest. Here: the registrations of
// its first replies and the first requests the loading sends.
class QZ_DataSmeltManager : public QZ_ManagerSingleton<QZ_DataSmeltManager> {
public:
    static QZ_DataSmeltManager* getInstance() { return instance(); }
    static void destroyInstance() { drop(); }

    // Request 17701, no fields (reply 17702).
    void cs_factory_smelterInfo();

    // Request 17711, no fields (reply 17712).
    void cs_factory_storeInfo();

private:
    friend class QZ_ManagerSingleton<QZ_DataSmeltManager>;
    QZ_DataSmeltManager();
};
