// The boss fight result screen of the HuLao, NanMan, world war, guild and pillage boss fights.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_LayerWindow.h"

// TODO: stand-in; its layout, the damage ranking and the rewards come with the boss dungeons. It
// records what it was opened with.
class QZ_LayerResultHuLao : public QZ_LayerWindow {
public:
    static QZ_LayerResultHuLao* create(int value1, int value2, char result, int64_t damage);
    void setResultType(uint8_t type) { m_resultType = type; }

    int getValue1() const { return m_value1; }
    int getValue2() const { return m_value2; }
    char getResult() const { return m_result; }
    int64_t getDamage() const { return m_damage; }
    uint8_t getResultType() const { return m_resultType; }

private:
    QZ_LayerResultHuLao() = default;
    int m_value1 = 0;
    int m_value2 = 0;
    char m_result = 0;
    int64_t m_damage = 0;
    uint8_t m_resultType = 0;
};
