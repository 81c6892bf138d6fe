// One production position of the workshop.
#pragma once

#include <cstdint>

struct StoreSlot {
    uint16_t m_item_type_id = 0;  // 0 when none
    uint64_t m_start_time = 0;    // server seconds; 0 when not running
    bool producing() const { return m_item_type_id != 0 && m_start_time != 0; }
};
