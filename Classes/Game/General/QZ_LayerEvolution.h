// The evolution screen.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until its subsystem builds the screen; it logs its class and arguments and keeps
// the general a picker handed over (0 before any).
class QZ_LayerEvolution : public QZ_PlaceholderWindow {
public:
    static QZ_LayerEvolution* create() { return make<QZ_LayerEvolution>("QZ_LayerEvolution"); }

    void resetGerID(unsigned long long uid) { m_gerID = uid; }
    uint64_t getGerID() const { return m_gerID; }

private:
    uint64_t m_gerID = 0;
};
