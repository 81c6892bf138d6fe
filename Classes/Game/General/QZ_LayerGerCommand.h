// The generals' command screen (line-up, equipment, talents by page type).
#pragma once

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until its subsystem builds the screen; it logs its class and arguments and counts
// the switches to its equipment page that its sub-screens and slot nodes ask for.
class QZ_LayerGerCommand : public QZ_PlaceholderWindow {
public:
    static QZ_LayerGerCommand* create(int type) { return make<QZ_LayerGerCommand>("QZ_LayerGerCommand", type); }

    void enterGerEquip() { ++m_gerEquipCount; }
    int getGerEquipCount() const { return m_gerEquipCount; }

private:
    int m_gerEquipCount = 0;
};
