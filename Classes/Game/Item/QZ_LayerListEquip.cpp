#include "Game/Item/QZ_LayerListEquip.h"

#include "Game/Item/QZ_LayerListItemSale.h"
#include "engine/Log.h"

void QZ_LayerListEquip::onSaleClicked(engine::Ref*) {
    engine::log("onSaleClicked");
    if (QZ_LayerListItemSale* sale = QZ_LayerListItemSale::create(8)) pushLayer(sale, true);
}
