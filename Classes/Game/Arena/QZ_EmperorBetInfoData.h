// One past bet of the player in the emperor contest.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Ref.h"

// Outcome 1 won, 2 lost, 3 not decided yet.
class QZ_EmperorBetInfoData : public engine::Ref {
public:
    static QZ_EmperorBetInfoData* create() { return engine::autoreleased(new QZ_EmperorBetInfoData()); }

    virtual uint32_t getBetMoney() const { return m_betMoney; }
    virtual void setBetMoney(uint32_t m) { m_betMoney = m; }
    virtual uint8_t getIsRight() const { return m_isRight; }
    virtual void setIsRight(uint8_t r) { m_isRight = r; }

    std::string firstName;
    std::string secondName;
    std::string betName;

private:
    QZ_EmperorBetInfoData() = default;
    uint32_t m_betMoney = 0;
    uint8_t m_isRight = 0;
};
