// The king contest's main screen (PvP screen 34).
#pragma once

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until its subsystem builds the screen; it logs its class and arguments.
class QZ_LayerKing : public QZ_PlaceholderWindow {
public:
    static QZ_LayerKing* create() { return make<QZ_LayerKing>("QZ_LayerKing"); }
};
