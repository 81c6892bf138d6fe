// The rune screen: the line-up generals' runes.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until its subsystem builds the screen; it logs its class and arguments and keeps
// the general and the slot it was moved to.
class QZ_LayerRuneMain : public QZ_PlaceholderWindow {
public:
    static QZ_LayerRuneMain* create() { return make<QZ_LayerRuneMain>("QZ_LayerRuneMain"); }

    void moveToGerId(unsigned long long uid) { m_gerID = uid; }
    void moveToIndex(int index) { m_index = index; }
    uint64_t getGerID() const { return m_gerID; }
    int getMovedIndex() const { return m_index; }

private:
    uint64_t m_gerID = 0;
    int m_index = -1;
};
