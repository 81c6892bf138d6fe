/*
 * Packs the line-up's icons from the first holder on: with generals at indexes 0, 2 and 5 alone,
 * they go to holders 0, 1 and 2.
 */
#include "Game/BloodWar/PalaceTreasureView.h"

#include "Game/BloodWar/PalaceTreasureIds.h"
#include "Game/BloodWar/QZ_ManagerPalaceTreasure.h"
#include "Game/BloodWar/QZ_NodePalaceTreasureGerState.h"

namespace PalaceTreasureView {

void fillHolders(engine::Node* const (&holders)[6]) {
    for (engine::Node* holder : holders)
        if (holder) holder->removeAllChildrenWithCleanup(true);
    int next = 0;
    for (int i = 0; i < PalaceTreasureIds::kHolders; ++i) {
        if (!QZ_ManagerPalaceTreasure::getInstance()->getGerByIndex(i)) continue;
        // The count moves on before the null test, so a missing holder still uses up its general.
        engine::Node* holder = holders[next++];
        if (!holder) continue;
        if (QZ_NodePalaceTreasureGerState* icon = QZ_NodePalaceTreasureGerState::create(static_cast<uint16_t>(i)))
            holder->addChild(icon);
    }
}

}  // namespace PalaceTreasureView
