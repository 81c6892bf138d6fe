// The guild resource storage screen.
#pragma once

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until its subsystem builds the screen; it logs its class and arguments.
class QZ_LayerGuildResStorage : public QZ_PlaceholderWindow {
public:
    static QZ_LayerGuildResStorage* create(bool flag) { return make<QZ_LayerGuildResStorage>("QZ_LayerGuildResStorage", flag); }
};
