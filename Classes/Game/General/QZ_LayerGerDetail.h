// The general detail popup.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until the generals build the popup; it logs its class and arguments.
class QZ_LayerGerDetail : public QZ_PlaceholderWindow {
public:
    static QZ_LayerGerDetail* create(uint16_t gerTypeID, int mode) {
        return make<QZ_LayerGerDetail>("QZ_LayerGerDetail", gerTypeID, mode);
    }
};
