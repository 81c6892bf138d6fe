// The anniversary screen.
#pragma once

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until its subsystem builds the screen; it logs its class and arguments.
class QZ_LayerAnniversary : public QZ_PlaceholderWindow {
public:
    static QZ_LayerAnniversary* create() { return make<QZ_LayerAnniversary>("QZ_LayerAnniversary"); }
};
