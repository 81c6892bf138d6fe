// The treasure scramble's data.
#pragma once

#include "Common/QZ_ReplyManager.h"

// TODO: stand-in; its own subsystem reads the replies and adds the rest. Here: the registrations of
// its first replies and the first requests the loading sends.
class QZ_TreasureScrambleManager : public QZ_ManagerSingleton<QZ_TreasureScrambleManager> {
public:
    static QZ_TreasureScrambleManager* getInstance() { return instance(); }
    static void destroyInstance() { drop(); }

    // Request 10901, no fields (reply 10902).
    void cs_plunder_info();

private:
    friend class QZ_ManagerSingleton<QZ_TreasureScrambleManager>;
    QZ_TreasureScrambleManager();
};
