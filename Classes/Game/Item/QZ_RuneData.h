// The runes' data.
#pragma once

#include "Common/QZ_ReplyManager.h"

// TODO: stand-in; its own subsystem reads the replies and adds the rest. Here: the registrations of
// its first replies and the first requests the loading sends.
class QZ_RuneData : public QZ_ManagerSingleton<QZ_RuneData> {
public:
    static QZ_RuneData* getInstance() { return instance(); }
    static void destroyInstance() { drop(); }

    // Request 16908, no fields (reply 16909).
    void cs_rune_config();

    // Request 16901, no fields (reply 16902).
    void cs_rune_stone();

    // Request 16906, no fields (reply 16907).
    void cs_rune_info();

private:
    friend class QZ_ManagerSingleton<QZ_RuneData>;
    QZ_RuneData();
};
