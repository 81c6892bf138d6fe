// The online-time rewards.
#pragma once

#include "Common/QZ_Property.h"
#include "Common/QZ_ReplyManager.h"

// TODO: stand-in; its own subsystem reads the replies and adds the rest. Here: the registrations of
// its first replies, the first request the loading sends and the offer flag, set by callers.
class QZ_OnlineRewardData : public QZ_ManagerSingleton<QZ_OnlineRewardData> {
    QZ_PROPERTY(bool, HasReward)

public:
    static QZ_OnlineRewardData* getInstance() { return instance(); }
    static void destroyInstance() { drop(); }

    // Request 14101, no fields (reply 14102).
    void cs_onlineRwd_info();

private:
    friend class QZ_ManagerSingleton<QZ_OnlineRewardData>;
    QZ_OnlineRewardData();
};
