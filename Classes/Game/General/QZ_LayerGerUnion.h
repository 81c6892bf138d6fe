// The general-fragment screen.
#pragma once

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until its subsystem builds the screen; it logs its class and arguments. Here:
// the compose-all switch its fragment rows ask.
class QZ_LayerGerUnion : public QZ_PlaceholderWindow {
public:
    static QZ_LayerGerUnion* create() { return make<QZ_LayerGerUnion>("QZ_LayerGerUnion"); }

    bool getAutoSelectAll() const { return m_autoSelectAll; }
    void setAutoSelectAll(bool on) { m_autoSelectAll = on; }

private:
    bool m_autoSelectAll = false;
};
