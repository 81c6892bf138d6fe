// The city battle's worship reward popup: the rewards of a worship and the city number.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_LayerWindow.h"
#include "engine/Array.h"

// TODO: stand-in; the city battle builds it from "ccbfiles/gui_citybattle_reward.ccbi", lists the
// rewards and closes on its commit button. Here it keeps what it was given.
class QZ_LayerCityBattleWorshipAllReward : public QZ_LayerWindow {
public:
    static QZ_LayerCityBattleWorshipAllReward* create(engine::Array* rewards);
    ~QZ_LayerCityBattleWorshipAllReward() override;

    void setLabelFontSize(int size) { m_fontSize = size; }
    void setCityNumber(uint32_t number) { m_cityNumber = number; }

    engine::Array* getRewards() const { return m_rewards; }
    int getLabelFontSize() const { return m_fontSize; }
    uint32_t getCityNumber() const { return m_cityNumber; }

private:
    engine::Array* m_rewards = nullptr;  // retained
    int m_fontSize = 0;
    uint32_t m_cityNumber = 0;
};
