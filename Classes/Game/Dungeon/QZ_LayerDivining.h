// The divining screen.
#pragma once

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until its subsystem builds the screen; it logs its class and arguments.
class QZ_LayerDivining : public QZ_PlaceholderWindow {
public:
    static QZ_LayerDivining* create() { return make<QZ_LayerDivining>("QZ_LayerDivining"); }
};
