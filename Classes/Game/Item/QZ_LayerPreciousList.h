// The gem choice list of the gem screen.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_PlaceholderWindow.h"

class QZ_LayerPrecious;

// TODO: stand-in until its subsystem builds the list; it logs its class and mode. Here: what the
// rows hand back, and the close the rows schedule.
class QZ_LayerPreciousList : public QZ_PlaceholderWindow {
public:
    static QZ_LayerPreciousList* create(int mode, QZ_LayerPrecious*) {
        return make<QZ_LayerPreciousList>("QZ_LayerPreciousList", mode);
    }

    void chooseCallback(uint64_t gemUID) { m_chosen = gemUID; }
    void inlayCallback(uint64_t gemUID) { m_inlaid = gemUID; }
    void pop() { popLayer(true); }
    uint64_t getChosen() const { return m_chosen; }
    uint64_t getInlaid() const { return m_inlaid; }

private:
    uint64_t m_chosen = 0;
    uint64_t m_inlaid = 0;
};
