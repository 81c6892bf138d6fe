// The cross-server world war's data.
#pragma once

#include <cstdint>

#include "Common/QZ_ReplyManager.h"

// TODO: stand-in of the world war data; its own subsystem reads the replies. Here: the
// registrations and the two first-data requests.
class QZ_WorldWarData : public QZ_ManagerSingleton<QZ_WorldWarData> {
public:
    static QZ_WorldWarData* getInstance() { return instance(); }
    static void destroyInstance() { drop(); }

    // Request 14601, no fields (reply 14602).
    void cs_alien_info();
    // Request 14613, no fields (reply 14614).
    void cs_alien_guess_info();

    // Request 14607: u8 page, u8 count (the kill ranking).
    void cs_alien_kill_num_rank(uint8_t page, uint8_t count);
    // Request 14623: u8, u8 (the player's own records).
    void cs_alien_self_record(uint8_t page, uint8_t count);
    // Request 14625: u8, u8 (the war's records).
    void cs_alien_record(uint8_t page, uint8_t count);
    // Request 14604: u16 group id (reply 14605, the first five).
    void cs_alien_first_five(uint16_t groupID);

    // The war's state as 14602 and 14603 give it. TODO: set by those replies.
    virtual uint8_t getWarState() const { return m_warState; }
    virtual void setWarState(uint8_t v) { m_warState = v; }
    virtual uint8_t getRegisterState() const { return m_registerState; }
    virtual void setRegisterState(uint8_t v) { m_registerState = v; }
    // The server time at which the running war ends.
    virtual uint32_t getWorldWarCountDown() const { return m_countDown; }
    virtual void setWorldWarCountDown(uint32_t v) { m_countDown = v; }
    virtual uint8_t getGroupID() const { return m_groupID; }
    virtual void setGroupID(uint8_t v) { m_groupID = v; }

    // Request 14630: one of the player's own world war fights again (reply 14631).
    void cs_alien_self_fight_replay(uint64_t replayId);
    // Request 14632: a world war fight's replay (reply 14633).
    void cs_alien_fight_replay(uint64_t replayId);
    // Request 14639: u32 role id (expected 14639); the details arrive as 10443, which the asking
    // compare card reads.
    void cs_alien_view_other_dtl(uint32_t roleID);

private:
    friend class QZ_ManagerSingleton<QZ_WorldWarData>;
    QZ_WorldWarData();
    uint8_t m_warState = 0;
    uint8_t m_registerState = 0;
    uint32_t m_countDown = 0;
    uint8_t m_groupID = 0;
};
