// The item forging screen of one owned item.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_LayerWindow.h"

// TODO: stand-in of the item forging screen; the items subsystem builds its layout, the forge
// materials and requests. Here it keeps the item's uid.
class QZ_LayerItemForge : public QZ_LayerWindow {
public:
    static QZ_LayerItemForge* create(unsigned long long uid) {
        QZ_LayerItemForge* layer = new QZ_LayerItemForge();
        layer->m_uid = uid;
        return engine::autoreleasedIfInit(layer, layer->init());
    }
    uint64_t getItemUID() const { return m_uid; }

private:
    uint64_t m_uid = 0;
};
