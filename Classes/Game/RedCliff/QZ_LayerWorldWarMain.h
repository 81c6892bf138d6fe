// The world war's main screen (PvP screen 39).
#pragma once

#include <cstdint>

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until its subsystem builds the screen; it logs its class and arguments and keeps
// the entry flag the PvP container sets.
class QZ_LayerWorldWarMain : public QZ_PlaceholderWindow {
public:
    static QZ_LayerWorldWarMain* create() { return make<QZ_LayerWorldWarMain>("QZ_LayerWorldWarMain"); }
    uint8_t getEntryFlag() const { return m_entryFlag; }
    void setEntryFlag(uint8_t flag) { m_entryFlag = flag; }

private:
    uint8_t m_entryFlag = 0;
};
