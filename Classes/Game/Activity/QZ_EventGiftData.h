// The red-packet event.
#pragma once

#include "Common/QZ_ReplyManager.h"

// TODO: stand-in; its own subsystem reads the replies and adds the rest. Here: the registrations of
// its first replies and the first requests the loading sends.
class QZ_EventGiftData : public QZ_ManagerSingleton<QZ_EventGiftData> {
public:
    static QZ_EventGiftData* getInstance() { return instance(); }
    static void destoryInstance() { drop(); }

    // Request 16501, no fields (reply 16502).
    void cs_redPacket_state();

private:
    friend class QZ_ManagerSingleton<QZ_EventGiftData>;
    QZ_EventGiftData();
};
