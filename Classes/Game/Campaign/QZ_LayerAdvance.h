// The elite chapter map.
#pragma once

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until its subsystem builds the screen; it logs its class and arguments.
class QZ_LayerAdvance : public QZ_PlaceholderWindow {
public:
    static QZ_LayerAdvance* create() { return make<QZ_LayerAdvance>("QZ_LayerAdvance"); }
};
