// The general-letters screen.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until its subsystem builds the screen; it logs its class and arguments and keeps
// the general a picker handed over (0 before any).
class QZ_LayerGerLetters : public QZ_PlaceholderWindow {
public:
    static QZ_LayerGerLetters* create() { return make<QZ_LayerGerLetters>("QZ_LayerGerLetters"); }

    void resetGerID(unsigned long long uid) { m_gerID = uid; }
    uint64_t getGerID() const { return m_gerID; }

private:
    uint64_t m_gerID = 0;
};
