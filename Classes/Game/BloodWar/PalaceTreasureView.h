// What the palace treasure's screens share: the line-up in holders, the current difficulty as a number.
#pragma once

namespace engine {
class Node;
}

namespace PalaceTreasureView {
// For each general of the manager (index 0 to 5), an icon in the next holder, holder 0 first; the
// holders are emptied first.
void fillHolders(engine::Node* const (&holders)[6]);
}  // namespace PalaceTreasureView
