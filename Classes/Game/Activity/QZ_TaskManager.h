// The daily tasks and the experience pool: the task and chest tables, the task records, the
// activity points, the pool's values, their messages and the progress counted on the client.
#pragma once

#include <cstdint>
#include <map>

#include "Common/QZ_ReplyManager.h"
#include "Game/Activity/QZ_ActiveData.h"
#include "Game/Activity/QZ_ActiveTemplete.h"
#include "Game/Activity/QZ_TaskData.h"
#include "Game/Activity/QZ_TaskTemplete.h"
#include "engine/Array.h"

class ReplyReader;

// Process-wide, made by the loading (which asks for the tasks and the pool) and destroyed with
// the other managers; a role level-up asks for the tasks again. Other subsystems count task
// progress with addTime between two server refreshes. Main thread only.
class QZ_TaskManager : public QZ_ManagerSingleton<QZ_TaskManager> {
public:
    static QZ_TaskManager* getInstance() { return instance(); }
    static void destroyInstance() { drop(); }

    // The experience pool.
    QZ_PROPERTY(uint32_t, StoreExp)
    QZ_PROPERTY(uint32_t, MaxExp)
    QZ_PROPERTY(uint8_t, CanGetExp)
    QZ_PROPERTY(uint32_t, NeedActive)
    QZ_PROPERTY(uint32_t, AvailableExp)

protected:
    uint8_t m_ExpPoolIsOpen = 2;  // 0 open, 1 shown without values, 2 closed

public:
    virtual uint8_t getExpPoolIsOpen() const { return m_ExpPoolIsOpen; }
    virtual void setExpPoolIsOpen(uint8_t v) { m_ExpPoolIsOpen = v; }

    // 13601, no fields (reply 13602).
    void cs_task_info();
    // 13603: u16 id of a task or a chest (reply 13604).
    void cs_task_reward(uint16_t id);
    // 17301, no fields (reply 17302).
    void cs_exppool_info();
    // 17303, no fields (reply 17304).
    void cs_exppool_fetch();

    // The task records (QZ_TaskData) of the last 13602.
    engine::Array* getTaskArray() const { return m_tasks; }
    // The activity state, or none before the first 13606.
    QZ_ActiveData* getActiveInfo() const { return m_active; }
    // None is logged "ID:%d item not exist.".
    QZ_TaskTemplete* getTempleteByMessionsID(uint16_t id) const;
    // The chest of that id, or none (no log).
    QZ_ActiveTemplete* getActiveTemplateById(int32_t id) const;
    // The chest at that place in ascending id order; a place past the end gives the last chest,
    // a negative one none.
    QZ_ActiveTemplete* getActiveTemplateByIndex(int index) const;
    unsigned getActiveTemplateCount() const { return static_cast<unsigned>(m_chests.size()); }
    // Tasks with a template whose progress reached the target (the main screen's count).
    int getTaskNum() const;

    // Adds the amount to every unclaimed task of that kind (a progress may pass its target), held
    // at 32767; logs "QZ_TaskManager::addTime type=%d amount=%d".
    void addTime(int type, uint16_t amount);

private:
    friend class QZ_ManagerSingleton<QZ_TaskManager>;
    QZ_TaskManager();
    ~QZ_TaskManager() override;

    bool initTaskTemplete();
    bool initActiveTemplete();

    void onReply(uint16_t number, SerBuffer* buffer) override;
    void sc_task_info(ReplyReader& r);
    void sc_task_reward(ReplyReader& r);
    void sc_push_active_info(ReplyReader& r);
    void sc_exppool_info(ReplyReader& r);
    void sc_exppool_fetch(ReplyReader& r);
    void sc_exppool_update(ReplyReader& r);

    std::map<uint16_t, QZ_TaskTemplete*> m_templates;  // retained
    std::map<uint16_t, QZ_ActiveTemplete*> m_chests;   // retained, ascending ids
    engine::Array* m_tasks;
    QZ_ActiveData* m_active = nullptr;  // retained
};
