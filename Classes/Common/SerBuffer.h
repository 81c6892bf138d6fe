// The byte container of the wire protocol: big-endian integers, length-prefixed strings, frames.
#pragma once

#include <cstdint>
#include <climits>
#include <string>
#include <vector>

// Writes append at the end; reads start at the read position and advance it.
// A failed fixed-width read leaves the destination and the position untouched.
class SerBuffer {
public:
    SerBuffer() = default;

    bool WriteUINT8(uint8_t v);
    bool WriteUINT16(uint16_t v);
    bool WriteUINT32(uint32_t v);
    bool WriteUINT64(uint64_t v);
    // The low 16 bits of n big-endian, then the n bytes.
    bool Write(const void* bytes, uint32_t n);
    bool Write(const std::string& s) { return Write(s.data(), static_cast<uint32_t>(s.size())); }
    // Two placeholder bytes (0x01, 0x00) for the frame length; must be the first write.
    bool WriteBegin();
    // Patches the first two bytes with the buffer's total size (low 16 bits).
    bool WriteEnd();

    bool ReadUINT8(uint8_t& out);
    bool ReadUINT16(uint16_t& out);
    bool ReadUINT32(uint32_t& out);
    bool ReadUINT64(uint64_t& out);
    // Signed reads of the same widths (two's complement on the wire).
    bool ReadINT8(int8_t& out);
    bool ReadINT16(int16_t& out);
    bool ReadINT32(int32_t& out);
    bool ReadINT64(int64_t& out);
    // n raw bytes.
    bool Read(void* out, uint32_t n);
    // Empties out, reads the 16-bit length; false when it is 0 or longer than what remains
    // (the two length bytes stay consumed). The text ends at the first zero byte.
    bool ReadString(std::string& out);
    // Same steps; a new[]-allocated zero-terminated copy the caller deletes with delete[], or null.
    char* ReadString();

    // Skips without a bound check; a position past the end leaves no bytes remaining.
    void SkipBYTE(uint16_t n) { skip(n); }
    void SkipUINT8() { skip(1); }
    void SkipUINT16() { skip(2); }
    void SkipUINT32() { skip(4); }
    void SkipUINT64() { skip(8); }

    // Bytes between the read position and the end; 0 when the position is past the end.
    uint32_t Remaining() const;
    int32_t GetReadPos() const { return m_readPos; }
    void SetReadPos(int32_t pos) { m_readPos = pos; }
    uint32_t Size() const { return static_cast<uint32_t>(m_bytes.size()); }
    const uint8_t* Data() const { return m_bytes.data(); }
    const std::vector<uint8_t>& Bytes() const { return m_bytes; }
    void Clear() {
        m_bytes.clear();
        m_readPos = 0;
    }
    void Reserve(size_t n) { m_bytes.reserve(n); }

    // Same bytes; read positions are not compared.
    friend bool operator==(const SerBuffer& a, const SerBuffer& b) { return a.m_bytes == b.m_bytes; }
    friend bool operator!=(const SerBuffer& a, const SerBuffer& b) { return !(a == b); }

private:
    // Saturates instead of wrapping, so endless skips stay "past the end".
    void skip(uint32_t n) { m_readPos = (m_readPos > INT32_MAX - static_cast<int32_t>(n)) ? INT32_MAX : m_readPos + static_cast<int32_t>(n); }
    bool readRaw(void* out, uint32_t n);
    std::vector<uint8_t> m_bytes;
    int32_t m_readPos = 0;
};
