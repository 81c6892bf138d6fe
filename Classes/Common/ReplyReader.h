// The one way a reply handler reads its message: every read after the first failed one fails too.
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

#include "Common/SerBuffer.h"
#include "Common/WireCount.h"

// Reads fields of one reply from a SerBuffer at its read position. SerBuffer's own rule stays (a
// failed read moves nothing); on top of it, once one read has failed the reader is spent and
// every later read fails without touching its destination, so a wide field cut in its middle can
// never hand its bytes to the narrower fields after it. A cut reply keeps every value it had not
// read yet.
class ReplyReader {
public:
    explicit ReplyReader(SerBuffer& buffer) : m_buf(buffer) {}
    explicit ReplyReader(SerBuffer* buffer) : m_buf(*buffer) {}

    // A big-endian field of sizeof(T) bytes into out (any integer type but bool); false and out
    // untouched when the reader is spent or too few bytes are left.
    template <class T>
    bool read(T& out) {
        static_assert(std::is_integral<T>::value && !std::is_same<T, bool>::value, "integer fields only");
        if (m_failed) return false;
        bool ok;
        if constexpr (sizeof(T) == 1) ok = m_buf.ReadUINT8(out);
        else if constexpr (sizeof(T) == 2) ok = m_buf.ReadUINT16(out);
        else if constexpr (sizeof(T) == 4) ok = m_buf.ReadUINT32(out);
        else ok = m_buf.ReadUINT64(out);
        return note(ok);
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

    // A 16-bit length and its bytes, as SerBuffer::ReadString reads them. An empty string on the
    // wire (length 0) is a good read of "" and does not spend the reader; a length longer than the
    // bytes left does. out keeps its value on failure.
    bool str(std::string& out) {
        if (m_failed) return false;
        uint16_t n = 0;
        if (!note(m_buf.ReadUINT16(n))) return false;
        if (n == 0) {
            out.clear();
            return true;
        }
        if (n > m_buf.Remaining()) {
            m_buf.NoteShortRead();
            return note(false);
        }
        m_buf.SetReadPos(m_buf.GetReadPos() - 2);
        std::string s;
        note(m_buf.ReadString(s));
        if (!m_failed) out.swap(s);
        return !m_failed;
    }
    // Raw bytes.
    bool bytes(void* out, uint32_t n) { return !m_failed && note(m_buf.Read(out, n)); }
    // Skips n bytes; skipping past the end spends the reader.
    bool skip(uint32_t n) {
        if (m_failed) return false;
        if (n > m_buf.Remaining()) {
            m_buf.NoteShortRead();
            return note(false);
        }
        m_buf.SetReadPos(m_buf.GetReadPos() + static_cast<int32_t>(n));
        return true;
    }

    // A count read from the wire bounded by what fits (decision 2): the bytes left over the
    // smallest entry size, and capacity. A count that had to be cut marks the buffer short but
    // does not spend the reader: the entries that fit are read, and the reader fails at the cut.
    // When fields follow the list, read it with entries(), which also spends the reader after a
    // cut list.
    uint32_t bounded(uint32_t count, uint32_t minEntryBytes, uint32_t capacity = UINT32_MAX) const {
        if (m_failed) return 0;
        return boundedCount(count, m_buf, minEntryBytes, capacity);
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
        return count > m_buf.Remaining() / per;
    }

    bool ok() const { return !m_failed; }
    bool failed() const { return m_failed; }
    // Marks the reply as bad (a handler's own check failed); later reads fail.
    void fail() { m_failed = true; }
    uint32_t remaining() const { return m_failed ? 0 : m_buf.Remaining(); }
    SerBuffer& buffer() { return m_buf; }

private:
    bool note(bool ok) {
        if (!ok) m_failed = true;
        return ok;
    }
    SerBuffer& m_buf;
    bool m_failed = false;
};
