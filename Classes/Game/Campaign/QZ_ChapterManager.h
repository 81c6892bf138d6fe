// The campaign's chapters and their dungeons.
#pragma once

#include "Common/QZ_ReplyManager.h"

// TODO: stand-in; its own subsystem reads the replies and adds the rest. Here: the registrations of
// its first replies and the first requests the loading sends.
class QZ_ChapterManager : public QZ_ManagerSingleton<QZ_ChapterManager> {
public:
    static QZ_ChapterManager* getInstance() { return instance(); }
    static void destroyInstance() { drop(); }

    // Request 10201, no fields (reply 10202).
    void cs_battle_progress();

private:
    friend class QZ_ManagerSingleton<QZ_ChapterManager>;
    QZ_ChapterManager();
};
