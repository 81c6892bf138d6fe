// The mining buff offer (13726), handed from the map to the buff popup.
#pragma once

#include <cstdint>

struct QZ_MineBuffInfo {
    int32_t buyLimit = 0;
    int32_t boughtTimes = 0;
    int32_t price = 0;
    int32_t valueA = 0;
    int32_t valueB = 0;
    int32_t duration = 0;  // seconds
    int32_t effect = 0;
};
