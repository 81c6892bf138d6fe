// The byte container of the wire protocol: big-endian integers, length-prefixed strings, frames.
#pragma once

#include <climits>
#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

// Writes append at the end; reads start at the read position and advance it.
// A failed fixed-width read leaves the destination and the position untouched.
// A ReplyReader may hold the read position in its own locals while it reads a reply; meanwhile
// nothing else reads, writes or moves the buffer (it is handed back with the reader's buffer()).
class SerBuffer {
    // Integral destinations of exactly N bytes (signed or unsigned, char included; bool excluded).
    template <class T, size_t N>
    using IfWidth = std::enable_if_t<std::is_integral<T>::value && !std::is_same<T, bool>::value && sizeof(T) == N, int>;

public:
    class Writer;

    SerBuffer() = default;
    SerBuffer(const SerBuffer& other);
    SerBuffer(SerBuffer&& other) noexcept;
    SerBuffer& operator=(const SerBuffer& other);
    SerBuffer& operator=(SerBuffer&& other) noexcept;
    ~SerBuffer() {
        notHeld();
        release(m_source, m_store, m_capacity);
    }

    // Where a buffer's storage comes from and goes back to; new[] and delete[] without one. take
    // gives at least the bytes asked for and says how many in capacity.
    struct StorageSource {
        void* (*take)(size_t bytes, size_t& capacity);
        void (*give)(void* storage, size_t capacity);
    };
    // Set before the buffer's first write (a buffer without storage); copies use new[].
    void useStorage(const StorageSource* source) {
        if (!m_store) m_source = source;
    }

    bool WriteUINT8(uint8_t v) { return append(v); }
    bool WriteUINT16(uint16_t v) { return append(v); }
    bool WriteUINT32(uint32_t v) { return append(v); }
    bool WriteUINT64(uint64_t v) { return append(v); }
    // The low 16 bits of n big-endian, then the n bytes, in one step. Blocks over 65535 bytes get
    // a length field that does not match: callers keep strings under that size. Received frames
    // are stored this way too, and their handlers skip that field.
    bool Write(const void* bytes, uint32_t n) {
        Byte* p = grow(2 + static_cast<size_t>(n));
        p[0] = static_cast<Byte>(n >> 8);
        p[1] = static_cast<Byte>(n);
        if (n) std::memcpy(p + 2, bytes, n);
        return true;
    }
    bool Write(const std::string& s) { return Write(s.data(), static_cast<uint32_t>(s.size())); }
    // Two placeholder bytes (0x01, 0x00) for the frame length; it must be the buffer's first
    // write, because WriteEnd patches the first two bytes whatever they are.
    bool WriteBegin() {
        Byte* p = grow(2);
        p[0] = static_cast<Byte>(0x01);
        p[1] = static_cast<Byte>(0x00);
        return true;
    }
    // Overwrites the first two bytes with the total size (low 16 bits, its own two bytes
    // included). A buffer shorter than the length field is left alone and the call reports false.
    bool WriteEnd() {
        if (m_size < 2) return false;
        m_store[0] = static_cast<Byte>(m_size >> 8);
        m_store[1] = static_cast<Byte>(m_size);
        return true;
    }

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
    bool ReadUINT8(T* out) { return notHeld(), out && readInto(*out); }
    template <class T, IfWidth<T, 2> = 0>
    bool ReadUINT16(T* out) { return notHeld(), out && readInto(*out); }
    template <class T, IfWidth<T, 4> = 0>
    bool ReadUINT32(T* out) { return notHeld(), out && readInto(*out); }
    template <class T, IfWidth<T, 8> = 0>
    bool ReadUINT64(T* out) { return notHeld(), out && readInto(*out); }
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

    // Bytes between the read position and the end; 0 (never a wrapped size) when skips or
    // SetReadPos moved the position past the end or below 0. While a reader holds the position,
    // both give the position it took (its progress shows once it gives the position back).
    uint32_t Remaining() const {
        if (m_readPos < 0 || position() >= m_size) return 0;
        return static_cast<uint32_t>(m_size - position());
    }
    int32_t GetReadPos() const { return m_readPos; }
    void SetReadPos(int32_t pos) {
        notHeld();
        m_readPos = pos;
    }
    uint32_t Size() const { return static_cast<uint32_t>(m_size); }
    const uint8_t* Data() const { return reinterpret_cast<const uint8_t*>(m_store); }
    // A copy of the bytes (for tests and logs).
    std::vector<uint8_t> Bytes() const { return std::vector<uint8_t>(Data(), Data() + m_size); }
    // Empties the buffer and keeps its storage.
    void Clear() {
        notHeld();
        m_size = 0;
        m_readPos = 0;
        m_shortRead = false;
    }
    // A read or skip wanted more bytes than were left (or a count was cut down to what fits) since
    // the last ClearShortRead: the body ended before its reader did.
    bool ShortRead() const { return m_shortRead; }
    void ClearShortRead() { m_shortRead = false; }
    void NoteShortRead() const { m_shortRead = true; }
    void Reserve(size_t n) {
        notHeld();
        if (n > m_capacity) setCapacity(n);
    }

