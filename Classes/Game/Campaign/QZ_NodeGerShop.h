// The general shop panel of the adventure map: eight slots, each a general card.
#pragma once

#include "Game/Campaign/QZ_NodeShopSlots.h"

// Layout "gui_shop_buygeneral"; its kind's shop is the explorer manager's general shop. A slot's
// detail opens the general's detail on the running scene.
class QZ_NodeGerShop : public QZ_NodeShopSlots {
public:
    static QZ_NodeGerShop* create(QZ_ExplorerShop* shop);
    void onGerDetail(int slot) override;

private:
    QZ_NodeGerShop() = default;
    void fillSlot(int slot, int rewardValue) override;
};
