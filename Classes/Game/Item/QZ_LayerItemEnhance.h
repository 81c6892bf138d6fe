// The item enhancement screen of one owned item.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_LayerWindow.h"

// TODO: stand-in of the item enhancement screen; the items subsystem builds its layout, the
// enhancement costs and requests. Here it keeps the item's uid.
class QZ_LayerItemEnhance : public QZ_LayerWindow {
public:
    static QZ_LayerItemEnhance* create(unsigned long long uid) {
        QZ_LayerItemEnhance* layer = new QZ_LayerItemEnhance();
        layer->m_uid = uid;
        return engine::autoreleasedIfInit(layer, layer->init());
    }
    uint64_t getItemUID() const { return m_uid; }

private:
    uint64_t m_uid = 0;
};
