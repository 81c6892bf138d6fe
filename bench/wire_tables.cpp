// Side by side, interleaved: SerBuffer against plain big-endian stores and loads (and a hand
// writer and reader with the same checks), the receive path's inflation against one zlib call, and
// QZ_XmlReader against libxml2's own parse of the same bytes. Each goal's row goes to the table.
#include <benchmark/benchmark.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "Common/QZ_XmlReader.h"
#include "Common/SerBuffer.h"
#include "Common/SimpleZlib.h"
#include "Common/SocketFrame.h"
#include "SpeedGoal.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace {

// ---------------------------------------------------------------- the 43-field record

// 12 bytes, 12 shorts, 12 ints, 5 longs and 2 strings.
struct Record {
    uint8_t b[12];
    uint16_t h[12];
    uint32_t w[12];
    uint64_t q[5];
    std::string s1 = "Zhao Yun", s2 = "Changban";
};

Record makeRecord() {
    Record r;
    for (int i = 0; i < 12; ++i) {
        r.b[i] = static_cast<uint8_t>(i * 17);
        r.h[i] = static_cast<uint16_t>(i * 4099);
        r.w[i] = 0x01020304u * static_cast<uint32_t>(i + 1);
    }
    for (int i = 0; i < 5; ++i) r.q[i] = 0x0102030405060708ull * static_cast<uint64_t>(i + 1);
    return r;
}

// The record's fields through a SerBuffer or a SerBuffer::Writer (the same write names).
template <class Out>
void writeFields(Out& out, const Record& r) {
    for (uint8_t v : r.b) out.WriteUINT8(v);
    for (uint16_t v : r.h) out.WriteUINT16(v);
    for (uint32_t v : r.w) out.WriteUINT32(v);
    for (uint64_t v : r.q) out.WriteUINT64(v);
    out.Write(r.s1);
    out.Write(r.s2);
}

// Field by field, as most senders write.
void writeSer(SerBuffer& s, const Record& r) {
    s.WriteBegin();
    writeFields(s, r);
    s.WriteEnd();
}

// Through a SerBuffer::Writer: a cursor held in locals over the buffer's room.
void writeSpan(SerBuffer& s, const Record& r) {
    s.WriteBegin();
    {
        SerBuffer::Writer w(s);
        writeFields(w, r);
    }
    s.WriteEnd();
}

void readSer(SerBuffer& s, Record& r) {
    s.SetReadPos(0);
    s.SkipUINT16();
    for (uint8_t& v : r.b) s.ReadUINT8(v);
    for (uint16_t& v : r.h) s.ReadUINT16(v);
    for (uint32_t& v : r.w) s.ReadUINT32(v);
    for (uint64_t& v : r.q) s.ReadUINT64(v);
    s.ReadString(r.s1);
    s.ReadString(r.s2);
}

template <class T>
uint8_t* put(uint8_t* p, T v) {
    for (size_t i = 0; i < sizeof(T); ++i) p[i] = static_cast<uint8_t>(v >> (8 * (sizeof(T) - 1 - i)));
    return p + sizeof(T);
}
template <class T>
const uint8_t* get(const uint8_t* p, T& v) {
    v = 0;
    for (size_t i = 0; i < sizeof(T); ++i) v = static_cast<T>((v << 8) | p[i]);
    return p + sizeof(T);
}

// Plain stores into a big enough array: no checks at all.
size_t writeRaw(uint8_t* out, const Record& r) {
    uint8_t* p = out + 2;
    for (uint8_t v : r.b) *p++ = v;
    for (uint16_t v : r.h) p = put(p, v);
    for (uint32_t v : r.w) p = put(p, v);
    for (uint64_t v : r.q) p = put(p, v);
    for (const std::string* s : {&r.s1, &r.s2}) {
        p = put(p, static_cast<uint16_t>(s->size()));
        std::memcpy(p, s->data(), s->size());
        p += s->size();
    }
    size_t n = static_cast<size_t>(p - out);
    put(out, static_cast<uint16_t>(n));
    return n;
}

void readRaw(const uint8_t* in, Record& r) {
    const uint8_t* p = in + 2;
    for (uint8_t& v : r.b) v = *p++;
    for (uint16_t& v : r.h) p = get(p, v);
    for (uint32_t& v : r.w) p = get(p, v);
    for (uint64_t& v : r.q) p = get(p, v);
    for (std::string* s : {&r.s1, &r.s2}) {
        uint16_t len;
        p = get(p, len);
        s->assign(reinterpret_cast<const char*>(p), len);
        p += len;
    }
}

