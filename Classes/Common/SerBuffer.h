// The byte container of the wire protocol: big-endian integers, length-prefixed strings, frames.
#pragma once

#include <climits>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

// Writes append at the end; reads start at the read position and advance it.
// A failed fixed-width read leaves the destination and the position untouched.
class SerBuffer {
    // Integral destinations of exactly N bytes (signed or unsigned, char included; bool excluded).
    template <class T, size_t N>
    using IfWidth = std::enable_if_t<std::is_integral<T>::value && !std::is_same<T, bool>::value && sizeof(T) == N, int>;

public:
    SerBuffer() = default;

    bool WriteUINT8(uint8_t v);
    bool WriteUINT16(uint16_t v);
    bool WriteUINT32(uint32_t v);
    bool WriteUINT64(uint64_t v);
    bool Write(const void* bytes, uint32_t n);
    bool Write(const std::string& s) { return Write(s.data(), static_cast<uint32_t>(s.size())); }
    bool WriteBegin();
    bool WriteEnd();

    // Each width reads into a signed or unsigned variable of that width, by reference or pointer.
    template <class T, IfWidth<T, 1> = 0>
    bool ReadUINT8(T& out) { return readInto(out); }
    template <class T, IfWidth<T, 2> = 0>
    bool ReadUINT16(T& out) { return readInto(out); }
    template <class T, IfWidth<T, 4> = 0>
    bool ReadUINT32(T& out) { return readInto(out); }
    template <class T, IfWidth<T, 8> = 0>
    bool ReadUINT64(T& out) { return readInto(out); }
    template <class T, IfWidth<T, 1> = 0>
    bool ReadUINT8(T* out) { return out && readInto(*out); }
    template <class T, IfWidth<T, 2> = 0>
    bool ReadUINT16(T* out) { return out && readInto(*out); }
    template <class T, IfWidth<T, 4> = 0>
    bool ReadUINT32(T* out) { return out && readInto(*out); }
    template <class T, IfWidth<T, 8> = 0>
    bool ReadUINT64(T* out) { return out && readInto(*out); }
    bool ReadINT8(int8_t& out) { return readInto(out); }
    bool ReadINT16(int16_t& out) { return readInto(out); }
    bool ReadINT32(int32_t& out) { return readInto(out); }
    bool ReadINT64(int64_t& out) { return readInto(out); }

    bool Read(void* out, uint32_t n);
    bool ReadString(std::string& out);
    char* ReadString();

    // Skips without a bound check; a position past the end leaves no bytes remaining.
    void SkipBYTE(uint16_t n) { skip(n); }
    void SkipUINT8() { skip(1); }
    void SkipUINT16() { skip(2); }
    void SkipUINT32() { skip(4); }
    void SkipUINT64() { skip(8); }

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
    void skip(uint32_t n) {
        m_readPos = (m_readPos > INT32_MAX - static_cast<int32_t>(n)) ? INT32_MAX : m_readPos + static_cast<int32_t>(n);
    }
    template <class T>
    bool readInto(T& out) {
        if (Remaining() < sizeof(T)) return false;
        const uint8_t* p = &m_bytes[static_cast<size_t>(m_readPos)];
        typename std::make_unsigned<T>::type v = 0;
        for (size_t i = 0; i < sizeof(T); ++i) v = static_cast<decltype(v)>((v << 8) | p[i]);
        out = static_cast<T>(v);
        m_readPos += static_cast<int32_t>(sizeof(T));
        return true;
    }
    std::vector<uint8_t> m_bytes;
    int32_t m_readPos = 0;
};
