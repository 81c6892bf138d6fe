// The PvP container that shows an arena or PvP page.
#pragma once

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until its subsystem builds the screen; it logs its class and arguments.
class QZ_LayerPVP : public QZ_PlaceholderWindow {
public:
    static QZ_LayerPVP* create(int page, bool flag) { return make<QZ_LayerPVP>("QZ_LayerPVP", page, flag); }
};