    // The read position lent to a reader (ReplyReader), which keeps it in locals over a reply's
    // fields: the bytes, their count and the position at the moment of lending. Until the reader
    // gives the position back, nothing else may read, skip, move or write the buffer (checked in
    // builds with assertions).
    struct Lent {
        const uint8_t* data;
        uint32_t size;
        int32_t pos;
    };
    Lent lendReadPos() {
        notHeld();
        ++m_held;
        return Lent{Data(), Size(), m_readPos};
    }
    void giveBackReadPos(int32_t pos) {
        m_readPos = pos;
        --m_held;
    }

    // Same bytes; read positions are not compared.
    friend bool operator==(const SerBuffer& a, const SerBuffer& b) {
        return a.m_size == b.m_size && (a.m_size == 0 || std::memcmp(a.Data(), b.Data(), a.m_size) == 0);
    }
    friend bool operator!=(const SerBuffer& a, const SerBuffer& b) { return !(a == b); }

private:
    // Builds with assertions stop at a use of the buffer while a reader holds its read position:
    // the reader would go on from a position that is no longer the buffer's.
    void notHeld() const {
#ifndef NDEBUG
        if (m_held) heldMisuse();
#endif
    }
    [[noreturn]] static void heldMisuse();

    // The storage's byte type. It is not a character type, so a byte stored into the buffer cannot
    // alias the buffer's own size, capacity and pointer: a run of field writes keeps them in
    // registers instead of reloading them after every store.
    enum class Byte : uint8_t {};

    // The read position as an index; only meaningful once it is known not to be negative.
    size_t position() const { return static_cast<uint32_t>(m_readPos); }
    // Saturates instead of wrapping, so endless skips stay "past the end".
    void skip(uint32_t n) {
        notHeld();
        if (n > Remaining()) m_shortRead = true;
        m_readPos = (m_readPos > INT32_MAX - static_cast<int32_t>(n)) ? INT32_MAX : m_readPos + static_cast<int32_t>(n);
    }
    // n more bytes at the end: the size grows by exactly n; the storage grows geometrically, so a
    // write is a bounds check and stores.
    Byte* grow(size_t n) {
        notHeld();
        if (m_size + n > m_capacity) {
            // doubles, starting at a request's usual size
            size_t cap = m_capacity < 256 ? 256 : m_capacity * 2;
            setCapacity(cap < m_size + n ? m_size + n : cap);
        }
        Byte* p = m_store + m_size;
        m_size += n;
        return p;
    }
    struct Storage {
        Byte* store;
        size_t capacity;
    };
    // New storage of capacity bytes (never below size) holding the first size bytes of old, which
    // is freed. A function of its arguments only, so that the buffer itself does not escape into
    // it: a buffer nobody else can see keeps its size in a register over a run of writes.
    static Storage moved(const StorageSource* source, Byte* old, size_t oldCapacity, size_t size, size_t capacity);
    static void release(const StorageSource* source, Byte* store, size_t capacity) {
        if (source && store) source->give(store, capacity);
        else delete[] store;
    }
    void setCapacity(size_t capacity) {
        Storage s = moved(m_source, m_store, m_capacity, m_size, capacity);
        m_store = s.store;
        m_capacity = s.capacity;
    }
    // Big-endian, one Byte store per byte (the compiler merges them into one swapped store).
    template <class T>
    bool append(T v) {
        Byte* p = grow(sizeof(T));
        for (size_t i = 0; i < sizeof(T); ++i) p[i] = static_cast<Byte>(v >> (8 * (sizeof(T) - 1 - i)));
        return true;
    }
    template <class T>
    bool readInto(T& out) {
        notHeld();
        if (m_readPos < 0 || position() > m_size || m_size - position() < sizeof(T)) {
            m_shortRead = true;
            return false;
        }
        out = static_cast<T>(loadBigEndian<typename std::make_unsigned<T>::type>(m_store + position()));
        m_readPos += static_cast<int32_t>(sizeof(T));
        return true;
    }
    template <class U>
    static U loadBigEndian(const Byte* p) {
        U v;
        std::memcpy(&v, p, sizeof v);
        if (sizeof v == 2) return static_cast<U>(__builtin_bswap16(static_cast<uint16_t>(v)));
        if (sizeof v == 4) return static_cast<U>(__builtin_bswap32(static_cast<uint32_t>(v)));
        if (sizeof v == 8) return static_cast<U>(__builtin_bswap64(static_cast<uint64_t>(v)));
        return v;
    }
    // m_store's first m_size bytes are the buffer; the rest, up to m_capacity, is room for later
    // writes (not initialised: nothing reads it before a write).
    Byte* m_store = nullptr;
    size_t m_size = 0;
    size_t m_capacity = 0;
    int32_t m_readPos = 0;
    mutable bool m_shortRead = false;
    uint8_t m_held = 0;  // readers holding the read position (lendReadPos)
    const StorageSource* m_source = nullptr;
};

