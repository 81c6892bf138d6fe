// The dragon treasure event.
#pragma once

#include "Common/QZ_ReplyManager.h"

// TODO: stand-in; its own subsystem reads the replies and adds the rest. Here: the registrations of
// its first replies and the first requests the loading sends.
class QZ_DragonTreasureData : public QZ_ManagerSingleton<QZ_DragonTreasureData> {
public:
    static QZ_DragonTreasureData* getInstance() { return instance(); }
    static void destroyInstance() { drop(); }

    // Request 14701, no fields (reply 14702).
    void cs_dragontreasure_open();

    // Request 14707, no fields (reply 14708).
    void cs_dragontreasure_area_rewards();

private:
    friend class QZ_ManagerSingleton<QZ_DragonTreasureData>;
    QZ_DragonTreasureData();
};
