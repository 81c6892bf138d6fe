// The red cliff battle's end screen.
#pragma once

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until the end screen is built (both rank lists, the reward, the way home).
class QZ_NodeRedCliffEnd : public QZ_PlaceholderWindow {
public:
    static QZ_NodeRedCliffEnd* create() { return make<QZ_NodeRedCliffEnd>("QZ_NodeRedCliffEnd"); }
};
