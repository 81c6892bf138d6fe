// The king contest's data.
#pragma once

#include <cstdint>

#include "Common/QZ_ReplyManager.h"

// TODO: stand-in; its own subsystem reads the replies and adds the rest. Here: the registrations of
// its first replies and the first requests the loading sends.
class QZ_KingDataManager : public QZ_ManagerSingleton<QZ_KingDataManager> {
public:
    static QZ_KingDataManager* getInstance() { return instance(); }
    static void destroyInstance() { drop(); }

    // Request 12101, no fields (reply 12102).
    void cs_king_enter();

    // Request 12106, no fields (reply 12106).
    void cs_king_quit();

    // The server time of the first session (the push 12103; 0 after an enter reply) and whether the
    // player has signed up. TODO: set by 12102 and 12103 once the contest reads them.
    virtual int32_t getFirstSignTime() const { return m_firstSignTime; }
    virtual void setFirstSignTime(int32_t t) { m_firstSignTime = t; }
    virtual bool getIsJoin() const { return m_isJoin; }
    virtual void setIsJoin(bool join) { m_isJoin = join; }

    // Request 12140: a king contest report's replay (reply 12141).
    void cs_king_replay(uint64_t replayId);
    // The replay id of the report the player is looking at.
    uint64_t getCurReplayID() const { return m_curReplayID; }
    void setCurReplayID(uint64_t id) { m_curReplayID = id; }

private:
    friend class QZ_ManagerSingleton<QZ_KingDataManager>;
    QZ_KingDataManager();
    uint64_t m_curReplayID = 0;
    int32_t m_firstSignTime = 0;
    bool m_isJoin = false;
};
