#include "Common/QZ_DataManager.h"

#include "Game/UI/QZ_LayerWindowEx.h"

QZ_DataManager::~QZ_DataManager() = default;

void QZ_DataManager::RegisterUi(const std::string& name, QZ_LayerWindowEx* window) {
    UnRegisterUi(name);
    m_windows[name] = window;
}

void QZ_DataManager::UnRegisterUi(const std::string& name) {
    auto it = m_windows.find(name);
    if (it == m_windows.end()) return;
    m_changed = true;
    m_windows.erase(it);
}

QZ_LayerWindowEx* QZ_DataManager::getUi(const std::string& name) {
    auto it = m_windows.find(name);
    return it == m_windows.end() ? nullptr : it->second.get();
}

// The window and the manager are held during each call, so a handler may close either. Entries
// only erased by UnRegisterUi (which ends the walk), so the iterator stays valid while it goes on.
void QZ_DataManager::callUi(uint32_t msgId, engine::Ref* object) {
    engine::RetainScope keepManager(this);
    m_changed = false;
    for (auto it = m_windows.begin(); it != m_windows.end();) {
        QZ_LayerWindowEx* window = it->second.get();
        if (!window) {
            it = m_windows.erase(it);
            continue;
        }
        engine::RetainScope keepWindow(window);
        window->onMessage(msgId, object);
        if (m_changed) return;
        ++it;
    }
}
