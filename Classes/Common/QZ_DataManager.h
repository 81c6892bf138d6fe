// The base of data managers that push their changes to the screens they have open, by message.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/Ref.h"

class QZ_LayerWindowEx;

// A screen registers itself under a name while it is open and unregisters when it closes; callUi
// sends a numbered message with an optional object to every registered screen in name order,
// through its onMessage hook. A screen that unregisters (itself or another) while it handles a
// broadcast ends that broadcast, so the walk never goes on over a changed registry. Windows are
// not retained; one that was destroyed without unregistering is skipped and forgotten.
class QZ_DataManager : public engine::Ref {
public:
    ~QZ_DataManager() override;

    // Unregisters any window of that name, then stores the window under it.
    void RegisterUi(const std::string& name, QZ_LayerWindowEx* window);
    // When a window is stored under the name: sets the changed flag and removes it.
    void UnRegisterUi(const std::string& name);
    // The window, or none.
    QZ_LayerWindowEx* getUi(const std::string& name);
    void callUi(uint32_t msgId, engine::Ref* object);
    size_t getUiCount() const { return m_windows.size(); }

protected:
    QZ_DataManager() = default;

private:
    std::map<std::string, engine::WeakRef<QZ_LayerWindowEx>> m_windows;
    bool m_changed = false;
};
