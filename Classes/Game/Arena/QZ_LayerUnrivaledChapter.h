// The unrivaled mode's chapter screen.
#pragma once

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until its subsystem builds the screen; it logs its class and arguments.
class QZ_LayerUnrivaledChapter : public QZ_PlaceholderWindow {
public:
    static QZ_LayerUnrivaledChapter* create() { return make<QZ_LayerUnrivaledChapter>("QZ_LayerUnrivaledChapter"); }
};
