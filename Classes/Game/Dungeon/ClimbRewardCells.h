// The reward cells of the climb's result screens.
#pragma once

#include "Game/Fight/FightRecord.h"

namespace engine {
class LabelTTF;
class Node;
}

namespace ClimbRewardCells {

// One reward entry per cell in order until the cells or the list run out: a general (count below
// 1) gets its card, name and colour, an item its icon with the count, name and colour. Returns how
// many cells were used.
int fill(const p_reward* reward, engine::Node* const* icons, engine::LabelTTF* const* names, int cells);

}  // namespace ClimbRewardCells
