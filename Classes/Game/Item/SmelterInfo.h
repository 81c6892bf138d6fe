// The smelter's state as the server reports it.
#pragma once

#include <cstdint>

struct SmelterInfo {
    uint64_t m_uplvl_start_time = 0;  // server seconds the running upgrade began; 0 when none
    uint8_t m_level = 0;
    uint16_t m_energy = 0;
    uint64_t m_energy_time = 0;  // server seconds of the next energy point
};
