// One player of the red-packet send log or receive log.
#pragma once

#include <cstdint>
#include <string>

struct p_gift_sendInfo {
    uint32_t roleId = 0;
    std::string name;
    uint8_t titleId = 0;
    uint8_t isMale = 1;
};
