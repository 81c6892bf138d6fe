// One card of the treasure-house board.
#pragma once

#include <cstdint>

struct p_treaHouse_card {
    // Wire form: u8 pos, u8 type, u8 kind, u8 count, u32 value.
    static constexpr uint32_t kWireBytes = 8;
    // Types: a prize card, the big and the small special card (the small one doubles the next card).
    static constexpr uint8_t kPrize = 1;
    static constexpr uint8_t kSpecialBig = 2;
    static constexpr uint8_t kSpecialSmall = 3;

    uint8_t pos = 0;  // 1 to 16
    uint8_t type = 0;
    uint8_t kind = 0;  // 1 general, 2 item, 3 gold, 4 coin, 5 reputation, 6 and 7 two more currencies
    uint8_t count = 0;  // generals or items of kinds 1 and 2
    uint32_t value = 0;  // a template id (low 16 bits) or an amount
};
