// The reply reader's cursor against a reader that goes through SerBuffer's own reads field by
// field: a record and a list cut at every byte read the same values and give the same flags,
// read position and short-read mark, also when direct buffer reads come between the reader's.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Common/ReplyReader.h"

namespace {

// Decision 20's rule over SerBuffer's reads, one call per field: every read after the first failed
// one fails, the buffer's own rule (a failed read moves nothing) below it.
class FieldByFieldReader {
public:
    explicit FieldByFieldReader(SerBuffer& b) : m_buf(b) {}
    template <class T>
    bool read(T& out) {
        if (m_failed) return false;
        bool ok;
        if constexpr (sizeof(T) == 1) ok = m_buf.ReadUINT8(out);
        else if constexpr (sizeof(T) == 2) ok = m_buf.ReadUINT16(out);
        else if constexpr (sizeof(T) == 4) ok = m_buf.ReadUINT32(out);
        else ok = m_buf.ReadUINT64(out);
        return note(ok);
    }
    bool flag(bool& out) {
        uint8_t v = 0;
        if (!read(v)) return false;
        out = v != 0;
        return true;
    }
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
    bool bytes(void* out, uint32_t n) { return !m_failed && note(m_buf.Read(out, n)); }
    bool skip(uint32_t n) {
        if (m_failed) return false;
        if (n > m_buf.Remaining()) {
            m_buf.NoteShortRead();
            return note(false);
        }
        m_buf.SetReadPos(m_buf.GetReadPos() + static_cast<int32_t>(n));
        return true;
    }
    // A list: the count bounded by what fits; spent after the loop when the count was cut.
    struct Entries {
        FieldByFieldReader& r;
        bool cut;
        uint32_t n;
        ~Entries() {
            if (cut) r.m_failed = true;
        }
        uint32_t size() const { return n; }
    };
    Entries entries(uint32_t count, uint32_t minEntryBytes) {
        bool cut = !m_failed && count > m_buf.Remaining() / minEntryBytes;
        return Entries{*this, cut, m_failed ? 0 : boundedCount(count, m_buf, minEntryBytes)};
    }
    bool failed() const { return m_failed; }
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

// A reply's fields, in order, as a reader reads them; what was read goes into a transcript.
enum class Op { U8, I16, U32, U64, Flag, Str, Skip3, Bytes4, List, DirectU32, DirectStr, DirectSkip2 };

struct Reply {
    const char* name;
    std::vector<Op> ops;
};

// The bytes of a whole reply for ops: every field carries a value of its own.
SerBuffer bytesOf(const std::vector<Op>& ops) {
    SerBuffer b;
    uint32_t k = 1;
    for (Op op : ops) {
        switch (op) {
            case Op::U8: b.WriteUINT8(static_cast<uint8_t>(0xA0 + k)); break;
            case Op::I16: b.WriteUINT16(static_cast<uint16_t>(0x8000 + k)); break;
            case Op::U32:
            case Op::DirectU32: b.WriteUINT32(0x01020300u + k); break;
            case Op::U64: b.WriteUINT64(0x1122334455667700ull + k); break;
            case Op::Flag: b.WriteUINT8(1); break;
            case Op::Str:
            case Op::DirectStr: b.Write("name" + std::to_string(k)); break;
            case Op::Skip3: b.WriteUINT8(1), b.WriteUINT8(2), b.WriteUINT8(3); break;
            case Op::DirectSkip2: b.WriteUINT16(0x0909); break;
            case Op::Bytes4: b.WriteUINT32(0xCAFEF00Du); break;
            case Op::List:  // three entries of (u32 id, u8 star, a name: at least 7 bytes)
                b.WriteUINT16(3);
                for (uint32_t e = 0; e < 3; ++e) {
                    b.WriteUINT32(500 + e);
                    b.WriteUINT8(static_cast<uint8_t>(e));
                    b.Write(e == 1 ? std::string() : "entry" + std::to_string(e));
                }
                break;
        }
        ++k;
    }
    return b;
}

template <class Reader>
std::string readAll(Reader& r, const std::vector<Op>& ops) {
    std::string t;
    auto note = [&t](const char* what, bool ok, const std::string& value) {
        t += std::string(what) + (ok ? "=" : "!") + value + " ";
    };
    // a number field into a destination that held 7
    auto number = [&](const char* what, auto v) {
        v = 7;
        bool ok = r.read(v);
        note(what, ok, std::to_string(v));
    };
    for (Op op : ops) {
        switch (op) {
            case Op::U8: number("u8", uint8_t{}); break;
            case Op::I16: number("i16", int16_t{}); break;
            case Op::U32: number("u32", uint32_t{}); break;
            case Op::U64: number("u64", uint64_t{}); break;
            case Op::Flag: {
                bool v = false;
                note("flag", r.flag(v), std::to_string(v));
                break;
            }
            case Op::Str: {
                std::string v = "old";
                note("str", r.str(v), v);
                break;
            }
            case Op::Skip3: note("skip", r.skip(3), ""); break;
            case Op::Bytes4: {
                uint8_t v[4] = {7, 7, 7, 7};
                note("bytes", r.bytes(v, 4), std::to_string(v[0]) + "." + std::to_string(v[3]));
                break;
            }
            case Op::List: {
                uint16_t count = 0;
                note("count", r.read(count), std::to_string(count));
                {
                    auto list = r.entries(count, 7);
                    t += "entries=" + std::to_string(list.size()) + " ";
                    for (uint32_t i = 0; i < list.size(); ++i) {
                        number("id", uint32_t{});
                        number("star", uint8_t{});
                        std::string name = "old";
                        note("name", r.str(name), name);
                    }
                }
                break;
            }
            // Code that reads the buffer itself between the reader's reads (a parameter list, a
            // piece that takes the SerBuffer).
            case Op::DirectU32: {
                uint32_t v = 7;
                note("direct-u32", r.buffer().ReadUINT32(v), std::to_string(v));
                break;
            }
            case Op::DirectStr: {
                std::string v = "old";
                note("direct-str", r.buffer().ReadString(v), v);
                break;
            }
            case Op::DirectSkip2: r.buffer().SkipUINT16(); break;
        }
        t += r.failed() ? "(spent) " : "";
    }
    t += "left=" + std::to_string(r.remaining());
    return t;
}

// One run over the first `cut` bytes of the reply: the transcript, then the buffer's position and
// short-read mark once the reader is gone.
template <class Reader>
std::string run(const SerBuffer& whole, uint32_t cut, const std::vector<Op>& ops) {
    SerBuffer b;
    b.WriteUINT16(0xBEEF);  // read positions start past a header, as a handler's do
    for (uint32_t i = 0; i < cut; ++i) b.WriteUINT8(whole.Data()[i]);
    b.SkipUINT16();
    std::string t;
    {
        Reader r(b);
        t = readAll(r, ops);
    }
    return t + " pos=" + std::to_string(b.GetReadPos()) + (b.ShortRead() ? " short" : "");
}

class ReplyReaderCutTest : public ::testing::TestWithParam<Reply> {};

TEST_P(ReplyReaderCutTest, EveryCutReadsAsFieldByField) {
    const Reply& reply = GetParam();
    SerBuffer whole = bytesOf(reply.ops);
    for (uint32_t cut = 0; cut <= whole.Size(); ++cut) {
        std::string fast = run<ReplyReader>(whole, cut, reply.ops);
        std::string reference = run<FieldByFieldReader>(whole, cut, reply.ops);
        EXPECT_EQ(fast, reference) << "cut after " << cut << " of " << whole.Size() << " bytes";
    }
    // the whole reply reads every value and leaves nothing
    std::string all = run<ReplyReader>(whole, whole.Size(), reply.ops);
    EXPECT_EQ(all.find('!'), std::string::npos) << all;
    EXPECT_NE(all.find("left=0 pos=" + std::to_string(2 + whole.Size())), std::string::npos) << all;
}

INSTANTIATE_TEST_SUITE_P(
    Replies, ReplyReaderCutTest,
    ::testing::Values(
        Reply{"Record", {Op::U8, Op::I16, Op::U32, Op::U64, Op::Flag, Op::Str, Op::Skip3, Op::Bytes4, Op::U32}},
        Reply{"ListThenField", {Op::U32, Op::List, Op::I16}},
        Reply{"TwoLists", {Op::List, Op::U8, Op::List}},
        Reply{"DirectReadsBetween",
              {Op::I16, Op::DirectU32, Op::U8, Op::DirectStr, Op::Str, Op::DirectSkip2, Op::U32, Op::List, Op::DirectU32}},
        Reply{"DirectFirstAndLast", {Op::DirectU32, Op::U64, Op::DirectStr}}),
    [](const ::testing::TestParamInfo<Reply>& info) { return std::string(info.param.name); });

// Positions before the start or past the end leave nothing to read and are given back as they
// were; a reader that read nothing leaves the position alone.
TEST(ReplyReaderPosition, OutsideTheBytesNothingIsReadAndThePositionStays) {
    for (int32_t pos : {-5, 4, 9, INT32_MAX}) {
        SerBuffer b;
        b.WriteUINT32(0x01020304);
        b.SetReadPos(pos);
        {
            ReplyReader r(b);
            uint8_t v = 7;
            EXPECT_TRUE(r.skip(0));
            EXPECT_TRUE(r.bytes(&v, 0));
            EXPECT_FALSE(r.read(v)) << pos;
            EXPECT_EQ(v, 7);
            EXPECT_EQ(r.remaining(), 0u);
        }
        EXPECT_EQ(b.GetReadPos(), pos);
        EXPECT_TRUE(b.ShortRead());
    }
}

}  // namespace
