// The wealth (mammon) popup.
#pragma once

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until its subsystem builds the screen; it logs its class and arguments.
class QZ_LayerMammon : public QZ_PlaceholderWindow {
public:
    static QZ_LayerMammon* create() { return make<QZ_LayerMammon>("QZ_LayerMammon"); }
};
