// The line-up page of the general command menu.
#pragma once

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until its subsystem builds the page; it logs its class and arguments and keeps
// which team it shows (0 the main line-up, 1 and 2 the spare ones).
class QZ_LayerGerTeam : public QZ_PlaceholderWindow {
public:
    static QZ_LayerGerTeam* create(int mode) { return make<QZ_LayerGerTeam>("QZ_LayerGerTeam", mode); }

    int getShownTeam() const { return m_shownTeam; }
    void setShownTeam(int team) { m_shownTeam = team; }

private:
    int m_shownTeam = 0;
};
