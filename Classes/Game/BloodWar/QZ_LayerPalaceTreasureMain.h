// The palace treasure's main screen.
#pragma once

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until its subsystem builds the screen; it logs its class and arguments.
class QZ_LayerPalaceTreasureMain : public QZ_PlaceholderWindow {
public:
    static QZ_LayerPalaceTreasureMain* create() { return make<QZ_LayerPalaceTreasureMain>("QZ_LayerPalaceTreasureMain"); }
};
