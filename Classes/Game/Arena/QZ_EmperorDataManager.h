// The emperor contest's data.
#pragma once

#include <cstdint>

#include "Common/QZ_ReplyManager.h"

// TODO: stand-in; its own subsystem reads the replies and adds the rest. Here: the registrations of
// its first replies and the first requests the loading sends.
class QZ_EmperorDataManager : public QZ_ManagerSingleton<QZ_EmperorDataManager> {
public:
    static QZ_EmperorDataManager* getInstance() { return instance(); }
    static void destoryInstance() { drop(); }

    // Request 12801, no fields (reply 12802).
    void cs_emperor_get_open_time();
    // Request 12803, no fields (reply 12804).
    void cs_emperor_enter();
    // The server time of the contest's opening; 0 until sent. TODO: set by 12802.
    virtual uint64_t getFirstStartTime() const { return m_firstStartTime; }
    virtual void setFirstStartTime(uint64_t t) { m_firstStartTime = t; }

    // The fight scenes' name of the teardown.
    static void destroyInstance() { drop(); }
    // Request 12817: an emperor contest report's replay (reply 12818).
    void cs_emperor_get_replay(uint64_t replayId);
    // The replay id of the report the player is looking at.
    uint64_t getCurReplayID() const { return m_curReplayID; }
    void setCurReplayID(uint64_t id) { m_curReplayID = id; }

private:
    friend class QZ_ManagerSingleton<QZ_EmperorDataManager>;
    QZ_EmperorDataManager();
    uint64_t m_curReplayID = 0;
    uint64_t m_firstStartTime = 0;
};
