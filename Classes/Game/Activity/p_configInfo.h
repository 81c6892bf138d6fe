// The stages of a red-packet earning rule: stage index (0, 1, ...) to its amount.
#pragma once

#include <cstdint>
#include <map>

struct p_configInfo {
    std::map<uint32_t, uint32_t> stages;
};
