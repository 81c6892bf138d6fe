// The palace treasure's entrance screen.
#pragma once

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until its subsystem builds the screen; it logs its class and arguments.
class QZ_LayerPalaceTreasureEntrance : public QZ_PlaceholderWindow {
public:
    static QZ_LayerPalaceTreasureEntrance* create() { return make<QZ_LayerPalaceTreasureEntrance>("QZ_LayerPalaceTreasureEntrance"); }
};
