// The daily tasks: the progress counted on the client, the claimable count and the chests.
#pragma once

#include <cstdint>
#include <map>

#include "Common/QZ_ReplyManager.h"
#include "Game/Activity/QZ_ActiveData.h"
#include "Game/Activity/QZ_ActiveTemplete.h"
#include "engine/Array.h"

class QZ_TaskTemplete;

// The daily task kinds (1 to 26).
enum TaskType : int32_t { kTaskTypeNone = 0 };

// TODO: stand-in of the daily tasks' manager; the activities subsystem replaces it with the
// tables, task records, chests, the experience pool and their messages. addTime only logs; the
// replies of its first requests are registered; the claimable count, the activity state and the
// chest rows, the task list and the task table are set by callers.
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

    // Tasks that can be claimed now.
    int getTaskNum() const { return m_taskNum; }
    void setTaskNum(int n) { m_taskNum = n; }
    // The activity state, or none.
    QZ_ActiveData* getActiveInfo() const { return m_active; }
    void setActiveInfo(QZ_ActiveData* active);
    // The chest of that id, or none (no log).
    QZ_ActiveTemplete* getActiveTemplateById(int32_t id) const;
    void addActiveTemplete(QZ_ActiveTemplete* row);
    // The player's tasks (QZ_TaskData).
    engine::Array* getTaskArray() const { return m_tasks; }
    // The task row of that id, or none after logging "ID:%d item not exist.".
    QZ_TaskTemplete* getTempleteByMessionsID(uint16_t id) const;
    void addTaskTemplete(QZ_TaskTemplete* row);

private:
    QZ_TaskManager();
    ~QZ_TaskManager() override;
    int m_taskNum = 0;
    QZ_ActiveData* m_active = nullptr;                 // retained
    std::map<int32_t, QZ_ActiveTemplete*> m_chests;    // retained
    std::map<uint16_t, QZ_TaskTemplete*> m_taskRows;   // retained
    engine::Array* m_tasks;                            // retained
};
