// One bid of an auction item's log.
#pragma once

#include <cstdint>
#include <string>

struct p_auctionLog {
    std::string roleName;
    uint32_t new_bid = 0;
};
