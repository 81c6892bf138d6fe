// The special enhancement screen of a general of quality 9 or 19.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_LayerWindow.h"

// TODO: stand-in of the special enhancement screen; the generals' subsystem builds its layout, the
// rank recipes and their requests. Here it keeps the general's id.
class QZ_LayerGerEnhanceSpecial : public QZ_LayerWindow {
public:
    static QZ_LayerGerEnhanceSpecial* create(unsigned long long gerID) {
        QZ_LayerGerEnhanceSpecial* layer = new QZ_LayerGerEnhanceSpecial();
        layer->m_gerID = gerID;
        return engine::autoreleasedIfInit(layer, layer->init());
    }
    uint64_t getGerID() const { return m_gerID; }

private:
    uint64_t m_gerID = 0;
};
