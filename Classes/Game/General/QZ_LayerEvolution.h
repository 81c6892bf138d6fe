// The evolution screen.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until its subsystem builds the screen; it logs its class and arguments. Here:
// the item the equipment chooser picked and the general the general list handed over (0 before
// either).
class QZ_LayerEvolution : public QZ_PlaceholderWindow {
public:
    static QZ_LayerEvolution* create() { return make<QZ_LayerEvolution>("QZ_LayerEvolution"); }

    void resetItemID(uint64_t itemUID) { m_itemUID = itemUID; }
    uint64_t getItemID() const { return m_itemUID; }
    void resetGerID(unsigned long long uid) { m_gerID = uid; }
    uint64_t getGerID() const { return m_gerID; }

private:
    uint64_t m_itemUID = 0;
    uint64_t m_gerID = 0;
};
