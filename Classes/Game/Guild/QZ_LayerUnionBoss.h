// The guild boss screen.
#pragma once

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until its subsystem builds the screen; it logs its class and arguments.
class QZ_LayerUnionBoss : public QZ_PlaceholderWindow {
public:
    static QZ_LayerUnionBoss* create() { return make<QZ_LayerUnionBoss>("QZ_LayerUnionBoss"); }
};
