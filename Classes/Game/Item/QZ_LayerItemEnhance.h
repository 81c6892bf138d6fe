// The item enhancement screen of one owned item.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_LayerWindow.h"

// TODO: stand-in of the item enhancement screen; the items subsystem builds its layout, the
// enhancement costs and requests. Here it keeps the item's uid and the copy the material list chose.
class QZ_LayerItemEnhance : public QZ_LayerWindow {
public:
    static QZ_LayerItemEnhance* create(unsigned long long uid) {
        QZ_LayerItemEnhance* layer = new QZ_LayerItemEnhance();
        layer->m_uid = uid;
        return engine::autoreleasedIfInit(layer, layer->init());
    }
    uint64_t getItemUID() const { return m_uid; }
    // The copy to consume, when it is not the item itself.
    void resetCostItemUID(uint64_t uid) {
        if (uid != m_uid) m_costUID = uid;
    }
    uint64_t getCostItemUID() const { return m_costUID; }

private:
    uint64_t m_uid = 0;
    uint64_t m_costUID = 0;
};
