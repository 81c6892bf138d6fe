// The evolution screen.
#pragma once

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until its subsystem builds the screen; it logs its class and arguments.
class QZ_LayerEvolution : public QZ_PlaceholderWindow {
public:
    static QZ_LayerEvolution* create() { return make<QZ_LayerEvolution>("QZ_LayerEvolution"); }
};
