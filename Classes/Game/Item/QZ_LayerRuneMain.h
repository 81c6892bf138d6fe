// The rune main screen.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until its subsystem builds the screen (strip, slots, radar, 16904); it logs its
// class. Here: the rune the equipment change list picked.
class QZ_LayerRuneMain : public QZ_PlaceholderWindow {
public:
    static QZ_LayerRuneMain* create() { return make<QZ_LayerRuneMain>("QZ_LayerRuneMain"); }

    void onEquipNewItem(uint64_t itemUID) { m_newItemUID = itemUID; }
    uint64_t getNewItemUID() const { return m_newItemUID; }

private:
    uint64_t m_newItemUID = 0;
};