// Writes a run of fields into a buffer through a cursor held in locals over the buffer's room:
// the same checks and growth as the buffer's own writes (a room check per field, 256 bytes first,
// then doubling) and the same bytes, without storing the buffer's size after every field. The size
// is set when the writer ends (or at done()); meanwhile only the writer writes into the buffer.
//     SerBuffer::Writer w(*request->getBuffer());
//     for (uint64_t uid : uids) w.WriteUINT64(uid);
class SerBuffer::Writer {
public:
    explicit Writer(SerBuffer& buffer)
        : m_buffer(buffer), m_cursor(buffer.m_store + buffer.m_size), m_end(buffer.m_store + buffer.m_capacity) {
        buffer.notHeld();
    }
    ~Writer() { done(); }
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    void WriteUINT8(uint8_t v) { put(v); }
    void WriteUINT16(uint16_t v) { put(v); }
    void WriteUINT32(uint32_t v) { put(v); }
    void WriteUINT64(uint64_t v) { put(v); }
    // As SerBuffer::Write: the low 16 bits of n big-endian, then the n bytes.
    void Write(const void* bytes, uint32_t n) {
        Byte* p = room(2 + static_cast<size_t>(n));
        p[0] = static_cast<Byte>(n >> 8);
        p[1] = static_cast<Byte>(n);
        copy(p + 2, static_cast<const uint8_t*>(bytes), n);
    }
    void Write(const std::string& s) { Write(s.data(), static_cast<uint32_t>(s.size())); }
    // The buffer's size becomes what was written so far; the writer may go on.
    void done() { m_buffer.m_size = static_cast<size_t>(m_cursor - m_buffer.m_store); }

private:
    using Byte = SerBuffer::Byte;
    struct Room {
        Byte* cursor;
        Byte* end;
    };
    Byte* room(size_t n) {
        if (static_cast<size_t>(m_end - m_cursor) < n) {
            Room r = grown(m_buffer, m_cursor, n);
            m_cursor = r.cursor;
            m_end = r.end;
        }
        Byte* p = m_cursor;
        m_cursor += n;
        return p;
    }
    // Out of line, and given the cursor rather than the writer, so that the writer itself never
    // escapes and its cursor stays in registers: the buffer's own growth for n more bytes.
    static Room grown(SerBuffer& buffer, Byte* cursor, size_t n);
    // A name or a short text in at most two overlapping moves (a call costs more than the copy).
    static void copy(Byte* to, const uint8_t* from, size_t n) {
        if (n > 16) {
            std::memcpy(to, from, n);
        } else if (n >= 8) {
            moveTwo<uint64_t>(to, from, n);
        } else if (n >= 4) {
            moveTwo<uint32_t>(to, from, n);
        } else if (n > 0) {
            to[0] = static_cast<Byte>(from[0]);
            to[n / 2] = static_cast<Byte>(from[n / 2]);
            to[n - 1] = static_cast<Byte>(from[n - 1]);
        }
    }
    // The first and the last sizeof(W) of n bytes (sizeof(W) <= n <= 2 sizeof(W)).
    template <class W>
    static void moveTwo(Byte* to, const uint8_t* from, size_t n) {
        W head, tail;
        std::memcpy(&head, from, sizeof head);
        std::memcpy(&tail, from + n - sizeof tail, sizeof tail);
        std::memcpy(to, &head, sizeof head);
        std::memcpy(to + n - sizeof tail, &tail, sizeof tail);
    }
    template <class T>
    void put(T v) {
        Byte* p = room(sizeof(T));
        for (size_t i = 0; i < sizeof(T); ++i) p[i] = static_cast<Byte>(v >> (8 * (sizeof(T) - 1 - i)));
    }

    SerBuffer& m_buffer;
    Byte* m_cursor;
    Byte* m_end;
};

