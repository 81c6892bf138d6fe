// The equipment list screen.
#pragma once

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until its subsystem builds the screen; it logs its class and arguments.
class QZ_LayerListEquip : public QZ_PlaceholderWindow {
public:
    static QZ_LayerListEquip* create(int type) { return make<QZ_LayerListEquip>("QZ_LayerListEquip", type); }
};
