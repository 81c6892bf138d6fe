// The shop screen of a page kind.
#pragma once

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until its subsystem builds the screen; it logs its class and arguments.
class QZ_ShopMainView : public QZ_PlaceholderWindow {
public:
    static QZ_ShopMainView* create(int pageKind) { return make<QZ_ShopMainView>("QZ_ShopMainView", pageKind); }
};
