// The one way a reply handler reads its message: every read after the first failed one fails too.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>

#include "Common/SerBuffer.h"
#include "Common/WireCount.h"

// Reads fields of one reply from a SerBuffer at its read position. SerBuffer's own rule stays (a
// failed read moves nothing); on top of it, once one read has failed the reader is spent and
// every later read fails without touching its destination, so a wide field cut in its middle can
// never hand its bytes to the narrower fields after it. A cut reply keeps every value it had not
// read yet.
//
// The reader holds the buffer's read position in its own locals (a cursor over the bytes and the
// count left) from its first read on, so a field is one check, one load and one store: nothing it
// stores can move the cursor. The position goes back into the buffer when the reader ends, or
// when buffer() hands the buffer to code that reads it directly (a parameter list, a piece that
// takes a SerBuffer); the reader takes the position again at its next read. Meanwhile nothing
// else touches the buffer (builds with assertions stop when something does). A reader that has
// not read yet holds nothing.
class ReplyReader {
public:
    explicit ReplyReader(SerBuffer& buffer) : m_buf(buffer) {}
    explicit ReplyReader(SerBuffer* buffer) : m_buf(*buffer) {}
    // Inline also where an exception unwinds the handler: an out-of-line call there needs the
    // reader's address, which would keep its cursor in memory instead of registers.
    __attribute__((always_inline)) ~ReplyReader() {
        if (!m_lent) giveBack();
    }
    ReplyReader(const ReplyReader&) = delete;
    ReplyReader& operator=(const ReplyReader&) = delete;

    // A big-endian field of sizeof(T) bytes into out (any integer type but bool); false and out
    // untouched when the reader is spent or too few bytes are left.
    template <class T>
    bool read(T& out) {
        static_assert(std::is_integral<T>::value && !std::is_same<T, bool>::value, "integer fields only");
        if (__builtin_expect(m_left < sizeof(T), 0) && !refill(sizeof(T))) return false;
        out = static_cast<T>(load<std::make_unsigned_t<T>>(m_at));
        m_at += sizeof(T);
        m_left -= sizeof(T);
        return true;
    }
    // A field of the wire width Wire stored into out of another type (a u8 flag into a bool, a u16
    // into an int); out untouched on failure.
    template <class Wire, class T>
    bool readAs(T& out) {
        Wire v = 0;
        if (!read(v)) return false;
        out = static_cast<T>(v);
        return true;
    }
    // A field of width Wire, or fallback when it could not be read.
    template <class Wire>
    Wire get(Wire fallback = 0) {
        Wire v = fallback;
        read(v);
        return v;
    }
    // A field of width Wire handed to obj->set only when it was read.
    template <class Wire, class Obj, class Arg>
    bool readSet(Obj* obj, void (Obj::*set)(Arg)) {
        Wire v = 0;
        if (!read(v)) return false;
        (obj->*set)(static_cast<Arg>(v));
        return true;
    }

    bool u8(uint8_t& out) { return read(out); }
    bool u16(uint16_t& out) { return read(out); }
    bool u32(uint32_t& out) { return read(out); }
    bool u64(uint64_t& out) { return read(out); }
    bool i8(int8_t& out) { return read(out); }
    bool i16(int16_t& out) { return read(out); }
    bool i32(int32_t& out) { return read(out); }
    bool i64(int64_t& out) { return read(out); }
    bool flag(bool& out) { return readAs<uint8_t>(out); }

    // A 16-bit length and its bytes, as SerBuffer::ReadString reads them (the text ends at its
    // first zero byte, the whole length is consumed). An empty string on the wire (length 0) is a
    // good read of "" and does not spend the reader; a length longer than the bytes left does,
    // with the two length bytes consumed. out keeps its value on failure.
    bool str(std::string& out) {
        uint16_t n = 0;
        if (!read(n)) return false;
        if (n == 0) {
            out.clear();
            return true;
        }
        if (n > m_left) return spend();
        const char* p = reinterpret_cast<const char*>(m_at);
        out.assign(p, strnlen(p, n));
        m_at += n;
        m_left -= n;
        return true;
    }
    // Raw bytes.
    bool bytes(void* out, uint32_t n) {
        if (m_left < n && !refill(n)) return false;
        if (m_failed) return false;
        if (n) std::memcpy(out, m_at, n);
        m_at += n;
        m_left -= n;
        return true;
    }
    // Skips n bytes; skipping past the end spends the reader.
    bool skip(uint32_t n) {
        if (m_left < n && !refill(n)) return false;
        if (m_failed) return false;
        m_at += n;
        m_left -= n;
        return true;
    }

