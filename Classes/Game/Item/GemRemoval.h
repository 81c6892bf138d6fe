// The one-key gem removal that screens ask for before they change a piece with gems inlaid.
#pragma once

#include <cstdint>

#include "engine/Selectors.h"

namespace engine {
class Ref;
}

namespace gem_removal {

// The removal item's template id (the removal of a level-1 gem).
int32_t itemID();
// Removal items the piece's gems cost: over its opened holes that hold a gem, the removal number
// of each gem's level.
int64_t cost(uint64_t equipUID);
// True when an opened hole of the piece holds a gem.
bool hasGems(uint64_t equipUID);
// The "60000125" box (cost and removal item name); its first button calls the selector.
void ask(uint64_t equipUID, engine::Ref* target, engine::SEL_MenuHandler onRemove);
// Sends 16216 when the player holds the cost, else the "60000126" toast; true when sent.
bool removeAll(uint64_t equipUID);

}  // namespace gem_removal
