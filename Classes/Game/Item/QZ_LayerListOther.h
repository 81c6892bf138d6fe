// The other-items list screen.
#pragma once

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until its subsystem builds the screen; it logs its class and arguments.
class QZ_LayerListOther : public QZ_PlaceholderWindow {
public:
    static QZ_LayerListOther* create() { return make<QZ_LayerListOther>("QZ_LayerListOther"); }
};
