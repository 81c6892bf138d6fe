// The guild pillage and garrison data.
#pragma once

#include "Common/QZ_ReplyManager.h"

// TODO: stand-in; its own subsystem reads the replies and adds the rest. Here: the registrations of
// its first replies and the first requests the loading sends.
class QZ_GuildPillageData : public QZ_ManagerSingleton<QZ_GuildPillageData> {
public:
    static QZ_GuildPillageData* getInstance() { return instance(); }
    static void destroyInstance() { drop(); }

    // Request 16103, no fields (reply 16104).
    void cs_familygarrison_info();

    // Request 16119, no fields (reply 16120): the garrison boss information.
    void cs_familyGarrison_boss_info();

private:
    friend class QZ_ManagerSingleton<QZ_GuildPillageData>;
    QZ_GuildPillageData();
};
