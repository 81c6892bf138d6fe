// The list popup of several rewards.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_LayerWindow.h"
#include "engine/Array.h"

// TODO: stand-in of the multi-reward popup; the UI toolkit's version lays the rewards out in its
// layout. Here it keeps its own copy of the rewards (RewardTempleteValue objects) and the style.
class QZ_LayerRewardMore : public QZ_LayerWindow {
public:
    static QZ_LayerRewardMore* create(engine::Array* rewards, uint8_t style);
    ~QZ_LayerRewardMore() override;
    using QZ_LayerWindow::init;
    virtual bool init(engine::Array* rewards, uint8_t style);

    engine::Array* getRewards() const { return m_rewards; }
    uint8_t getStyle() const { return m_style; }

private:
    engine::Array* m_rewards = nullptr;  // retained
    uint8_t m_style = 0;
};
