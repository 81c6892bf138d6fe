// The explore screen.
#pragma once

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until its subsystem builds the screen; it logs its class and arguments.
class QZ_LayerExplore : public QZ_PlaceholderWindow {
public:
    static QZ_LayerExplore* create() { return make<QZ_LayerExplore>("QZ_LayerExplore"); }
};
