// The rune enhance screen of one owned rune.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until its subsystem builds the screen; it logs its class and arguments. Here:
// the target the rune choice list switches to.
class QZ_LayerRuneEnhance : public QZ_PlaceholderWindow {
public:
    static QZ_LayerRuneEnhance* create(uint64_t itemUID) {
        QZ_LayerRuneEnhance* screen = make<QZ_LayerRuneEnhance>("QZ_LayerRuneEnhance", itemUID);
        if (screen) screen->m_itemUID = itemUID;
        return screen;
    }

    uint64_t getItemUID() const { return m_itemUID; }
    void resetItemUID(uint64_t uid) { m_itemUID = uid; }

private:
    uint64_t m_itemUID = 0;
};