// A hand writer with SerBuffer's checks and its shape: a room check before every field, growth
// when short, the size kept in the writer between calls (as any writer called field by field).
struct CheckedWriter {
    std::vector<uint8_t> store;
    size_t size = 0;
    uint8_t* room(size_t n) {
        if (size + n > store.size()) store.resize(std::max<size_t>(256, std::max(store.size() * 2, size + n)));
        uint8_t* p = store.data() + size;
        size += n;
        return p;
    }
    template <class T>
    void put(T v) {
        ::put(room(sizeof(T)), v);
    }
};

void writeChecked(CheckedWriter& w, const Record& r) {
    w.size = 0;
    w.put<uint16_t>(0x0100);
    for (uint8_t v : r.b) w.put(v);
    for (uint16_t v : r.h) w.put(v);
    for (uint32_t v : r.w) w.put(v);
    for (uint64_t v : r.q) w.put(v);
    for (const std::string* s : {&r.s1, &r.s2}) {
        uint8_t* p = w.room(2 + s->size());
        ::put(p, static_cast<uint16_t>(s->size()));
        std::memcpy(p + 2, s->data(), s->size());
    }
    ::put(w.store.data(), static_cast<uint16_t>(w.size));
}

// The same checks with the cursor held in locals over the whole record: one size store at the end.
size_t writeCheckedLocal(std::vector<uint8_t>& store, const Record& r) {
    uint8_t* p = store.data();
    uint8_t* end = p + store.size();
    auto room = [&](size_t n) {
        if (static_cast<size_t>(end - p) < n) {
            size_t used = static_cast<size_t>(p - store.data());
            store.resize(std::max(store.size() * 2, used + n));
            p = store.data() + used;
            end = store.data() + store.size();
        }
    };
    room(2);
    p += 2;
    for (uint8_t v : r.b) {
        room(1);
        *p++ = v;
    }
    for (uint16_t v : r.h) {
        room(2);
        p = put(p, v);
    }
    for (uint32_t v : r.w) {
        room(4);
        p = put(p, v);
    }
    for (uint64_t v : r.q) {
        room(8);
        p = put(p, v);
    }
    for (const std::string* s : {&r.s1, &r.s2}) {
        room(2 + s->size());
        p = put(p, static_cast<uint16_t>(s->size()));
        std::memcpy(p, s->data(), s->size());
        p += s->size();
    }
    size_t n = static_cast<size_t>(p - store.data());
    put(store.data(), static_cast<uint16_t>(n));
    return n;
}

// A hand reader with SerBuffer's checks: bytes left before every field, a text cut at a zero.
struct CheckedReader {
    const uint8_t* data;
    size_t size, pos = 0;
    bool shortRead = false;
    template <class T>
    bool take(T& v) {
        if (size - pos < sizeof(T)) return !(shortRead = true);
        ::get(data + pos, v);
        pos += sizeof(T);
        return true;
    }
    bool text(std::string& s) {
        s.clear();
        uint16_t n = 0;
        take(n);
        if (n == 0 || n > size - pos) return false;
        const char* p = reinterpret_cast<const char*>(data + pos);
        s.assign(p, strnlen(p, n));
        pos += n;
        return true;
    }
};

void readChecked(const uint8_t* data, size_t size, Record& r) {
    CheckedReader c{data, size};
    c.pos = 2;
    for (uint8_t& v : r.b) c.take(v);
    for (uint16_t& v : r.h) c.take(v);
    for (uint32_t& v : r.w) c.take(v);
    for (uint64_t& v : r.q) c.take(v);
    c.text(r.s1);
    c.text(r.s2);
}

constexpr int kRecordBatch = 2000, kRecordRounds = 201;

