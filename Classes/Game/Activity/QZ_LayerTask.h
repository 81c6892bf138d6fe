// The daily task screen.
#pragma once

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until its subsystem builds the screen; it logs its class and arguments.
class QZ_LayerTask : public QZ_PlaceholderWindow {
public:
    static QZ_LayerTask* create() { return make<QZ_LayerTask>("QZ_LayerTask"); }
};
