// The cross-server single duels' data.
#pragma once

#include <cstdint>

#include "Common/QZ_ReplyManager.h"

// TODO: stand-in; its own subsystem reads the replies and adds the rest. Here: the registrations of
// its first replies and the first requests the loading sends.
class QZ_OnesData : public QZ_ManagerSingleton<QZ_OnesData> {
public:
    static QZ_OnesData* getInstance() { return instance(); }
    static void destroyInstance() { drop(); }

    // Request 12920 with u8 value (reply 12921).
    void cs_cross_info(uint8_t value);

    // The contest's state and the number of its current or last session (0: never held).
    // TODO: set by 12921 once the contest reads it.
    virtual uint8_t getStatus() const { return m_status; }
    virtual void setStatus(uint8_t status) { m_status = status; }
    virtual uint16_t getSessionID() const { return m_sessionID; }
    virtual void setSessionID(uint16_t id) { m_sessionID = id; }

    // Request 12905: a cross-server report's replay (reply 12906).
    void cs_cross_replay(uint64_t replayId, uint8_t kind);
    // The report the player is looking at: its replay id and kind.
    uint64_t getCurReplayID() const { return m_curReplayID; }
    void setCurReplayID(uint64_t id) { m_curReplayID = id; }
    uint8_t getCurReplayKind() const { return m_curReplayKind; }
    void setCurReplayKind(uint8_t kind) { m_curReplayKind = kind; }

private:
    friend class QZ_ManagerSingleton<QZ_OnesData>;
    QZ_OnesData();
    uint64_t m_curReplayID = 0;
    uint8_t m_curReplayKind = 0;
    uint8_t m_status = 0;
    uint16_t m_sessionID = 0;
};
