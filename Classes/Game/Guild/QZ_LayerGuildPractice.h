// The guild force practice screen.
#pragma once

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until its subsystem builds the screen; it logs its class and arguments.
class QZ_LayerGuildPractice : public QZ_PlaceholderWindow {
public:
    static QZ_LayerGuildPractice* create() { return make<QZ_LayerGuildPractice>("QZ_LayerGuildPractice"); }
};
