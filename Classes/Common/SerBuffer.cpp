#include "Common/SerBuffer.h"

#include <cstring>
#include <utility>

// Fixed-width writes (inline in the header) append big-endian and always succeed; signed values
// go through the unsigned write of their width (two's complement).

SerBuffer::SerBuffer(const SerBuffer& other)
    : m_size(other.m_size), m_capacity(other.m_size), m_readPos(other.m_readPos), m_shortRead(other.m_shortRead) {
    if (m_size) {
        m_store = new Byte[m_size];
        std::memcpy(m_store, other.m_store, m_size);
    }
}

SerBuffer::SerBuffer(SerBuffer&& other) noexcept
    : m_store(other.m_store),
      m_size(other.m_size),
      m_capacity(other.m_capacity),
      m_readPos(other.m_readPos),
      m_shortRead(other.m_shortRead) {
    other.m_store = nullptr;
    other.m_size = other.m_capacity = 0;
    other.m_readPos = 0;
    other.m_shortRead = false;
}

SerBuffer& SerBuffer::operator=(const SerBuffer& other) {
    if (this != &other) {
        SerBuffer copy(other);
        *this = std::move(copy);
    }
    return *this;
}

SerBuffer& SerBuffer::operator=(SerBuffer&& other) noexcept {
    if (this != &other) {
        delete[] m_store;
        m_store = other.m_store;
        m_size = other.m_size;
        m_capacity = other.m_capacity;
        m_readPos = other.m_readPos;
        m_shortRead = other.m_shortRead;
        other.m_store = nullptr;
        other.m_size = other.m_capacity = 0;
        other.m_readPos = 0;
        other.m_shortRead = false;
    }
    return *this;
}

// Storage for at least needed bytes: doubles, starting at a request's usual size.
void SerBuffer::growStore(size_t needed) {
    size_t cap = m_capacity < 256 ? 256 : m_capacity * 2;
    setCapacity(cap < needed ? needed : cap);
}

// Moves the bytes into new storage of that many bytes (never below the size).
void SerBuffer::setCapacity(size_t capacity) {
    if (capacity < m_size) capacity = m_size;
    Byte* bigger = new Byte[capacity];
    if (m_size) std::memcpy(bigger, m_store, m_size);
    delete[] m_store;
    m_store = bigger;
    m_capacity = capacity;
}

// The low 16 bits of n big-endian, then the n bytes, in one resize. Blocks over 65535 bytes get
// a length field that does not match: callers keep strings under that size. Received frames are
// stored this way too, and their handlers skip that field.
bool SerBuffer::Write(const void* bytes, uint32_t n) {
    Byte* p = grow(2 + static_cast<size_t>(n));
    p[0] = static_cast<Byte>(n >> 8);
    p[1] = static_cast<Byte>(n);
    if (n) std::memcpy(p + 2, bytes, n);
    return true;
}

// Two placeholder bytes (0x01, 0x00) for the frame length; it must be the buffer's first write,
// because WriteEnd patches the first two bytes whatever they are.
bool SerBuffer::WriteBegin() {
    Byte* p = grow(2);
    p[0] = static_cast<Byte>(0x01);
    p[1] = static_cast<Byte>(0x00);
    return true;
}

// Overwrites the first two bytes with the total size (low 16 bits, its own two bytes included).
// A buffer shorter than the length field is left alone and the call reports false.
bool SerBuffer::WriteEnd() {
    if (m_size < 2) return false;
    uint16_t total = static_cast<uint16_t>(m_size);
    m_store[0] = static_cast<Byte>(total >> 8);
    m_store[1] = static_cast<Byte>(total);
    return true;
}

// n raw bytes; false with out and the position untouched when fewer remain.
bool SerBuffer::Read(void* out, uint32_t n) {
    if (Remaining() < n) {
        m_shortRead = true;
        return false;
    }
    if (n) std::memcpy(out, m_store + position(), n);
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
    const char* p = reinterpret_cast<const char*>(m_store + position());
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
    std::memcpy(copy, m_store + position(), n);
    copy[n] = '\0';
    m_readPos += n;
    return copy;
}
