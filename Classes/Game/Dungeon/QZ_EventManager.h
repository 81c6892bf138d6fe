// The event dungeons' state.
#pragma once

// TODO: stand-in of the event dungeons' manager; only the save on entering the background and the
// Changban dungeon's info request are here.
class QZ_EventManager {
public:
    static QZ_EventManager* getInstence();
    static void destroyInstance();

    // Saves the event dungeons' state (logs "QZ_EventManager::saveEvent" here).
    void saveEvent();
    // Request 13403, no fields (reply 13404).
    void cs_cbpo_info();

private:
    static QZ_EventManager* s_instance;
};
