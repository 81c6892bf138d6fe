// The furnace (smelting) screen of the home.
#pragma once

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until its subsystem builds the screen; it logs its class and arguments.
class QZ_LayerSmeltItemHome : public QZ_PlaceholderWindow {
public:
    static QZ_LayerSmeltItemHome* create() { return make<QZ_LayerSmeltItemHome>("QZ_LayerSmeltItemHome"); }
};
