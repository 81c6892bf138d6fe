#include "Game/Item/QZ_LayerListTreasure.h"

#include "Game/Item/QZ_LayerTreasureSell.h"

void QZ_LayerListTreasure::onRecastClicked() {
    if (QZ_LayerTreasureSell* reset = QZ_LayerTreasureSell::create()) pushLayer(reset, true);
}
