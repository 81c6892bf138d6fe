// The talent tree screen.
#pragma once

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until its subsystem builds the screen; it logs its class and arguments.
class QZ_LayerTalentMain : public QZ_PlaceholderWindow {
public:
    static QZ_LayerTalentMain* create() { return make<QZ_LayerTalentMain>("QZ_LayerTalentMain"); }
};
