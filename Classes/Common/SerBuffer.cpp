#include "Common/SerBuffer.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

// Writes (inline in the header) append big-endian and always succeed; signed values go through
// the unsigned write of their width (two's complement).

void SerBuffer::heldMisuse() {
    std::fputs("SerBuffer used while a ReplyReader holds its read position: hand it over with the reader's buffer()\n",
               stderr);
    std::abort();
}

SerBuffer::SerBuffer(const SerBuffer& other)
    : m_size(other.m_size), m_capacity(other.m_size), m_readPos(other.m_readPos), m_shortRead(other.m_shortRead) {
    other.notHeld();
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
      m_shortRead(other.m_shortRead),
      m_source(other.m_source) {
    other.notHeld();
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
        notHeld();
        other.notHeld();
        release(m_source, m_store, m_capacity);
        m_source = other.m_source;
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

SerBuffer::Storage SerBuffer::moved(const StorageSource* source, Byte* old, size_t oldCapacity, size_t size,
                                    size_t capacity) {
    if (capacity < size) capacity = size;
    Byte* bigger;
    if (source) bigger = static_cast<Byte*>(source->take(capacity, capacity));
    else bigger = new Byte[capacity];
    if (size) std::memcpy(bigger, old, size);
    release(source, old, oldCapacity);
    return Storage{bigger, capacity};
}

SerBuffer::Writer::Room SerBuffer::Writer::grown(SerBuffer& buffer, Byte* cursor, size_t n) {
    buffer.m_size = static_cast<size_t>(cursor - buffer.m_store);
    buffer.grow(n);  // the buffer's own growth; the n bytes are the writer's to fill
    buffer.m_size -= n;
    return Room{buffer.m_store + buffer.m_size, buffer.m_store + buffer.m_capacity};
}

// n raw bytes; false with out and the position untouched when fewer remain.
bool SerBuffer::Read(void* out, uint32_t n) {
    notHeld();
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
    notHeld();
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
    notHeld();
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
