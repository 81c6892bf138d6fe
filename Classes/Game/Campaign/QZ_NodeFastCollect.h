// The panel that forces a collect encounter to ripen.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until its subsystem builds the screen; it logs its class and arguments.
class QZ_NodeFastCollect : public QZ_PlaceholderWindow {
public:
    static QZ_NodeFastCollect* create(uint16_t encounterID) { return make<QZ_NodeFastCollect>("QZ_NodeFastCollect", encounterID); }
};
