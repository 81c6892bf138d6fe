// The horse-run mini game's data.
#pragma once

#include "Common/QZ_ReplyManager.h"

// TODO: stand-in; its own subsystem reads the replies and adds the rest. Here: the registrations of
// its first replies and the first requests the loading sends.
class QZ_MiniGameData : public QZ_ManagerSingleton<QZ_MiniGameData> {
public:
    static QZ_MiniGameData* getInstance() { return instance(); }
    static void destroyInstance() { drop(); }

    // Request 17101, no fields (reply 17102).
    void cs_killGer_info();
    // The horse-run entry screen (group 3, screen 48) and race screen (screen 49) through the
    // running main scene; nothing without one.
    void gotoHorseRunEntry();
    void gotoHorseRunGame();

private:
    friend class QZ_ManagerSingleton<QZ_MiniGameData>;
    QZ_MiniGameData();
};
