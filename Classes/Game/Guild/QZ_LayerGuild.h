// The guild list screen of a page.
#pragma once

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until its subsystem builds the screen; it logs its class and arguments.
class QZ_LayerGuild : public QZ_PlaceholderWindow {
public:
    static QZ_LayerGuild* create(int page) { return make<QZ_LayerGuild>("QZ_LayerGuild", page); }
};
