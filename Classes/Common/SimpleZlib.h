// Inflation of compressed response bodies, in 1024-byte output steps and bounded in size.
#pragma once

#include <cstdint>
#include <vector>

// zlib inflation into a byte vector at an offset.
class SimpleZlib {
public:
    static constexpr uint32_t kStep = 1024;
    // The most a body may inflate to; more is a failure (the frame is dropped).
    static constexpr uint32_t kMaxInflated = 64 * 1024;

    static int32_t infv(const uint8_t* compressed, uint32_t length, std::vector<uint8_t>& out, uint32_t offset);
};
