// The tip that introduces the divining feature.
#pragma once

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until the activities subsystem builds the tip's layout and its buttons; it logs
// its class. The opener adds it to the running scene at z-order 4.
class QZ_LayerNewFuncTipDivine : public QZ_PlaceholderWindow {
public:
    static QZ_LayerNewFuncTipDivine* create() { return make<QZ_LayerNewFuncTipDivine>("QZ_LayerNewFuncTipDivine"); }
};
