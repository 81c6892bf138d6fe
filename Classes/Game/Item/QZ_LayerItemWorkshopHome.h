// The barrack (item workshop) screen of the home.
#pragma once

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until its subsystem builds the screen; it logs its class and arguments.
class QZ_LayerItemWorkshopHome : public QZ_PlaceholderWindow {
public:
    static QZ_LayerItemWorkshopHome* create() { return make<QZ_LayerItemWorkshopHome>("QZ_LayerItemWorkshopHome"); }
};
