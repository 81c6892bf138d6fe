// The arena main screen: the player's line-up heads, the opponents and the arena's buttons.
#pragma once

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until its subsystem builds the screen; it logs its class and arguments and keeps
// the slot its heads moved it to (-1 before any).
class QZ_LayerArenaMain : public QZ_PlaceholderWindow {
public:
    static QZ_LayerArenaMain* create() { return make<QZ_LayerArenaMain>("QZ_LayerArenaMain"); }

    void moveToIndex(int index) { m_index = index; }
    int getMovedIndex() const { return m_index; }

private:
    int m_index = -1;
};
