// The workshop's state: its upgrade, level and three production positions (1 to 3).
#pragma once

#include <cstdint>

#include "Game/Item/StoreSlot.h"

struct StoreInfo {
    static constexpr int kSlots = 3;
    uint64_t m_uplvl_start_time = 0;
    uint8_t m_level = 0;
    StoreSlot m_slots[kSlots];
};
