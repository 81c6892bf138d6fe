// The event dungeons' state.
#pragma once

// TODO: stand-in of the event dungeons' manager; only the save on entering the background.
class QZ_EventManager {
public:
    static QZ_EventManager* getInstence();
    static void destroyInstance();

    // Saves the event dungeons' state (logs "QZ_EventManager::saveEvent" here).
    void saveEvent();

private:
    static QZ_EventManager* s_instance;
};
