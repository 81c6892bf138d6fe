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

template <class T>
T loadBigEndian(const uint8_t* p) {
    T v = 0;
    for (size_t i = 0; i < sizeof(T); ++i) v = static_cast<T>((v << 8) | p[i]);
    return v;
}
}  // namespace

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

bool SerBuffer::Write(const void* bytes, uint32_t n) {
    size_t at = m_bytes.size();
    m_bytes.resize(at + 2 + n);
    m_bytes[at] = static_cast<uint8_t>(n >> 8);
    m_bytes[at + 1] = static_cast<uint8_t>(n);
    if (n) std::memcpy(&m_bytes[at + 2], bytes, n);
    return true;
}

bool SerBuffer::WriteBegin() {
    m_bytes.push_back(0x01);
    m_bytes.push_back(0x00);
    return true;
}

bool SerBuffer::WriteEnd() {
    if (m_bytes.size() < 2) m_bytes.resize(2);
    uint16_t total = static_cast<uint16_t>(m_bytes.size());
    m_bytes[0] = static_cast<uint8_t>(total >> 8);
    m_bytes[1] = static_cast<uint8_t>(total);
    return true;
}

uint32_t SerBuffer::Remaining() const {
    if (m_readPos < 0 || static_cast<size_t>(m_readPos) >= m_bytes.size()) return 0;
    return static_cast<uint32_t>(m_bytes.size() - static_cast<size_t>(m_readPos));
}

bool SerBuffer::readRaw(void* out, uint32_t n) {
    if (Remaining() < n) return false;
    if (n) std::memcpy(out, &m_bytes[static_cast<size_t>(m_readPos)], n);
    m_readPos += static_cast<int32_t>(n);
    return true;
}

bool SerBuffer::ReadUINT8(uint8_t& out) { return readRaw(&out, 1); }

bool SerBuffer::ReadUINT16(uint16_t& out) {
    if (Remaining() < 2) return false;
    out = loadBigEndian<uint16_t>(&m_bytes[static_cast<size_t>(m_readPos)]);
    m_readPos += 2;
    return true;
}

bool SerBuffer::ReadUINT32(uint32_t& out) {
    if (Remaining() < 4) return false;
    out = loadBigEndian<uint32_t>(&m_bytes[static_cast<size_t>(m_readPos)]);
    m_readPos += 4;
    return true;
}

bool SerBuffer::ReadUINT64(uint64_t& out) {
    if (Remaining() < 8) return false;
    out = loadBigEndian<uint64_t>(&m_bytes[static_cast<size_t>(m_readPos)]);
    m_readPos += 8;
    return true;
}

bool SerBuffer::ReadINT8(int8_t& out) {
    uint8_t v;
    if (!ReadUINT8(v)) return false;
    out = static_cast<int8_t>(v);
    return true;
}
bool SerBuffer::ReadINT16(int16_t& out) {
    uint16_t v;
    if (!ReadUINT16(v)) return false;
    out = static_cast<int16_t>(v);
    return true;
}
bool SerBuffer::ReadINT32(int32_t& out) {
    uint32_t v;
    if (!ReadUINT32(v)) return false;
    out = static_cast<int32_t>(v);
    return true;
}
bool SerBuffer::ReadINT64(int64_t& out) {
    uint64_t v;
    if (!ReadUINT64(v)) return false;
    out = static_cast<int64_t>(v);
    return true;
}

bool SerBuffer::Read(void* out, uint32_t n) { return readRaw(out, n); }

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
