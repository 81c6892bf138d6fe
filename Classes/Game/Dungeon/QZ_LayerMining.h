// The mining screen.
#pragma once

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until its subsystem builds the screen; it logs its class and arguments and keeps
// the quiet flag (set by the PvP container: no explore toast).
class QZ_LayerMining : public QZ_PlaceholderWindow {
public:
    static QZ_LayerMining* create() { return make<QZ_LayerMining>("QZ_LayerMining"); }
    bool getQuiet() const { return m_quiet; }
    void setQuiet(bool quiet) { m_quiet = quiet; }

private:
    bool m_quiet = false;
};
