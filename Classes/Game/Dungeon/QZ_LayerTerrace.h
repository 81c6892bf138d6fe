// The terrace screen.
#pragma once

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until its subsystem builds the screen; it logs its class and arguments.
class QZ_LayerTerrace : public QZ_PlaceholderWindow {
public:
    static QZ_LayerTerrace* create() { return make<QZ_LayerTerrace>("QZ_LayerTerrace"); }
};
