// What the activity tables share: the reward lists of their rows.
#pragma once

#include <libxml/tree.h>

namespace engine {
class Array;
}

namespace ActivityTables {
// Appends one RewardTempleteValue per "reward" element under each child named groupName: the
// attributes "type" (its low 8 bits), "tempid" (16-bit), "num", in that order.
void readRewards(const xmlNode* row, const char* groupName, engine::Array* out);
}  // namespace ActivityTables
