// The red cliff (battleship) mode's data.
#pragma once

#include <cstdint>

#include "Common/QZ_ReplyManager.h"

// TODO: stand-in; its own subsystem reads the replies and adds the rest. Here: the registrations of
// its first replies and the first requests the loading sends.
class QZ_DataRedCliff : public QZ_ManagerSingleton<QZ_DataRedCliff> {
public:
    static QZ_DataRedCliff* getInstance() { return instance(); }
    static void destroyInstance() { drop(); }

    // Request 16410, no fields (reply 16411).
    void cs_familyShip_fight_info();

    // Request 16466, no fields (reply 16464).
    void cs_familyShip_choseUpdate();

    // Request 16467, no fields (the first-win reward).
    void cs_familyShip_firstWinReward();
    // Request 16417, no fields (reply 16418).
    void cs_familyShip_mainInfo();
    // The mode's state. TODO: set by the mode's replies.
    virtual uint64_t getBattleBeginTime() const { return m_battleBeginTime; }
    virtual void setBattleBeginTime(uint64_t v) { m_battleBeginTime = v; }
    // 3 while the mode is closed.
    virtual uint8_t getStatus() const { return m_status; }
    virtual void setStatus(uint8_t v) { m_status = v; }
    // Non-zero while a battle runs for the player.
    virtual uint16_t getBattleId() const { return m_battleId; }
    virtual void setBattleId(uint16_t v) { m_battleId = v; }

    // Request 16439: an island fight's replay (reply 16440).
    void cs_familyShip_viewReplay(uint32_t replayId, uint16_t islandId);

private:
    friend class QZ_ManagerSingleton<QZ_DataRedCliff>;
    QZ_DataRedCliff();
    uint64_t m_battleBeginTime = 0;
    uint8_t m_status = 0;
    uint16_t m_battleId = 0;
};
