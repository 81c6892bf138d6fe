#include "Common/SerBuffer.h"

#include <cstring>

namespace {
template <class T>
void appendBigEndian(std::vector<uint8_t>& bytes, T v) {
    size_t at = bytes.size();
    bytes.resize(at + sizeof(T));
    for (size_t i = 0; i < sizeof(T); ++i)
        bytes[at + i] = static_cast<uint8_t>(v >> (8 * (sizeof(T) - 1 - i)));
}
}  // namespace

// Fixed-width writes append big-endian and always succeed; signed values go through the
// unsigned write of their width (two's complement).
bool SerBuffer::WriteUINT8(uint8_t v) {
    m_bytes.push_back(v);
    return true;
}
bool SerBuffer::WriteUINT16(uint16_t v) {
    appendBigEndian(m_bytes, v);
    return true;
}
bool SerBuffer::WriteUINT32(uint32_t v) {
    appendBigEndian(m_bytes, v);
    return true;
}
bool SerBuffer::WriteUINT64(uint64_t v) {
    appendBigEndian(m_bytes, v);
    return true;
}

// The low 16 bits of n big-endian, then the n bytes, in one resize. Blocks over 65535 bytes get
// a length field that does not match: callers keep strings under that size. Received frames are
// stored this way too, and their handlers skip that field.
bool SerBuffer::Write(const void* bytes, uint32_t n) {
    size_t at = m_bytes.size();
    m_bytes.resize(at + 2 + n);
    m_bytes[at] = static_cast<uint8_t>(n >> 8);
    m_bytes[at + 1] = static_cast<uint8_t>(n);
    if (n) std::memcpy(&m_bytes[at + 2], bytes, n);
    return true;
}

// Two placeholder bytes (0x01, 0x00) for the frame length; it must be the buffer's first write,
// because WriteEnd patches the first two bytes whatever they are.
bool SerBuffer::WriteBegin() {
    m_bytes.push_back(0x01);
    m_bytes.push_back(0x00);
    return true;
}

// Overwrites the first two bytes with the total size (low 16 bits, its own two bytes included).
// A buffer shorter than the length field is left alone and the call reports false.
bool SerBuffer::WriteEnd() {
    if (m_bytes.size() < 2) return false;
    uint16_t total = static_cast<uint16_t>(m_bytes.size());
    m_bytes[0] = static_cast<uint8_t>(total >> 8);
    m_bytes[1] = static_cast<uint8_t>(total);
    return true;
}

// Bytes between the read position and the end; 0 (never a wrapped size) when skips or
// SetReadPos moved the position past the end or below 0.
uint32_t SerBuffer::Remaining() const {
    if (m_readPos < 0 || static_cast<size_t>(m_readPos) >= m_bytes.size()) return 0;
    return static_cast<uint32_t>(m_bytes.size() - static_cast<size_t>(m_readPos));
}

// n raw bytes; false with out and the position untouched when fewer remain.
bool SerBuffer::Read(void* out, uint32_t n) {
    if (Remaining() < n) return false;
    if (n) std::memcpy(out, &m_bytes[static_cast<size_t>(m_readPos)], n);
    m_readPos += static_cast<int32_t>(n);
    return true;
}

// Empties out, then reads the 16-bit length. A length of 0 or longer than what remains gives
// false with the two length bytes consumed. Otherwise the n bytes are consumed and the text ends
// at the first zero byte among them.
bool SerBuffer::ReadString(std::string& out) {
    out.clear();
    uint16_t n = 0;
    ReadUINT16(n);
    if (n == 0 || n > Remaining()) return false;
    const char* p = reinterpret_cast<const char*>(&m_bytes[static_cast<size_t>(m_readPos)]);
    out.assign(p, strnlen(p, n));
    m_readPos += n;
    return true;
}

// The same steps; a new[]-allocated copy of the n bytes plus a zero, which the caller deletes
// with delete[], or null.
char* SerBuffer::ReadString() {
    uint16_t n = 0;
    ReadUINT16(n);
    if (n == 0 || n > Remaining()) return nullptr;
    char* copy = new char[static_cast<size_t>(n) + 1];
    std::memcpy(copy, &m_bytes[static_cast<size_t>(m_readPos)], n);
    copy[n] = '\0';
    m_readPos += n;
    return copy;
}
