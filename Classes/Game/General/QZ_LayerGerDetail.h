// The general detail popup.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until the generals' subsystem builds the popup; it logs its class and arguments.
class QZ_LayerGerDetail : public QZ_PlaceholderWindow {
public:
    // Mode 1 shows the general's arena values.
    static QZ_LayerGerDetail* createWithGerID(uint64_t gerID, int mode) {
        return make<QZ_LayerGerDetail>("QZ_LayerGerDetail", gerID, mode);
    }
};
