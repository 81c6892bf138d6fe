// One place of the prayer's rank board.
#pragma once

#include <cstdint>
#include <string>

struct p_pray_rank_show {
    uint8_t rank = 0;  // board place 1 to 8
    uint32_t score = 0;
    std::string name;
};
