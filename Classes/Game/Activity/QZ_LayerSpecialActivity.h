// The special-activity screen.
#pragma once

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until its subsystem builds the screen; it logs its class and arguments.
class QZ_LayerSpecialActivity : public QZ_PlaceholderWindow {
public:
    static QZ_LayerSpecialActivity* create() { return make<QZ_LayerSpecialActivity>("QZ_LayerSpecialActivity"); }
};
