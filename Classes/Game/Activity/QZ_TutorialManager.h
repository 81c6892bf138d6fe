// The newcomer and player-versus-player tutorials: their steps and overlays.
#pragma once

#include <cstdint>

// TODO: stand-in with what the reward popups ask: whether a step is open and completing it. The
// steps, their table, the overlays and the guide messages belong to the activities' subsystem.
class QZ_TutorialManager {
public:
    static QZ_TutorialManager* getInstance();
    static void destroyInstance();

    // True while a tutorial step is running.
    bool getIsOpen() const { return m_isOpen; }
    // Records that a tutorial overlay is open (true) or not.
    void setIsOpen(bool open) { m_isOpen = open; }
    // TODO: marks the running step complete, reports the new guide state to the server unless
    // the flag is true, and closes the step. Here it logs "QZ_TutorialManager::triggerComplete %d".
    void triggerComplete(bool quiet);

private:
    QZ_TutorialManager() = default;
    static QZ_TutorialManager* s_instance;
    bool m_isOpen = false;
};
