// The chat button layer of the main scene.
#pragma once

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until its subsystem builds the screen; it logs its class and arguments.
class QZ_LayerChatMain : public QZ_PlaceholderWindow {
public:
    static QZ_LayerChatMain* create() { return make<QZ_LayerChatMain>("QZ_LayerChatMain"); }
};
