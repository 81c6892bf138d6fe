// The live state of one auction item.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Game/Shop/p_auctionLog.h"

struct p_auction_sync {
    uint16_t id = 0;
    uint32_t cur_bid = 0;
    std::string role_name;  // the leading bidder; empty when nobody has bid
    uint64_t deal_time = 0;  // server time at which the hammer falls
    std::vector<p_auctionLog> logs;  // in received order
};
