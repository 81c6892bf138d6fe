// The warning header of the main scene: the broadcast banner's strip.
#pragma once

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until the banner is built; the main scene adds it at z-order 10080.
class QZ_LayerWarningHeader : public QZ_PlaceholderWindow {
public:
    static QZ_LayerWarningHeader* create() { return make<QZ_LayerWarningHeader>("QZ_LayerWarningHeader"); }
};
