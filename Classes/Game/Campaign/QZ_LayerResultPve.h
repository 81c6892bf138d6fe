// The campaign (PvE) fight result screen.
#pragma once

#include <cstdint>
#include "Game/Fight/FightRecord.h"
#include "Game/UI/QZ_LayerWindow.h"

// TODO: stand-in; the stars, rewards, level-up and before/after values of the record and the reward
// come with its own subsystem. It records what it was opened with.
class QZ_LayerResultPve : public QZ_LayerWindow {
public:
    static QZ_LayerResultPve* create(sc_fight* fight, p_reward* reward);

    sc_fight* getFight() const { return m_fight; }
    p_reward* getReward() const { return m_reward; }

private:
    QZ_LayerResultPve() = default;
    sc_fight* m_fight{};
    p_reward* m_reward{};
};
