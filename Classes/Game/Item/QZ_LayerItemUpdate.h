// The item level-up screen of one owned item.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until its subsystem builds the screen; it logs its class and arguments.
class QZ_LayerItemUpdate : public QZ_PlaceholderWindow {
public:
    static QZ_LayerItemUpdate* create(uint64_t itemUID) { return make<QZ_LayerItemUpdate>("QZ_LayerItemUpdate", itemUID); }
};
