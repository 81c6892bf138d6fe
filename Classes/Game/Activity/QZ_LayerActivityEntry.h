// The activity screen of a page (0 the list).
#pragma once

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until its subsystem builds the screen; it logs its class and arguments.
class QZ_LayerActivityEntry : public QZ_PlaceholderWindow {
public:
    static QZ_LayerActivityEntry* create(int page) { return make<QZ_LayerActivityEntry>("QZ_LayerActivityEntry", page); }
};
