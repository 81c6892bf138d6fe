// The daily tasks' manager.
#pragma once

// TODO: stand-in of the tasks' manager; only the task info request and the progress count the
// role's purchases make are here (task list, templates and active points are missing).
class QZ_TaskManager {
public:
    static QZ_TaskManager* getInstance() { return s_instance ? s_instance : (s_instance = new QZ_TaskManager()); }
    static void destroyInstance() {
        delete s_instance;
        s_instance = nullptr;
    }

    // Adds the amount to the progress of the current tasks of that type.
    // TODO: no task records yet; logs "QZ_TaskManager::addTime %d %d".
    void addTime(int type, unsigned short amount);
    // Request 13601, no fields (reply 13602).
    void cs_task_info();

private:
    inline static QZ_TaskManager* s_instance = nullptr;
};