void BM_Goal_RecordWrite(benchmark::State& st) {
    Record r = makeRecord();
    for (auto _ : st) {
        uint8_t out[512];
        CheckedWriter checked;
        std::vector<uint8_t> localStore(256);
        // As the game writes: the buffer of a request on the heap, reached through its pointer.
        std::unique_ptr<SerBuffer> held(new SerBuffer());
        auto heldBuffer = [&] {
            SerBuffer* b = held.get();
            benchmark::DoNotOptimize(b);
            b->Clear();
            return b;
        };
        auto span = [&] {
            SerBuffer* b = heldBuffer();
            writeSpan(*b, r);
            benchmark::DoNotOptimize(b->Data());
            benchmark::ClobberMemory();
        };
        auto fields = [&] {
            SerBuffer* b = heldBuffer();
            writeSer(*b, r);
            benchmark::DoNotOptimize(b->Data());
            benchmark::ClobberMemory();
        };
        auto raw = [&] {
            benchmark::DoNotOptimize(writeRaw(out, r));
            benchmark::ClobberMemory();
        };
        // A new request's buffer against plain stores into a new block of the same 256 bytes.
        auto spanNew = [&] {
            SerBuffer s;
            writeSpan(s, r);
            benchmark::DoNotOptimize(s.Data());
            benchmark::ClobberMemory();
        };
        auto rawNew = [&] {
            std::unique_ptr<uint8_t[]> block(new uint8_t[256]);
            benchmark::DoNotOptimize(writeRaw(block.get(), r));
            benchmark::ClobberMemory();
        };
        auto handChecked = [&] {
            writeChecked(checked, r);
            benchmark::DoNotOptimize(checked.store.data());
            benchmark::ClobberMemory();
        };
        auto handLocal = [&] {
            benchmark::DoNotOptimize(writeCheckedLocal(localStore, r));
            benchmark::ClobberMemory();
        };
        speed::Result a = speed::compare(span, raw, kRecordRounds, kRecordBatch);
        speed::Result b = speed::compare(spanNew, rawNew, kRecordRounds, kRecordBatch);
        speed::Result c = speed::compare(span, handLocal, kRecordRounds, kRecordBatch);
        speed::Result d = speed::compare(fields, raw, kRecordRounds, kRecordBatch);
        speed::Result e = speed::compare(fields, handChecked, kRecordRounds, kRecordBatch);
        const char* goal = "SerBuffer write, 43 fields";
        speed::row(goal, "SerBuffer::Writer on a request's buffer (heap)", "plain stores, fixed array", a, 2.0);
        speed::row(goal, "SerBuffer::Writer on a new buffer (256-byte start)", "plain stores, new 256-byte block", b, 2.0);
        speed::row(goal, "SerBuffer::Writer on a request's buffer (heap)",
                   "hand writer, same checks and growth, cursor in locals", c, 0);
        speed::row(goal, "SerBuffer field by field (WriteUINT8 ...), request's buffer", "plain stores, fixed array", d, 0);
        speed::row(goal, "SerBuffer field by field (WriteUINT8 ...), request's buffer",
                   "hand writer, same checks, size kept between calls", e, 0);
        st.counters["writer_ratio"] = a.ratio;
        st.counters["writer_new_ratio"] = b.ratio;
        st.counters["fields_ratio"] = d.ratio;
    }
}
BENCHMARK(BM_Goal_RecordWrite)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_Goal_RecordRead(benchmark::State& st) {
    SerBuffer s;
    writeSer(s, makeRecord());
    uint8_t in[512];
    writeRaw(in, makeRecord());
    for (auto _ : st) {
        Record r1, r2, r3;
        auto ser = [&] {
            readSer(s, r1);
            benchmark::DoNotOptimize(r1);
        };
        auto raw = [&] {
            readRaw(in, r2);
            benchmark::DoNotOptimize(r2);
        };
        auto checked = [&] {
            readChecked(s.Data(), s.Size(), r3);
            benchmark::DoNotOptimize(r3);
        };
        speed::Result a = speed::compare(ser, raw, kRecordRounds, kRecordBatch);
        speed::Result c = speed::compare(checked, raw, kRecordRounds, kRecordBatch);
        speed::row("SerBuffer read, 43 fields", "SerBuffer", "plain loads", a, 2.0);
        speed::row("SerBuffer read, 43 fields", "hand reader with the same checks", "plain loads", c, 0);
        st.counters["ratio"] = a.ratio;
        st.counters["checked_ratio"] = c.ratio;
    }
}
BENCHMARK(BM_Goal_RecordRead)->Iterations(1)->Unit(benchmark::kMillisecond);

// ---------------------------------------------------------------- inflation

// A 64 KiB body like a list reply: records of ids, counts and times with names and descriptions,
// compressing about 4:1.
std::vector<uint8_t> replyLikeBody() {
    static const char* const kWords[] = {"Zhao Yun", "Guan Yu", "Zhang Fei", "Cao Cao", "Liu Bei", "Sun Quan",
                                         "\xE8\xB5\xB5\xE4\xBA\x91", "\xE5\x85\xB3\xE7\xBE\xBD", "\xE9\x9D\x92\xE9\xBE\x99\xE5\x88\x80",
                                         "sword", "spear", "horse", "banner", "of the", "north", "gate", "level", "rank"};
    std::mt19937 rng(11);
    SerBuffer b;
    uint64_t uid = 7000000000ull;
    while (b.Size() < SimpleZlib::kMaxInflated - 200) {
        uid += 1;
        b.WriteUINT64(uid);
        b.WriteUINT16(static_cast<uint16_t>(1000 + rng() % 40));
        b.WriteUINT8(static_cast<uint8_t>(rng() % 100));
        b.WriteUINT8(static_cast<uint8_t>(rng() % 20));
        b.WriteUINT32(static_cast<uint32_t>(rng() % 8) * 250);
        b.WriteUINT32(1700000000u + static_cast<uint32_t>(rng() % 600));
        std::string text;
        for (int w = 0, n = 2 + static_cast<int>(rng() % 3); w < n; ++w) {
            if (w) text += ' ';
            text += kWords[rng() % (sizeof kWords / sizeof kWords[0])];
        }
        b.Write(text);
    }
    std::vector<uint8_t> plain(b.Data(), b.Data() + b.Size());
    plain.resize(SimpleZlib::kMaxInflated, 0);
    return plain;
}

