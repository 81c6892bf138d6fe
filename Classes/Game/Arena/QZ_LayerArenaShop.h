// The arena shop: the explorer shop of chapter 1111, bought with the arena score.
#pragma once

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until the shop's goods, prices and refresh are built; it logs its class.
class QZ_LayerArenaShop : public QZ_PlaceholderWindow {
public:
    // None without an explorer record of chapter 1111 (the shop is not open).
    static QZ_LayerArenaShop* create();
};
