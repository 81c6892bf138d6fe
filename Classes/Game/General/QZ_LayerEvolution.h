// The evolution screen.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until its subsystem builds the screen; it logs its class and arguments. Here:
// the item the equipment chooser picked.
class QZ_LayerEvolution : public QZ_PlaceholderWindow {
public:
    static QZ_LayerEvolution* create() { return make<QZ_LayerEvolution>("QZ_LayerEvolution"); }

    void resetItemID(uint64_t itemUID) { m_itemUID = itemUID; }
    uint64_t getItemID() const { return m_itemUID; }

private:
    uint64_t m_itemUID = 0;
};
