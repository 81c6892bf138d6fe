// The factory screen.
#pragma once

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until its subsystem builds the screen; it logs its class and arguments.
class QZ_LayerFactorySystem : public QZ_PlaceholderWindow {
public:
    static QZ_LayerFactorySystem* create(int page, bool flag) { return make<QZ_LayerFactorySystem>("QZ_LayerFactorySystem", page, flag); }
};
