// The guild science screen.
#pragma once

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until its subsystem builds the screen; it logs its class and arguments.
class QZ_LayerCoalitionScience : public QZ_PlaceholderWindow {
public:
    static QZ_LayerCoalitionScience* create() { return make<QZ_LayerCoalitionScience>("QZ_LayerCoalitionScience"); }
};
