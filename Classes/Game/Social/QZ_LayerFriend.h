// The friends screen.
#pragma once

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until its subsystem builds the screen; it logs its class and arguments.
class QZ_LayerFriend : public QZ_PlaceholderWindow {
public:
    static QZ_LayerFriend* create() { return make<QZ_LayerFriend>("QZ_LayerFriend"); }
};
