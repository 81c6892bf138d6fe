#include "Game/Activity/QZ_TaskManager.h"

#include "Common/SendRequest.h"
#include "Game/Activity/QZ_TaskTemplete.h"
#include "engine/Log.h"

namespace {
QZ_TaskManager* g_tasks = nullptr;
}

QZ_TaskManager* QZ_TaskManager::getInstance() {
    if (!g_tasks) g_tasks = new QZ_TaskManager();
    return g_tasks;
}

void QZ_TaskManager::destroyInstance() { engine::safeRelease(g_tasks); }

// TODO: read 13602, 17302.
QZ_TaskManager::QZ_TaskManager() : QZ_ReplyManager("QZ_TaskManager", {13602, 17302}), m_tasks(engine::Array::create()) {
    m_tasks->retain();
}

QZ_TaskManager::~QZ_TaskManager() {
    engine::safeRelease(m_active);
    for (auto& c : m_chests) c.second->release();
    for (auto& t : m_taskRows) t.second->release();
    m_tasks->release();
}

QZ_TaskTemplete* QZ_TaskManager::getTempleteByMessionsID(uint16_t id) const {
    auto it = m_taskRows.find(id);
    if (it != m_taskRows.end()) return it->second;
    engine::log("ID:%d item not exist.", id);
    return nullptr;
}

void QZ_TaskManager::addTaskTemplete(QZ_TaskTemplete* row) {
    if (!row || m_taskRows.count(row->getMissionId())) return;
    row->retain();
    m_taskRows[row->getMissionId()] = row;
}

void QZ_TaskManager::addTime(int type, uint16_t amount) {
    engine::log("QZ_TaskManager::addTime type=%d amount=%d", type, amount);
}

void QZ_TaskManager::cs_task_info() { sendEmptyRequest(13601); }
void QZ_TaskManager::cs_exppool_info() { sendEmptyRequest(17301); }

void QZ_TaskManager::setActiveInfo(QZ_ActiveData* active) {
    engine::safeRetain(active);
    engine::safeRelease(m_active);
    m_active = active;
}

QZ_ActiveTemplete* QZ_TaskManager::getActiveTemplateById(int32_t id) const {
    auto it = m_chests.find(id);
    return it == m_chests.end() ? nullptr : it->second;
}

void QZ_TaskManager::addActiveTemplete(QZ_ActiveTemplete* row) {
    if (!row || m_chests.count(row->getActiveId())) return;
    row->retain();
    m_chests[row->getActiveId()] = row;
}
