// The factory (armament) data.
#pragma once

#include "Common/QZ_ReplyManager.h"

// TODO: stand-in; its own subsystem reads the replies and adds the rest. Here: the registrations of
// its first replies and the first requests the loading sends.
class QZ_FactorySystemData : public QZ_ManagerSingleton<QZ_FactorySystemData> {
public:
    static QZ_FactorySystemData* getInstance() { return instance(); }
    static void destroyInstance() { drop(); }

    // Request 15001, no fields (reply 15002).
    void cs_armament_info();

private:
    friend class QZ_ManagerSingleton<QZ_FactorySystemData>;
    QZ_FactorySystemData();
};
