// The explore and offline-reward data.
#pragma once

// TODO: stand-in of the explore manager; only the offline-reward buy-back request is here.
class ExploreManager {
public:
    static ExploreManager* getInstance() { return s_instance ? s_instance : (s_instance = new ExploreManager()); }
    static void destroyInstance() {
        delete s_instance;
        s_instance = nullptr;
    }

    // Request 15501, no fields (reply 15502).
    void cs_offlineRwd_buybackinfo();

private:
    inline static ExploreManager* s_instance = nullptr;
};
