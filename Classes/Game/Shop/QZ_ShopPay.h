// The recharge page of the shop.
#pragma once

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until the recharge page is built; it logs its class.
class QZ_ShopPay : public QZ_PlaceholderWindow {
public:
    static QZ_ShopPay* create() { return make<QZ_ShopPay>("QZ_ShopPay"); }
};