void BM_Goal_Inflate64K(benchmark::State& st) {
    std::vector<uint8_t> plain = replyLikeBody();
    uLongf zn = compressBound(static_cast<uLong>(plain.size()));
    std::vector<uint8_t> z(zn);
    compress(z.data(), &zn, plain.data(), static_cast<uLong>(plain.size()));
    z.resize(zn);
    // the whole frame as it arrives: length (unused past 16 bits), flag 1, the stream
    std::vector<uint8_t> frame = {0, 0, 1};
    frame.insert(frame.end(), z.begin(), z.end());
    engine::setConsoleLogging(false);
    for (auto _ : st) {
        std::vector<uint8_t> scratch;  // the receive thread's buffer, kept between frames
        std::vector<uint8_t> out(1 << 20);
        auto receivePath = [&] {
            const uint8_t* data = nullptr;
            uint32_t size = 0;
            benchmark::DoNotOptimize(SocketFrame::decode(frame.data(), static_cast<uint32_t>(frame.size()), scratch, data, size));
        };
        auto oneCall = [&] {
            uLongf n = static_cast<uLongf>(out.size());
            benchmark::DoNotOptimize(uncompress(out.data(), &n, z.data(), static_cast<uLong>(z.size())));
        };
        speed::Result r = speed::compare(receivePath, oneCall, 301, 4);
        char name[96];
        snprintf(name, sizeof name, "receive path (%.1f:1 body)", static_cast<double>(plain.size()) / z.size());
        speed::row("inflate a 64 KiB reply", name, "one zlib call (uncompress)", r, 1.3);
        st.counters["ratio"] = r.ratio;
        st.counters["compression"] = static_cast<double>(plain.size()) / z.size();
    }
}
BENCHMARK(BM_Goal_Inflate64K)->Iterations(1)->Unit(benchmark::kMillisecond);

// ---------------------------------------------------------------- tables

// A 5 MB item table in a temp resource folder.
struct Table {
    std::string dir, bytes;
    Table() {
        char tmpl[] = "/tmp/qzbench-XXXXXX";
        if (!mkdtemp(tmpl)) abort();
        dir = std::string(tmpl) + "/";
        bytes = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<root>\n";
        for (int i = 0; bytes.size() < 5u * 1024 * 1024; ++i) {
            char row[400];
            snprintf(row, sizeof row,
                     "  <Item Id=\"%d\" Type=\"%d\" Name=\"\xE9\x9D\x92\xE9\xBE\x99\xE5\x88\x80%d\" Desc=\"desc %d\" "
                     "Icon=\"icon_%d.png\" Card=\"%d\" Star=\"%d\" RankMax=\"20\" Cost=\"%d\" Stack=\"false\">"
                     "<Attribute Type=\"1\" Value=\"%d\"/></Item>\n",
                     10000 + i, i % 7, i, i, i, i % 3, i % 6, i * 13, i * 3);
            bytes += row;
        }
        bytes += "</root>\n";
        FILE* f = fopen((dir + "items.xml").c_str(), "wb");
        fwrite(bytes.data(), 1, bytes.size(), f);
        fclose(f);
        engine::FileUtils::getInstance()->setResourceRoot(dir);
        engine::FileUtils::getInstance()->setWritablePath(dir + "writable/");
    }
    ~Table() {
        std::remove((dir + "items.xml").c_str());
        rmdir(dir.c_str());
    }
};

Table& table() {
    static Table t;
    return t;
}

void BM_Goal_Table5MB(benchmark::State& st) {
    const std::string& bytes = table().bytes;
    for (auto _ : st) {
        auto reader = [] {
            QZ_XmlDoc doc = QZ_XmlReader::load("items.xml");
            benchmark::DoNotOptimize(doc.get());
        };
        auto libxml = [&bytes] {
            xmlDocPtr doc = xmlReadMemory(bytes.data(), static_cast<int>(bytes.size()), nullptr, "utf-8",
                                          XML_PARSE_RECOVER | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
            benchmark::DoNotOptimize(doc);
            xmlFreeDoc(doc);
        };
        speed::Result r = speed::compare(reader, libxml, 21);
        speed::row("table load, 5 MB item table", "QZ_XmlReader::load (file, twin look-up, parse)",
                   "libxml2 parse of the same bytes in memory", r, 1.3);
        st.counters["ratio"] = r.ratio;
    }
}
BENCHMARK(BM_Goal_Table5MB)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
