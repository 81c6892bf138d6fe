// The generals' command screen (line-up, equipment, talents by page type).
#pragma once

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until its subsystem builds the screen; it logs its class and arguments.
class QZ_LayerGerCommand : public QZ_PlaceholderWindow {
public:
    static QZ_LayerGerCommand* create(int type) { return make<QZ_LayerGerCommand>("QZ_LayerGerCommand", type); }
};
