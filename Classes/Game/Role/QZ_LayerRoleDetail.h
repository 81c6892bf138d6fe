// The role detail screen.
#pragma once

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until its subsystem builds the screen; it logs its class and arguments.
class QZ_LayerRoleDetail : public QZ_PlaceholderWindow {
public:
    static QZ_LayerRoleDetail* create() { return make<QZ_LayerRoleDetail>("QZ_LayerRoleDetail"); }
};
