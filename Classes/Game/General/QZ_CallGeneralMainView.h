// The recruitment screen.
#pragma once

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until the generals subsystem builds the screen; it logs its class.
class QZ_CallGeneralMainView : public QZ_PlaceholderWindow {
public:
    static QZ_CallGeneralMainView* create() { return make<QZ_CallGeneralMainView>("QZ_CallGeneralMainView"); }
};
