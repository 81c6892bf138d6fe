// The list popup of up to eight rewards.
#pragma once

#include "Game/UI/QZ_LayerWindow.h"
#include "engine/Array.h"

// TODO: stand-in of the reward list popup; the UI toolkit builds its layout, the eight slots, the
// callback and the commit button. Here it keeps the reward values and the style.
class QZ_LayerRewardMore : public QZ_LayerWindow {
public:
    // The popup of the values (reward values, retained), autoreleased; none when init fails.
    static QZ_LayerRewardMore* create(engine::Array* values, int style);
    ~QZ_LayerRewardMore() override;
    bool init(engine::Array* values, int style);

    engine::Array* getRewards() const { return m_rewards; }
    int getStyle() const { return m_style; }

private:
    engine::Array* m_rewards = nullptr;  // retained
    int m_style = 0;
};
