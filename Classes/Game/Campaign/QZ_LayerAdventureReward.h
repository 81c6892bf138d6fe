// The result of an explore or an auto explore: experience, coins and the critical multiplier.
#pragma once

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until the explore result popup is built ("ccbfiles/gui_main_adventure_2.ccbi",
// the next step of the chain); it logs its class and its values: role experience, extra role
// experience, general experience, coins, critical multiplier, has-next, single explore, and the
// level, explore uses and energy from before the explore.
class QZ_LayerAdventureReward : public QZ_PlaceholderWindow {
public:
    static QZ_LayerAdventureReward* create(int roleExp, int extra, int gerExp, int coins, int crit, bool hasNext,
                                           bool single, int preLevel, int preDis, int preEnergy) {
        return make<QZ_LayerAdventureReward>("QZ_LayerAdventureReward", roleExp, extra, gerExp, coins, crit, hasNext,
                                             single, preLevel, preDis, preEnergy);
    }
};
