// The settings screen.
#pragma once

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until its subsystem builds the screen; it logs its class and arguments.
class QZ_LayerSettingMain : public QZ_PlaceholderWindow {
public:
    static QZ_LayerSettingMain* create() { return make<QZ_LayerSettingMain>("QZ_LayerSettingMain"); }
};
