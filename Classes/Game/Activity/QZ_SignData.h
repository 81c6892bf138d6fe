// The sign-in rewards.
#pragma once

#include "Common/QZ_ReplyManager.h"

// TODO: stand-in; its own subsystem reads the replies and adds the rest. Here: the registrations of
// its first replies and the first requests the loading sends.
class QZ_SignData : public QZ_ManagerSingleton<QZ_SignData> {
public:
    static QZ_SignData* getInstance() { return instance(); }
    static void destroyInstance() { drop(); }

    // Request 15601, no fields (reply 15602).
    void cs_sign_all_reward();

    // Request 15604, no fields (reply 15605).
    void cs_sign_info();

private:
    friend class QZ_ManagerSingleton<QZ_SignData>;
    QZ_SignData();
};
