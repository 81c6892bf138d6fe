/*
 * Keeps windows by name and opens, closes or messages them through a lookup in that map. Closing
 * only detaches a window and leaves it registered for reopening, while ReleaseWnd queues its name
 * for onTick, which closes and forgets it.
 */
#include "Game/UI/GameWndManager.h"

#include "Game/UI/QZ_LayerWindowEx.h"
#include "engine/Director.h"
#include "engine/Scheduler.h"

GameWndManager* GameWndManager::s_instance = nullptr;

GameWndManager* GameWndManager::getInstance() {
    if (!s_instance) s_instance = new GameWndManager();
    return s_instance;
}

void GameWndManager::destroyInstance() { engine::safeRelease(s_instance); }

GameWndManager* GameWndManager::create() { return engine::autoreleased(new GameWndManager()); }

GameWndManager::GameWndManager() : m_scheduler(engine::Director::getInstance()->getScheduler()) {
    m_scheduler->retain();
    m_scheduler->scheduleSelector(schedule_selector(GameWndManager::onTick), this, 0.0f, false);
}

GameWndManager::~GameWndManager() {
    // The scheduler must drop this target while the reference to it is still held, before the tick
    // could reach a destroyed object.
    m_scheduler->unscheduleAllForTarget(this);
    m_scheduler->release();
    ReleaseAll();
}

void GameWndManager::RegisterWnd(const std::string& name, QZ_LayerWindowEx* window) { m_windows.set(name, window); }

QZ_LayerWindowEx* GameWndManager::QueryWnd(const std::string& name) const { return m_windows.get(name); }

void GameWndManager::SendLocalMessage(const std::string& name, uint32_t msgId, engine::Ref* object) {
    if (QZ_LayerWindowEx* window = QueryWnd(name)) window->onMessage(msgId, object);
}

void GameWndManager::DirtyWnd(const std::string& name) {
    if (QZ_LayerWindowEx* window = QueryWnd(name)) window->dirty();
}

void GameWndManager::CloseWnd(const std::string& name) {
    QZ_LayerWindowEx* window = QueryWnd(name);
    if (window && window->getParent()) window->removeFromParentAndCleanup(true);
}

// A window already open is detached first and so moves to the new parent. With a null parent it is
// closed and not added again.
void GameWndManager::OpenWnd(const std::string& name, engine::Node* parent) {
    CloseWnd(name);
    QZ_LayerWindowEx* window = QueryWnd(name);
    if (window && parent && !window->isRunning() && !window->getParent()) parent->addChild(window);
}

void GameWndManager::SwapWnd(const std::string& name, engine::Node* parent) {
    QZ_LayerWindowEx* window = QueryWnd(name);
    if (window && window->isRunning())
        CloseWnd(name);
    else
        OpenWnd(name, parent);
}

// The name is queued, not the window: one registered under it before the tick is the one released.
void GameWndManager::ReleaseWnd(const std::string& name) { m_releaseList.push_back(name); }

// Forgets the windows without detaching them from their parents.
void GameWndManager::ReleaseAll() { m_windows.clear(); }

// The list is taken first: a window closed here may queue names again, for the next tick.
void GameWndManager::onTick(float) {
    if (m_releaseList.empty()) return;
    // Closing a window can run code that releases this manager, so it is kept alive until the loop
    // ends.
    engine::RetainScope keep(this);
    std::vector<std::string> names;
    names.swap(m_releaseList);
    for (const std::string& name : names) {
        // Closing comes before erasing because CloseWnd finds the window through the map.
        CloseWnd(name);
        m_windows.erase(name);
    }
}
