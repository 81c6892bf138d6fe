// The newcomer and player-versus-player tutorial: which step runs and which layout node it points at.
#pragma once

#include <cstdint>
#include <set>

#include "Common/QZ_ReplyManager.h"

// TODO: stand-in of the tutorial manager; the tutorial subsystem replaces it with the step table,
// the guide state from the server and its requests. Only what the window base and the reward
// popups ask is here, kept as plain state that its setters fill, with the registration and request
// of the guide state.
class QZ_TutorialManager : public QZ_ReplyManager {
public:
    static QZ_TutorialManager* getInstance();
    static void destroyInstance();
    static bool exists() { return s_instance != nullptr; }

    // The node tag the current step points at, or -1 when no overlay is open.
    int getTutorialNodeTag() const { return m_nodeTag; }
    // A step is waiting to be shown.
    bool getIsNeedOpen() const { return m_needOpen; }
    // 0 the newcomer guide, 1 the player-versus-player guide.
    uint8_t getTutorialTpye() const { return m_type; }
    // The stored step status of a tutorial type (0 when no step runs).
    int getStatusID(uint8_t type) const { return type < 2 ? m_status[type] : 0; }
    // The id of the step now running in a tutorial type.
    int getCurTypeID(uint8_t type) const { return type < 2 ? m_curType[type] : 0; }
    // TODO: the step table decides; the stand-in answers true for the tags marked triggerable.
    bool canTriggerByTagID(int tag) const { return m_triggerable.count(tag) != 0; }
    void setIsOpen(bool open) { m_open = open; }
    bool getIsOpen() const { return m_open; }
    // Requests 10153 twice, first with u8 1 then with u8 0 (reply 10154 each).
    void cs_role_get_all_guide_state();
    // TODO: marks the running step complete, reports the new guide state to the server unless
    // the flag is true, and closes the step. The stand-in logs "QZ_TutorialManager::triggerComplete %d"
    // and counts the calls.
    void triggerComplete(bool quiet);
    int getTriggerCompleteCount() const { return m_completes; }

    // TODO: stand-in state setters until the tutorial subsystem fills the state itself.
    void setTutorialNodeTag(int tag) { m_nodeTag = tag; }
    void setIsNeedOpen(bool need) { m_needOpen = need; }
    void setTutorialTpye(uint8_t type) { m_type = type; }
    void setStatusID(uint8_t type, int status) { if (type < 2) m_status[type] = status; }
    void setCurTypeID(uint8_t type, int id) { if (type < 2) m_curType[type] = id; }
    void setTriggerable(int tag, bool on) { if (on) m_triggerable.insert(tag); else m_triggerable.erase(tag); }

private:
    QZ_TutorialManager();
    static QZ_TutorialManager* s_instance;
    int m_nodeTag = -1;
    bool m_needOpen = false;
    bool m_open = false;
    uint8_t m_type = 0;
    int m_status[2] = {0, 0};
    int m_curType[2] = {0, 0};
    std::set<int> m_triggerable;
    int m_completes = 0;
};
