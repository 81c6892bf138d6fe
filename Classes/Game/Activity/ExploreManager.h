// The explore and offline-reward data.
#pragma once

#include "Common/QZ_ReplyManager.h"

// TODO: stand-in of the explore manager; its own subsystem reads 15502. Here: the registration
// and the offline-reward buy-back request.
class ExploreManager : public QZ_ManagerSingleton<ExploreManager> {
public:
    static ExploreManager* getInstance() { return instance(); }
    static void destoryInstance() { drop(); }
    static void destroyInstance() { drop(); }

    // Request 15501, no fields (reply 15502).
    void cs_offlineRwd_buybackinfo();

private:
    friend class QZ_ManagerSingleton<ExploreManager>;
    ExploreManager();
};
