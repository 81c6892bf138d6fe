// The arena's main screen (PvP screen 41).
#pragma once

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until its subsystem builds the screen; it logs its class and arguments and keeps
// the line-up slot an arena head selects.
class QZ_LayerArenaMain : public QZ_PlaceholderWindow {
public:
    static QZ_LayerArenaMain* create() { return make<QZ_LayerArenaMain>("QZ_LayerArenaMain"); }
    // Selects that slot of the arena line-up (a general head of type 16 calls it with its holder's tag).
    void moveToIndex(int index) { m_index = index; }
    int getSelectedIndex() const { return m_index; }

private:
    int m_index = 0;
};
