// The general equipment page of the command menu: one general's equipment, a strip of heads.
#pragma once

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until its subsystem builds the screen; it logs its class and arguments and keeps
// the slot the heads moved it to (-1 before any).
class QZ_LayerGerEquipment : public QZ_PlaceholderWindow {
public:
    static QZ_LayerGerEquipment* create(unsigned long long gerID) {
        return make<QZ_LayerGerEquipment>("QZ_LayerGerEquipment", gerID);
    }

    void moveToIndex(int index) { m_index = index; }
    int getMovedIndex() const { return m_index; }

private:
    int m_index = -1;
};
