// The picture gallery screen.
#pragma once

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until its subsystem builds the screen; it logs its class and arguments.
class QZ_LayerShowPic : public QZ_PlaceholderWindow {
public:
    static QZ_LayerShowPic* create() { return make<QZ_LayerShowPic>("QZ_LayerShowPic"); }
};
