// The seven-day consumption event.
#pragma once

#include "Common/QZ_ReplyManager.h"

// TODO: stand-in; its own subsystem reads the replies and adds the rest. Here: the registrations of
// its first replies and the first requests the loading sends.
class QZ_SevenConsumeManager : public QZ_ManagerSingleton<QZ_SevenConsumeManager> {
public:
    static QZ_SevenConsumeManager* getInstance() { return instance(); }
    static void destroyInstance() { drop(); }

    // Request 14801, no fields (reply 14802).
    void cs_sevenConsume_open();

private:
    friend class QZ_ManagerSingleton<QZ_SevenConsumeManager>;
    QZ_SevenConsumeManager();
};
