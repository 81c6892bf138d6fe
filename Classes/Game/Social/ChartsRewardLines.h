// The reward lines of the charts screen's task panel and of its rows.
#pragma once

namespace engine {
class LabelTTF;
class Node;
}  // namespace engine
class QZ_RewardData;

class ChartsRewardLines {
public:
    // Fills slot 0, 1, ... of `slots`: first the reward's items, then coins, reputation and gold
    // when not 0; each "%s*%d" (name, amount) in the quality colour of the item's stars, with the
    // item's icon (scaled) in the slot's emptied icon node. A currency or item without a template
    // keeps its slot's line empty. Returns the slots filled. Labels and icons may be missing.
    static int fill(const QZ_RewardData* reward, engine::LabelTTF* const* labels, engine::Node* const* icons,
                    int slots, float iconScale);
    // Hides and empties the labels, hides the icons.
    static void clear(engine::LabelTTF* const* labels, engine::Node* const* icons, int slots);
};
