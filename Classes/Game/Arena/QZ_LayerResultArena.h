// The arena fight result screen.
#pragma once

#include <cstdint>
#include "Game/Fight/FightRecord.h"
class QZ_RewardData;
#include "Game/UI/QZ_LayerWindow.h"

// TODO: stand-in; its layout, the score change and the rewards come with its own subsystem. It records
// what it was opened with.
class QZ_LayerResultArena : public QZ_LayerWindow {
public:
    static QZ_LayerResultArena* create(sc_fight* fight, uint64_t gerID, uint16_t score, uint64_t value, QZ_RewardData* reward);

    sc_fight* getFight() const { return m_fight; }
    uint64_t getGerID() const { return m_gerID; }
    uint16_t getScore() const { return m_score; }
    uint64_t getValue() const { return m_value; }
    QZ_RewardData* getReward() const { return m_reward; }

private:
    QZ_LayerResultArena() = default;
    sc_fight* m_fight{};
    uint64_t m_gerID{};
    uint16_t m_score{};
    uint64_t m_value{};
    QZ_RewardData* m_reward{};
};
