// The cross-server single duels' data.
#pragma once

#include <cstdint>

#include "Common/QZ_ReplyManager.h"

// TODO: stand-in; its own subsystem reads the replies and adds the rest. Here: the registrations of
// its first replies and the first requests the loading sends.
class QZ_OnesData : public QZ_ManagerSingleton<QZ_OnesData> {
public:
    static QZ_OnesData* getInstance() { return instance(); }
    static void destroyInstance() { drop(); }

    // Request 12920 with u8 value (reply 12921).
    void cs_cross_info(uint8_t value);

private:
    friend class QZ_ManagerSingleton<QZ_OnesData>;
    QZ_OnesData();
};
