// A registry of windows by name with deferred release, ticked by the director's scheduler.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Common/QZ_RefMap.h"
#include "engine/Ref.h"

namespace engine {
class Node;
class Scheduler;
}
class QZ_LayerWindowEx;

// Holds one counted reference to each window it stores (RegisterWnd). ReleaseWnd only queues the
// name: at the next tick every queued window is closed (removed from its parent with cleanup),
// released and forgotten, in queue order. Operations on a name without a window do nothing.
class GameWndManager : public engine::Ref {
public:
    // The process-wide registry, made on first use.
    static GameWndManager* getInstance();
    static void destroyInstance();

    static GameWndManager* create();
    // Schedules onTick on the director's scheduler every frame, never paused (a reference to the
    // scheduler is kept).
    GameWndManager();
    ~GameWndManager() override;

    // Stores the window under the name (a window stored before under it is released).
    void RegisterWnd(const std::string& name, QZ_LayerWindowEx* window);
    QZ_LayerWindowEx* QueryWnd(const std::string& name) const;
    void SendLocalMessage(const std::string& name, uint32_t msgId, engine::Ref* object);
    void DirtyWnd(const std::string& name);
    // Removes the window from its parent with cleanup, when it has one.
    void CloseWnd(const std::string& name);
    // CloseWnd, then adds the window to the parent unless it is on the scene or has a parent.
    void OpenWnd(const std::string& name, engine::Node* parent);
    // CloseWnd for a window on the scene, else OpenWnd.
    void SwapWnd(const std::string& name, engine::Node* parent);
    void ReleaseWnd(const std::string& name);
    void ReleaseAll();
    void onTick(float dt);

    size_t getWndCount() const { return m_windows.size(); }
    const std::vector<std::string>& getReleaseList() const { return m_releaseList; }

private:
    static GameWndManager* s_instance;
    QZ_RefMap<std::string, QZ_LayerWindowEx> m_windows;
    std::vector<std::string> m_releaseList;
    engine::Scheduler* m_scheduler;  // retained
};
