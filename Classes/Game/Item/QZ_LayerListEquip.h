// The equipment list screen.
#pragma once

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until its subsystem builds the screen; it logs its class and arguments. Here:
// the compose-all switch the fragment rows ask, and the sale button of its first row.
class QZ_LayerListEquip : public QZ_PlaceholderWindow {
public:
    static QZ_LayerListEquip* create(int type) { return make<QZ_LayerListEquip>("QZ_LayerListEquip", type); }

    bool getAutoSelectAll() const { return m_autoSelectAll; }
    void setAutoSelectAll(bool on) { m_autoSelectAll = on; }
    // Logs "onSaleClicked" and pushes the sale list of equipment (mode 8) with the bag hidden.
    void onSaleClicked(engine::Ref* sender);

private:
    bool m_autoSelectAll = false;
};
