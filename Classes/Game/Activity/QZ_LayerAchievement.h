// The achievement screen.
#pragma once

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until its subsystem builds the screen; it logs its class and arguments.
class QZ_LayerAchievement : public QZ_PlaceholderWindow {
public:
    static QZ_LayerAchievement* create() { return make<QZ_LayerAchievement>("QZ_LayerAchievement"); }
};
