// The bounty-task screen opened over the home.
#pragma once

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until its subsystem builds the screen; it logs its class and arguments.
class QZ_LayerWantedMain : public QZ_PlaceholderWindow {
public:
    static QZ_LayerWantedMain* create() { return make<QZ_LayerWantedMain>("QZ_LayerWantedMain"); }
};
