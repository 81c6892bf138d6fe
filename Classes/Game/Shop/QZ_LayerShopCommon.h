// The common shop screen of a shop encounter.
#pragma once

#include "Game/Campaign/QZ_ExplorerShop.h"
#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until its subsystem builds the screen; it logs its class and the shop's id.
class QZ_LayerShopCommon : public QZ_PlaceholderWindow {
public:
    static QZ_LayerShopCommon* create(QZ_ExplorerShop* shop) {
        return make<QZ_LayerShopCommon>("QZ_LayerShopCommon", shop ? shop->getShop() : 0);
    }
};
