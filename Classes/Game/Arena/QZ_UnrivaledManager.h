// The unrivaled mode's data.
#pragma once

#include "Common/QZ_ReplyManager.h"

// TODO: stand-in; its own subsystem reads the replies and adds the rest. Here: the registrations of
// its first replies and the first requests the loading sends.
class QZ_UnrivaledManager : public QZ_ManagerSingleton<QZ_UnrivaledManager> {
public:
    static QZ_UnrivaledManager* getInstance() { return instance(); }
    static void DestoryInstance() { drop(); }

    // Request 15705, no fields (reply 15706).
    void cs_through_ger_list();

    // Request 15703, no fields (reply 15704).
    void cs_through_schedule();

    // Request 15716, no fields (reply 15717).
    void cs_through_draw_state();

private:
    friend class QZ_ManagerSingleton<QZ_UnrivaledManager>;
    QZ_UnrivaledManager();
};
