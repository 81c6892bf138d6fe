// The unrivaled mode's line-up and challenge screen.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until its subsystem builds the screen; it logs its class and arguments and keeps
// the general the general list handed over (0 before any).
class QZ_LayerUnrivaledPrepare : public QZ_PlaceholderWindow {
public:
    static QZ_LayerUnrivaledPrepare* create(unsigned dungeonID) {
        return make<QZ_LayerUnrivaledPrepare>("QZ_LayerUnrivaledPrepare", dungeonID);
    }

    void resetGerID(unsigned long long uid) { m_gerID = uid; }
    uint64_t getGerID() const { return m_gerID; }

private:
    uint64_t m_gerID = 0;
};
