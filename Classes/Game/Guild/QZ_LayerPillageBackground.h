// The garrison's main screen.
#pragma once

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until its subsystem builds the screen; it logs its class and arguments.
class QZ_LayerPillageBackground : public QZ_PlaceholderWindow {
public:
    static QZ_LayerPillageBackground* create() { return make<QZ_LayerPillageBackground>("QZ_LayerPillageBackground"); }
};
