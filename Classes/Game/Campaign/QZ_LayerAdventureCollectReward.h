// Collects one collect encounter and shows its reward card.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until the collect popup is built ("ccbfiles/gui_reward_chapter.ccbi", 10514/10515);
// it logs its class, the encounter id and the level, explore uses and energy from before.
class QZ_LayerAdventureCollectReward : public QZ_PlaceholderWindow {
public:
    static QZ_LayerAdventureCollectReward* create(uint16_t id, int preLevel, int preDis, int preEnergy) {
        return make<QZ_LayerAdventureCollectReward>("QZ_LayerAdventureCollectReward", id, preLevel, preDis, preEnergy);
    }
};
