// Small shared helpers of the wire and of display texts.
#pragma once

#include <cstdint>
#include <string>

class SerBuffer;

// TODO: stand-in of the shared helpers; the foundation adds getShortDesc and the rest. Only the
// attribute-bonus block reader the generals' messages use is here.
class Util {
public:
    static constexpr int kAddAttrCount = 14;

    // The attribute-bonus block: fourteen u16 bonuses, then u32 attack and u32 HP. Fields whose
    // read fails keep what they held; true when the whole block was read.
    static bool read_p_add_attr(SerBuffer* buffer, uint16_t attrs[kAddAttrCount], uint32_t& attack, uint32_t& hp);
    // TODO: the short form of a large number (ten thousands and hundred millions through the
    // language texts "70000148" and "10000581") comes with the foundation's text helpers; until
    // then the number in full.
    static std::string getShortDesc(uint64_t v);
    // The block's size on the wire.
    static constexpr uint32_t kAddAttrBytes = kAddAttrCount * 2 + 8;
};
