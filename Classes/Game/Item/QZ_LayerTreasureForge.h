// The treasure forge screen of one owned treasure.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until its subsystem builds the screen; it logs its class and arguments. Here:
// the sacrifice the forge material list chose.
class QZ_LayerTreasureForge : public QZ_PlaceholderWindow {
public:
    static QZ_LayerTreasureForge* create(uint64_t itemUID) {
        return make<QZ_LayerTreasureForge>("QZ_LayerTreasureForge", itemUID);
    }

    uint64_t getsoldId() const { return m_soldId; }
    void setsoldId(uint64_t uid) { m_soldId = uid; }

private:
    uint64_t m_soldId = 0;
};
