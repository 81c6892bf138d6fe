// The daily tasks: the progress counted on the client.
#pragma once

#include <cstdint>

#include "Common/QZ_ReplyManager.h"

// The daily task kinds (1 to 26).
enum TaskType : int32_t { kTaskTypeNone = 0 };

// TODO: stand-in of the daily tasks' manager; the activities subsystem replaces it with the
// tables, task records, chests, the experience pool and their messages. addTime only logs; the replies of its
// first requests are registered.
class QZ_TaskManager : public QZ_ReplyManager {
public:
    static QZ_TaskManager* getInstance();
    static void destroyInstance();

    // TODO: adds progress to the tasks of a kind; logs "QZ_TaskManager::addTime type=%d amount=%d".
    void addTime(int type, uint16_t amount);
    // Request 13601, no fields (reply 13602).
    void cs_task_info();
    // Request 17301, no fields (reply 17302).
    void cs_exppool_info();

private:
    QZ_TaskManager();
};
