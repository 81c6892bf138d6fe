// The invitation screen.
#pragma once

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until its subsystem builds the screen; it logs its class and arguments.
class QZ_LayerInviteHelp : public QZ_PlaceholderWindow {
public:
    static QZ_LayerInviteHelp* create() { return make<QZ_LayerInviteHelp>("QZ_LayerInviteHelp"); }
};
