// In auto mode, the rewards of every collect encounter at once, collected together.
#pragma once

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until the summary is built ("ccbfiles/gui_reward_chapter2.ccbi", 10534/10535);
// it logs its class and the level, explore uses and energy from before the explore.
class QZ_LayerAdventureRewardAll : public QZ_PlaceholderWindow {
public:
    static QZ_LayerAdventureRewardAll* create(int preLevel, int preDis, int preEnergy) {
        return make<QZ_LayerAdventureRewardAll>("QZ_LayerAdventureRewardAll", preLevel, preDis, preEnergy);
    }
};
