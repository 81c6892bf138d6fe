// The kingdom war's message board: the kingdom's chat and the war's notices.
#pragma once

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until the screen is built; it logs its class and arguments.
class QZ_LayerQZWarMessage : public QZ_PlaceholderWindow {
public:
    static QZ_LayerQZWarMessage* create() { return make<QZ_LayerQZWarMessage>("QZ_LayerQZWarMessage"); }
};
