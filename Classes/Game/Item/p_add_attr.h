// The server's attribute-bonus record: fourteen 16-bit bonuses, then attack and maximum HP.
#pragma once

#include <cstdint>

class ReplyReader;
class SerBuffer;

// 36 bytes on the wire in field order. The rune screens read critic to magDef, atk and hpmax;
// values 5, 6, 13 and 14 are kept unread.
struct p_add_attr {
    static constexpr uint32_t kWireBytes = 36;

    uint16_t gerCritic = 0;
    uint16_t gerCriticReduce = 0;
    uint16_t gerDoom = 0;
    uint16_t gerMiss = 0;
    uint16_t value5 = 0;
    uint16_t value6 = 0;
    uint16_t gerReel = 0;
    uint16_t gerReelReduce = 0;
    uint16_t phyDefBite = 0;
    uint16_t phyDef = 0;
    uint16_t magDefBite = 0;
    uint16_t magDef = 0;
    uint16_t value13 = 0;
    uint16_t value14 = 0;
    uint32_t atk = 0;
    uint32_t hpmax = 0;

    // Reads the fields in order; a cut record leaves the rest as they were. False when cut.
    bool read(SerBuffer* b);
    // The same inside a reply read with its own reader (a cut record spends it).
    bool read(ReplyReader& r);
};
