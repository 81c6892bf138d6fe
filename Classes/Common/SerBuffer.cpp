#include "Common/SerBuffer.h"

#include <cstring>

// Fixed-width writes (inline in the header) append big-endian and always succeed; signed values
// go through the unsigned write of their width (two's complement).

// Storage for at least needed bytes: doubles, starting at a request's usual size.
void SerBuffer::growStore(size_t needed) {
    size_t cap = m_store.size() < 256 ? 256 : m_store.size() * 2;
    m_store.resize(cap < needed ? needed : cap);
}

// The low 16 bits of n big-endian, then the n bytes, in one resize. Blocks over 65535 bytes get
// a length field that does not match: callers keep strings under that size. Received frames are
// stored this way too, and their handlers skip that field.
bool SerBuffer::Write(const void* bytes, uint32_t n) {
    uint8_t* p = grow(2 + static_cast<size_t>(n));
    p[0] = static_cast<uint8_t>(n >> 8);
    p[1] = static_cast<uint8_t>(n);
    if (n) std::memcpy(p + 2, bytes, n);
    return true;
}

// Two placeholder bytes (0x01, 0x00) for the frame length; it must be the buffer's first write,
// because WriteEnd patches the first two bytes whatever they are.
bool SerBuffer::WriteBegin() {
    uint8_t* p = grow(2);
    p[0] = 0x01;
    p[1] = 0x00;
    return true;
}

// Overwrites the first two bytes with the total size (low 16 bits, its own two bytes included).
// A buffer shorter than the length field is left alone and the call reports false.
bool SerBuffer::WriteEnd() {
    if (m_size < 2) return false;
    uint16_t total = static_cast<uint16_t>(m_size);
    m_store[0] = static_cast<uint8_t>(total >> 8);
    m_store[1] = static_cast<uint8_t>(total);
    return true;
}

// n raw bytes; false with out and the position untouched when fewer remain.
bool SerBuffer::Read(void* out, uint32_t n) {
    if (Remaining() < n) {
        m_shortRead = true;
        return false;
    }
    if (n) std::memcpy(out, m_store.data() + m_readPos, n);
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
    if (n > Remaining()) m_shortRead = true;
    if (n == 0 || n > Remaining()) return false;
    const char* p = reinterpret_cast<const char*>(m_store.data() + m_readPos);
    out.assign(p, strnlen(p, n));
    m_readPos += n;
    return true;
}

// The same steps; a new[]-allocated copy of the n bytes plus a zero, which the caller deletes
// with delete[], or null.
char* SerBuffer::ReadString() {
    uint16_t n = 0;
    ReadUINT16(n);
    if (n > Remaining()) m_shortRead = true;
    if (n == 0 || n > Remaining()) return nullptr;
    char* copy = new char[static_cast<size_t>(n) + 1];
    std::memcpy(copy, m_store.data() + m_readPos, n);
    copy[n] = '\0';
    m_readPos += n;
    return copy;
}
