// The seven-day consumption event.
#pragma once

#include "Common/QZ_Property.h"
#include "Common/QZ_ReplyManager.h"

// TODO: stand-in; its own subsystem reads the replies (the open state from 14802) and adds the rest.
// Here: the registrations of its first replies, the first request the loading sends and the open
// flag, set by callers.
class QZ_SevenConsumeManager : public QZ_ManagerSingleton<QZ_SevenConsumeManager> {
    QZ_PROPERTY(bool, IsOpen)

public:
    static QZ_SevenConsumeManager* getInstance() { return instance(); }
    static void destroyInstance() { drop(); }

    // Request 14801, no fields (reply 14802).
    void cs_sevenConsume_open();

private:
    friend class QZ_ManagerSingleton<QZ_SevenConsumeManager>;
    QZ_SevenConsumeManager();
};
