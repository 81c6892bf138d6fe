// The treasure reset screen.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until its subsystem builds the screen (list, price prompt, 10639/10640); it logs
// its class. Here: the treasure a row's reset button chose.
class QZ_LayerTreasureSell : public QZ_PlaceholderWindow {
public:
    static QZ_LayerTreasureSell* create() { return make<QZ_LayerTreasureSell>("QZ_LayerTreasureSell"); }

    void clickReset(uint64_t itemUID) { m_resetUID = itemUID; }
    uint64_t getResetUID() const { return m_resetUID; }

private:
    uint64_t m_resetUID = 0;
};
