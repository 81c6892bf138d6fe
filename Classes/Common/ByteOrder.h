// Conversion between the machine's byte order and the big-endian order of the wire.
#pragma once

#include <cstdint>

// Byte swaps of 16-, 32- and 64-bit unsigned values (the wire is big-endian, the machine little).
class ByteOrder {
public:
    static uint16_t SwapInt16(uint16_t v) { return static_cast<uint16_t>((v >> 8) | (v << 8)); }
    static uint32_t SwapInt32(uint32_t v) { return __builtin_bswap32(v); }
    static uint64_t SwapInt64(uint64_t v) { return __builtin_bswap64(v); }
};
