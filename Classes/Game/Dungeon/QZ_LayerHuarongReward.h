// The floor-pass reward popup: three face-down cards, one to turn.
#pragma once

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until the card popup is built; it logs its class.
class QZ_LayerHuarongReward : public QZ_PlaceholderWindow {
public:
    static QZ_LayerHuarongReward* create() { return make<QZ_LayerHuarongReward>("QZ_LayerHuarongReward"); }
    // Adds one popup to the running scene at that z-order unless one is shown there already (the
    // hub, the lobby and every refresh of the floor screen ask for it); the popup shown, or none.
    static QZ_LayerHuarongReward* showOnce(int zOrder);
};
