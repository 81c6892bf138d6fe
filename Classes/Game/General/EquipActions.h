// What the equipment screens' buttons open, on the screen that shows the general.
#pragma once

#include <cstdint>

class ItemData;
class QZ_LayerWindow;

namespace equip_actions {

// Equipment slot 1-3: the change list (kinds 4-6 for a line-up or assistant general, 4 for a
// lieutenant) on the slot's item.
void openItemList(QZ_LayerWindow* host, uint64_t gerID, bool lieutenant, int slot, ItemData* item);
// Treasure slot 4-6: the change list of kind 7, once the role level opens the slot.
void openTreasureList(QZ_LayerWindow* host, uint64_t gerID, int slot, ItemData* item);
// The detail popup of the general over the running scene.
void openDetail(uint64_t gerID);
void openLevelUp(QZ_LayerWindow* host, uint64_t gerID);
void openQualityUp(QZ_LayerWindow* host, uint64_t gerID);
// The general list of layer 8 for the position (type 2 for a lieutenant, 0 otherwise).
void openChange(QZ_LayerWindow* host, bool lieutenant, int index);
void openAidBox(QZ_LayerWindow* host, int lieutenantIndex);
void openAidHelp(QZ_LayerWindow* host);
// The level limit text for a gated button; true when the role is below the limit.
bool belowLevel(int limit);
// The completion of the running tutorial step, when tutorials are on.
void reportTutorialStep();

}  // namespace equip_actions
