// The head-picture screen.
#pragma once

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until its subsystem builds the screen; it logs its class and arguments.
class QZ_LayerChangePic : public QZ_PlaceholderWindow {
public:
    static QZ_LayerChangePic* create() { return make<QZ_LayerChangePic>("QZ_LayerChangePic"); }
};
