// The mammon (fortune) event's data.
#pragma once

#include <cstdint>

#include "Common/QZ_Property.h"
#include "Common/QZ_ReplyManager.h"

// TODO: stand-in; its own subsystem reads the replies (15902) and adds the rest. Here: the
// registration of its first reply, the first request the loading sends and the values the main
// layer reads, set by callers.
class QZ_MammonData : public QZ_ManagerSingleton<QZ_MammonData> {
    QZ_PROPERTY(bool, IsOpen)
    QZ_PROPERTY(int64_t, StopTime)   // server seconds
    QZ_PROPERTY(uint32_t, ForTuneId) // 0 when all are used

public:
    static QZ_MammonData* getInstance() { return instance(); }
    static void destroyInstance() { drop(); }

    // Request 15901, no fields (reply 15902).
    void cs_fortune_info();

private:
    friend class QZ_ManagerSingleton<QZ_MammonData>;
    QZ_MammonData();
};
