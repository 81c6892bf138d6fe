// The event dungeons' state.
#pragma once

#include "Common/QZ_ReplyManager.h"

// TODO: stand-in of the event dungeons' manager; its own subsystem reads the replies. Here: the
// save on entering the background, the Changban dungeon's info request, and the registrations and
// open-time requests the loading sends.
class QZ_EventManager : public QZ_ManagerSingleton<QZ_EventManager> {
public:
    static QZ_EventManager* getInstence() { return instance(); }
    static void destroyInstance() { drop(); }

    // Saves the event dungeons' state (logs "QZ_EventManager::saveEvent" here).
    void saveEvent();
    // Request 13403, no fields (reply 13404).
    void cs_cbpo_info();
    // Request 11360, no fields (reply 11361).
    void cs_hron_open_time();
    // Request 11250, no fields (reply 11251).
    void cs_hula_open_time();
    // Request 12450, no fields (reply 12451).
    void cs_nanm_open_time();

private:
    friend class QZ_ManagerSingleton<QZ_EventManager>;
    QZ_EventManager();
};
