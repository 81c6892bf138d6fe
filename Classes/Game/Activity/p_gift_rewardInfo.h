// The body of a successful red-packet open: the sender and the reward (the last of each listed).
#pragma once

#include <cstdint>
#include <memory>

#include "Game/Activity/p_gift_sendInfo.h"

class ReplyReader;

struct p_gift_rewardInfo {
    uint8_t rewardType = 0;
    uint32_t number = 0;
    uint32_t valueId = 0;
    std::unique_ptr<p_gift_sendInfo> sender;  // made on the first sender read

    // u16 senders, each u32 role id, string name, u8 title, u8 male (all into the one sender);
    // u16 rewards, each u8 type, u32 value id, u32 number. False when the body is cut.
    bool read(ReplyReader& r);
};
