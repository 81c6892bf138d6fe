// The reward values of the box shop's replies: an 8-bit kind and a 32-bit value.
#pragma once

#include <cstdint>

class RewardTempleteValue;

namespace ShopRewardView {
// Kinds 1 to 5 are the currencies 21100 to 21104 with the value as amount; 6 an item and 7 a
// general, the value's high 16 bits the type id and its low 16 bits the number. Any other kind
// is logged "unkown reward type:%d" and gives none (the length of its value is unknown, so a list
// cannot be read past it). The value is autoreleased.
RewardTempleteValue* make(uint8_t kind, uint32_t value);
}  // namespace ShopRewardView
