// The three-versus-three series result screen.
#pragma once

#include <cstdint>
#include <vector>
#include "Game/Fight/FightRecord.h"
#include "Game/UI/QZ_LayerWindow.h"

class QZ_RewardData;

// TODO: stand-in; its layout and the series' gains come with its own subsystem. It records what it was
// opened with.
class QZ_LayerResultTVT : public QZ_LayerWindow {
public:
    static QZ_LayerResultTVT* create(sc_fight* fight, uint16_t coin, uint16_t exp, uint16_t score, const std::vector<QZ_RewardData*>* rewards);

    sc_fight* getFight() const { return m_fight; }
    uint16_t getCoin() const { return m_coin; }
    uint16_t getExp() const { return m_exp; }
    uint16_t getScore() const { return m_score; }
    const std::vector<QZ_RewardData*>* getRewards() const { return m_rewards; }

private:
    QZ_LayerResultTVT() = default;
    sc_fight* m_fight{};
    uint16_t m_coin{};
    uint16_t m_exp{};
    uint16_t m_score{};
    const std::vector<QZ_RewardData*>* m_rewards{};
};
