// SHA-256 and HMAC-SHA-256 (FIPS 180-4, RFC 2104) for the desktop shell's credential store.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace platform {

class Sha256 {
public:
    using Digest = std::array<uint8_t, 32>;

    Sha256();
    void update(const void* data, size_t size);
    void update(const std::string& s) { update(s.data(), s.size()); }
    Digest finish();

    static Digest of(const std::string& data);
    static Digest hmac(const std::string& key, const std::string& message);

private:
    void block(const uint8_t* p);
    uint32_t m_state[8];
    uint64_t m_bytes = 0;
    uint8_t m_buffer[64];
    size_t m_used = 0;
};

}  // namespace platform
