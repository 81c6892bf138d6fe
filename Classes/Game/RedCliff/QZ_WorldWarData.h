// The cross-server world war's data.
#pragma once

#include "Common/QZ_ReplyManager.h"

// TODO: stand-in of the world war data; its own subsystem reads the replies. Here: the
// registrations and the two first-data requests.
class QZ_WorldWarData : public QZ_ManagerSingleton<QZ_WorldWarData> {
public:
    static QZ_WorldWarData* getInstance() { return instance(); }
    static void destroyInstance() { drop(); }

    // Request 14601, no fields (reply 14602).
    void cs_alien_info();
    // Request 14613, no fields (reply 14614).
    void cs_alien_guess_info();

private:
    friend class QZ_ManagerSingleton<QZ_WorldWarData>;
    QZ_WorldWarData();
};
