// The red cliff (battleship) mode's data.
#pragma once

#include <cstdint>

#include "Common/QZ_ReplyManager.h"

// TODO: stand-in; its own subsystem reads the replies and adds the rest. Here: the registrations of
// its first replies and the first requests the loading sends.
class QZ_DataRedCliff : public QZ_ManagerSingleton<QZ_DataRedCliff> {
public:
    static QZ_DataRedCliff* getInstance() { return instance(); }
    static void destroyInstance() { drop(); }

    // Request 16410, no fields (reply 16411).
    void cs_familyShip_fight_info();

    // Request 16466, no fields (reply 16464).
    void cs_familyShip_choseUpdate();

    // Request 16439: an island fight's replay (reply 16440).
    void cs_familyShip_viewReplay(uint32_t replayId, uint16_t islandId);

private:
    friend class QZ_ManagerSingleton<QZ_DataRedCliff>;
    QZ_DataRedCliff();
};
