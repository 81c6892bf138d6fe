// The wanted mission's general chooser.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until its subsystem builds the chooser; it logs its class and arguments and keeps
// the general a row chose (0 before any).
class QZ_NodeWantedGerList : public QZ_PlaceholderWindow {
public:
    static QZ_NodeWantedGerList* create() { return make<QZ_NodeWantedGerList>("QZ_NodeWantedGerList"); }

    void chooseCallback(unsigned long long uid) { m_chosen = uid; }
    uint64_t getChosen() const { return m_chosen; }

private:
    uint64_t m_chosen = 0;
};
