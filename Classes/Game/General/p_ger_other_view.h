// Another player's general as message 10480 reports it, for unique-skill marks.
#pragma once

#include <cstdint>
#include <vector>

// The first status value non-zero: that general's unique skill is active.
struct p_ger_other_view {
    uint16_t gerType = 0;
    std::vector<uint16_t> statuses;
};
