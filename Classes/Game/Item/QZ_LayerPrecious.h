// The treasure (precious) screen.
#pragma once

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until its subsystem builds the screen; it logs its class and arguments.
class QZ_LayerPrecious : public QZ_PlaceholderWindow {
public:
    static QZ_LayerPrecious* create() { return make<QZ_LayerPrecious>("QZ_LayerPrecious"); }
};
