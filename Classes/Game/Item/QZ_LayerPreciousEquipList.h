// The equipment choice list of the gem screen.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_PlaceholderWindow.h"

class QZ_LayerPrecious;

// TODO: stand-in until its subsystem builds the list; it logs its class. Here: the equipment the
// rows hand back, and the close the rows schedule.
class QZ_LayerPreciousEquipList : public QZ_PlaceholderWindow {
public:
    static QZ_LayerPreciousEquipList* create(uint64_t equipUID, QZ_LayerPrecious*) {
        return make<QZ_LayerPreciousEquipList>("QZ_LayerPreciousEquipList", equipUID);
    }

    void chooseCallback(uint64_t itemUID) { m_chosen = itemUID; }
    void pop() { popLayer(true); }
    uint64_t getChosen() const { return m_chosen; }

private:
    uint64_t m_chosen = 0;
};
