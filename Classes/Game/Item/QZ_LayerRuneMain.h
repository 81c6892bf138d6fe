// The rune main screen.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until its subsystem builds the screen (strip, slots, radar, 16904); it logs its
// class. Here: the rune the equipment change list picked, and the general and slot the strip's
// heads moved it to.
class QZ_LayerRuneMain : public QZ_PlaceholderWindow {
public:
    static QZ_LayerRuneMain* create() { return make<QZ_LayerRuneMain>("QZ_LayerRuneMain"); }

    void onEquipNewItem(uint64_t itemUID) { m_newItemUID = itemUID; }
    uint64_t getNewItemUID() const { return m_newItemUID; }
    void moveToGerId(unsigned long long uid) { m_gerID = uid; }
    void moveToIndex(int index) { m_index = index; }
    uint64_t getGerID() const { return m_gerID; }
    int getMovedIndex() const { return m_index; }

private:
    uint64_t m_newItemUID = 0;
    uint64_t m_gerID = 0;
    int m_index = -1;
};
