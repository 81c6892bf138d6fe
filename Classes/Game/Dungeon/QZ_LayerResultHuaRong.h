// The HuaRong dungeon fight result screen.
#pragma once

#include <cstdint>
#include "Game/Fight/FightRecord.h"
#include "Game/UI/QZ_LayerWindow.h"

// TODO: stand-in; its layout and the rewards shown come with its own subsystem. It records what it was
// opened with.
class QZ_LayerResultHuaRong : public QZ_LayerWindow {
public:
    static QZ_LayerResultHuaRong* create(sc_fight* fight, p_reward* reward);

    sc_fight* getFight() const { return m_fight; }
    p_reward* getReward() const { return m_reward; }

private:
    QZ_LayerResultHuaRong() = default;
    sc_fight* m_fight{};
    p_reward* m_reward{};
};
