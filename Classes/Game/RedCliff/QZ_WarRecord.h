// One record of the world war's group: a streak (type 0) or a kill.
#pragma once

#include <cstdint>
#include <string>

#include "Common/QZ_Property.h"
#include "Game/RedCliff/QZ_MailReward.h"
#include "engine/Ref.h"

// Holds one entry of the 14626 reply; QZ_WorldWarData reads the fields in wire order and later
// finds the entry by its replay id to name the fighters.
class QZ_WarRecord : public engine::Ref {
public:
    static QZ_WarRecord* create() { return engine::autoreleased(new QZ_WarRecord()); }

    std::string attackerName;
    std::string defenderName;

    QZ_PROPERTY(uint8_t, Type)
    QZ_PROPERTY(uint16_t, ComboCount)
    QZ_PROPERTY(uint16_t, KillCount)
    QZ_PROPERTY(uint64_t, ReplayUID)
    QZ_PROPERTY(uint32_t, TimeStamp)

public:
    // Returns a copy, so changes reach the record only through setRewardMail.
    QZ_MailReward getRewardMail() const { return m_reward; }
    void setRewardMail(const QZ_MailReward& reward) { m_reward = reward; }

private:
    QZ_MailReward m_reward;
};
