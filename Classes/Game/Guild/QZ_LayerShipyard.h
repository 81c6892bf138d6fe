// The guild shipyard.
#pragma once

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until its subsystem builds the screen; it logs its class and arguments.
class QZ_LayerShipyard : public QZ_PlaceholderWindow {
public:
    static QZ_LayerShipyard* create() { return make<QZ_LayerShipyard>("QZ_LayerShipyard"); }
};
