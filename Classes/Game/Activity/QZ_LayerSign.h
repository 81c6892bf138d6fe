// The sign-in screen.
#pragma once

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until its subsystem builds the screen; it logs its class and arguments.
class QZ_LayerSign : public QZ_PlaceholderWindow {
public:
    static QZ_LayerSign* create() { return make<QZ_LayerSign>("QZ_LayerSign"); }
};
