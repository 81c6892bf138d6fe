// What a one-key quick pass brought, over the quick-pass dialog's place.
#pragma once

#include <cstdint>

#include "Game/Dungeon/QZ_LayerHuarongRewardList.h"

class QZ_LayerHuarongQuickReward : public QZ_LayerHuarongRewardList {
public:
    // The rewards of 11376 (RewardTempleteValue), read and merged.
    static QZ_LayerHuarongQuickReward* create(engine::Array* rewards);
    // Also brings the climb achievement up to the floor (from the last of its type).
    void setDungeon(uint32_t floor);
    void setMorale(uint32_t morale) { setMoraleText(morale); }

protected:
    // Confirmed or closed: the floor screen below marks its one-key pass used and redraws.
    void leave(bool confirmed) override;

private:
    QZ_LayerHuarongQuickReward() = default;
};
