// The guild storage.
#pragma once

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until its subsystem builds the screen; it logs its class and arguments.
class QZ_LayerUnionStorage : public QZ_PlaceholderWindow {
public:
    static QZ_LayerUnionStorage* create() { return make<QZ_LayerUnionStorage>("QZ_LayerUnionStorage"); }
};
