// The treasure enhancement screen of one owned item.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_LayerWindow.h"

// TODO: stand-in of the treasure enhancement screen; the items subsystem builds its layout, the
// material choice and requests. Here it keeps the item's uid, which the choice list may switch.
class QZ_LayerTreasureEnhance : public QZ_LayerWindow {
public:
    static QZ_LayerTreasureEnhance* create(unsigned long long uid) {
        QZ_LayerTreasureEnhance* layer = new QZ_LayerTreasureEnhance();
        layer->m_uid = uid;
        return engine::autoreleasedIfInit(layer, layer->init());
    }
    uint64_t getItemUID() const { return m_uid; }
    void resetItemUID(uint64_t uid) { m_uid = uid; }

private:
    uint64_t m_uid = 0;
};
