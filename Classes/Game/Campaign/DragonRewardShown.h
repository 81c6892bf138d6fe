// What one dragon treasure reward shows: its first item, else its first general, else the first
// amount of coins, gold, reputation or general experience.
#pragma once

#include <cstdint>
#include <string>

class QZ_RewardData;
namespace engine {
class Node;
}

struct DragonRewardShown {
    enum Kind { kNone, kItem, kGeneral, kAmount };
    Kind kind = kNone;
    uint16_t typeId = 0;  // item, general or currency item id
    uint32_t count = 0;

    static DragonRewardShown of(const QZ_RewardData* reward);
    // The icon: an item icon (items and amounts) or a general figure; none for kNone.
    engine::Node* icon() const;
    // "%s*%d" with the item's name and count, "%s*1" with the general's name; "" for kNone.
    std::string text() const;
};