    // A count read from the wire bounded by what fits (decision 2): the bytes left over the
    // smallest entry size, and capacity. A count that had to be cut marks the buffer short but
    // does not spend the reader: the entries that fit are read, and the reader fails at the cut.
    // When fields follow the list, read it with entries(), which also spends the reader after a
    // cut list.
    uint32_t bounded(uint32_t count, uint32_t minEntryBytes, uint32_t capacity = UINT32_MAX) const {
        if (m_failed) return 0;
        uint32_t fits = remaining() / (minEntryBytes ? minEntryBytes : 1);
        if (count > fits) m_buf.NoteShortRead();
        return std::min({count, fits, capacity});
    }
    // The entries of a list, for a range-for: the count bounded as bounded() does. When the count
    // promised more entries than the bytes hold, the reply ends inside the list, so once the loop
    // is over (the range goes at the end of the for statement) the reader is spent: no field after
    // the list can read the bytes of the entry the cut went through.
    //
    //     for (uint32_t i : reader.entries(count, kEntryBytes)) { ... }
    //     for (auto list = reader.entries(count, kEntryBytes); list.next();) { ... }
    class Entries {
    public:
        class iterator {
        public:
            explicit iterator(uint32_t i) : m_i(i) {}
            uint32_t operator*() const { return m_i; }
            iterator& operator++() {
                ++m_i;
                return *this;
            }
            bool operator!=(const iterator& other) const { return m_i != other.m_i; }

        private:
            uint32_t m_i;
        };
        Entries(ReplyReader& reader, uint32_t count, uint32_t minEntryBytes, uint32_t capacity)
            : m_reader(reader),
              m_cut(!reader.failed() && reader.countWasCut(count, minEntryBytes)),
              m_n(reader.bounded(count, minEntryBytes, capacity)) {}
        ~Entries() {
            if (m_cut) m_reader.fail();
        }
        Entries(const Entries&) = delete;
        Entries& operator=(const Entries&) = delete;
        // Steps to the next entry; false once every entry that fits was offered.
        bool next() {
            if (m_at >= m_n) return false;
            ++m_at;
            return true;
        }
        iterator begin() const { return iterator(0); }
        iterator end() const { return iterator(m_n); }
        uint32_t size() const { return m_n; }
        bool cut() const { return m_cut; }

    private:
        ReplyReader& m_reader;
        bool m_cut;
        uint32_t m_n;
        uint32_t m_at = 0;
    };
    Entries entries(uint32_t count, uint32_t minEntryBytes, uint32_t capacity = UINT32_MAX) {
        return Entries(*this, count, minEntryBytes, capacity);
    }

    // True when a count read earlier had more entries than the bytes could hold.
    bool countWasCut(uint32_t count, uint32_t minEntryBytes) const {
        uint32_t per = minEntryBytes ? minEntryBytes : 1;
        return count > remaining() / per;
    }

    bool ok() const { return !m_failed; }
    bool failed() const { return m_failed; }
    // Marks the reply as bad (a handler's own check failed); later reads fail.
    void fail() {
        m_failed = true;
        m_left = 0;
    }
    uint32_t remaining() const {
        if (m_failed) return 0;
        return m_lent ? m_buf.Remaining() : static_cast<uint32_t>(m_left);
    }
    // The buffer, with the read position where this reader stands, for code that reads it
    // directly; the reader goes on from wherever that code leaves the position.
    SerBuffer& buffer() {
        if (!m_lent) {
            giveBack();
            m_lent = true;
            m_left = 0;
        }
        return m_buf;
    }

private:
    template <class U>
    static U load(const uint8_t* p) {
        U v;
        std::memcpy(&v, p, sizeof v);
        if constexpr (sizeof v == 2) return static_cast<U>(__builtin_bswap16(v));
        else if constexpr (sizeof v == 4) return static_cast<U>(__builtin_bswap32(v));
        else if constexpr (sizeof v == 8) return static_cast<U>(__builtin_bswap64(v));
        else return v;
    }
    // Takes the read position from the buffer. A position before the start or past the end
    // leaves nothing to read, and is given back as it was.
    void take() {
        SerBuffer::Lent lent = m_buf.lendReadPos();
        size_t at = lent.pos < 0 ? lent.size : std::min<size_t>(static_cast<uint32_t>(lent.pos), lent.size);
        m_at = lent.data + at;
        m_left = lent.size - at;
        m_start = m_at;
        m_startPos = lent.pos;
    }
    void giveBack() {
        m_buf.giveBackReadPos(m_at == m_start ? m_startPos : m_startPos + static_cast<int32_t>(m_at - m_start));
    }
    // Fewer than n bytes in the cursor: the position is taken (at the first read, and again after
    // buffer()), else the reply ends here and the reader is spent.
    bool refill(size_t n) {
        if (m_failed) return false;
        if (m_lent) {
            m_lent = false;
            take();
            if (m_left >= n) return true;
        }
        return spend();
    }
    bool spend() {
        m_buf.NoteShortRead();
        fail();
        return false;
    }

    SerBuffer& m_buf;
    const uint8_t* m_at = nullptr;     // the next byte
    size_t m_left = 0;                 // bytes from m_at to the end; 0 once spent or lent
    const uint8_t* m_start = nullptr;  // m_at when the position was taken
    int32_t m_startPos = 0;            // the buffer's read position then
    bool m_failed = false;
    bool m_lent = true;  // the position is the buffer's (before the first read, after buffer())
};
