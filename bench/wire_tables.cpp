// Side by side, interleaved, against the best plain code: the Writer and the handlers' reader
// against memcpy-and-bswap stores and loads (and hand writers and readers with the same checks),
// on a 43-field record and a 1,000-entry list; the receive path's inflation against plain zlib
// code on one kept stream in the same 1024-byte steps (and one zlib call); QZ_XmlReader against
// libxml2 reading the same file. Each goal's row goes to the table.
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
#include "Common/ReplyReader.h"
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

// The record's fields through a SerBuffer or a SerBuffer::Writer (the same write names), one
// named field after another as a request writer has them (the record's arrays unrolled).
template <class Out>
void writeFields(Out& out, const Record& r) {
#pragma GCC unroll 16
    for (uint8_t v : r.b) out.WriteUINT8(v);
#pragma GCC unroll 16
    for (uint16_t v : r.h) out.WriteUINT16(v);
#pragma GCC unroll 16
    for (uint32_t v : r.w) out.WriteUINT32(v);
#pragma GCC unroll 16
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

// SerBuffer's own reads, field by field (unrolled as readReply below).
void readSer(SerBuffer& s, Record& r) {
    s.SetReadPos(0);
    s.SkipUINT16();
#pragma GCC unroll 16
    for (uint8_t& v : r.b) s.ReadUINT8(v);
#pragma GCC unroll 16
    for (uint16_t& v : r.h) s.ReadUINT16(v);
#pragma GCC unroll 16
    for (uint32_t& v : r.w) s.ReadUINT32(v);
#pragma GCC unroll 16
    for (uint64_t& v : r.q) s.ReadUINT64(v);
    s.ReadString(r.s1);
    s.ReadString(r.s2);
}

// As a reply handler reads: through the ReplyReader on the response's buffer, one named field
// after another (the record's arrays unrolled into the straight line of reads a handler has).
void readReply(SerBuffer& s, Record& r) {
    s.SetReadPos(0);
    s.SkipUINT16();
    ReplyReader in(s);
#pragma GCC unroll 16
    for (uint8_t& v : r.b) in.read(v);
#pragma GCC unroll 16
    for (uint16_t& v : r.h) in.read(v);
#pragma GCC unroll 16
    for (uint32_t& v : r.w) in.read(v);
#pragma GCC unroll 16
    for (uint64_t& v : r.q) in.read(v);
    in.str(r.s1);
    in.str(r.s2);
}

// The best plain code: big-endian stores and loads as a byte swap and a memcpy, no checks.
template <class T>
T swapped(T v) {
    if constexpr (sizeof(T) == 2) return static_cast<T>(__builtin_bswap16(v));
    else if constexpr (sizeof(T) == 4) return static_cast<T>(__builtin_bswap32(v));
    else if constexpr (sizeof(T) == 8) return static_cast<T>(__builtin_bswap64(v));
    else return v;
}
template <class T>
uint8_t* put(uint8_t* p, T v) {
    v = swapped(v);
    std::memcpy(p, &v, sizeof v);
    return p + sizeof(T);
}
template <class T>
const uint8_t* get(const uint8_t* p, T& v) {
    std::memcpy(&v, p, sizeof v);
    v = swapped(v);
    return p + sizeof(T);
}

// Plain stores into a big enough array: no checks at all.
size_t writeRaw(uint8_t* out, const Record& r) {
    uint8_t* p = out + 2;
    for (uint8_t v : r.b) p = put(p, v);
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
    for (uint8_t& v : r.b) p = get(p, v);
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
        p = put(p, v);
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

// A side that writes into a request's buffer on the heap, reached through its pointer as the game
// writes it.
template <class Write>
auto onHeldBuffer(std::unique_ptr<SerBuffer>& held, Write write) {
    return [&held, write] {
        SerBuffer* b = held.get();
        benchmark::DoNotOptimize(b);
        b->Clear();
        write(*b);
        benchmark::DoNotOptimize(b->Data());
        benchmark::ClobberMemory();
    };
}

void BM_Goal_RecordWrite(benchmark::State& st) {
    Record r = makeRecord();
    for (auto _ : st) {
        uint8_t out[512];
        CheckedWriter checked;
        std::vector<uint8_t> localStore(256);
        std::unique_ptr<SerBuffer> held(new SerBuffer());
        auto span = onHeldBuffer(held, [&r](SerBuffer& b) { writeSpan(b, r); });
        auto fields = onHeldBuffer(held, [&r](SerBuffer& b) { writeSer(b, r); });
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
        const char* plain = "memcpy and bswap stores, fixed array";
        speed::row(goal, "SerBuffer::Writer on a request's buffer (heap)", plain, a, 2.0);
        speed::row(goal, "SerBuffer::Writer on a new buffer (256-byte start)", "memcpy and bswap stores, new 256-byte block", b,
                   2.0);
        speed::row(goal, "SerBuffer::Writer on a request's buffer (heap)",
                   "hand writer, same checks and growth, cursor in locals", c, 0);
        speed::row(goal, "SerBuffer field by field (WriteUINT8 ...), request's buffer", plain, d, 0);
        speed::row(goal, "SerBuffer field by field (WriteUINT8 ...), request's buffer",
                   "hand writer, same checks, size kept between calls", e, 0);
        st.counters["writer_ratio"] = a.ratio;
        st.counters["writer_new_ratio"] = b.ratio;
        st.counters["fields_ratio"] = d.ratio;
    }
}
BENCHMARK(BM_Goal_RecordWrite)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_Goal_RecordRead(benchmark::State& st) {
    std::unique_ptr<SerBuffer> held(new SerBuffer());
    SerBuffer& s = *held;
    writeSer(s, makeRecord());
    uint8_t in[512];
    writeRaw(in, makeRecord());
    for (auto _ : st) {
        Record r1, r2, r3, r4;
        // The response's buffer, reached through its pointer as a handler gets it.
        auto response = [&] {
            SerBuffer* b = held.get();
            benchmark::DoNotOptimize(b);
            return b;
        };
        auto reply = [&] {
            readReply(*response(), r1);
            benchmark::DoNotOptimize(r1);
        };
        auto raw = [&] {
            readRaw(in, r2);
            benchmark::DoNotOptimize(r2);
        };
        auto ser = [&] {
            readSer(*response(), r3);
            benchmark::DoNotOptimize(r3);
        };
        auto checked = [&] {
            readChecked(s.Data(), s.Size(), r4);
            benchmark::DoNotOptimize(r4);
        };
        speed::Result a = speed::compare(reply, raw, kRecordRounds, kRecordBatch);
        speed::Result b = speed::compare(ser, raw, kRecordRounds, kRecordBatch);
        speed::Result c = speed::compare(checked, raw, kRecordRounds, kRecordBatch);
        const char* goal = "SerBuffer read, 43 fields";
        const char* plain = "memcpy and bswap loads";
        speed::row(goal, "ReplyReader (every handler's reader)", plain, a, 2.0);
        speed::row(goal, "SerBuffer field by field (ReadUINT8 ...)", plain, b, 0);
        speed::row(goal, "hand reader with the same checks", plain, c, 0);
        st.counters["ratio"] = a.ratio;
        st.counters["fields_ratio"] = b.ratio;
        st.counters["checked_ratio"] = c.ratio;
    }
}
BENCHMARK(BM_Goal_RecordRead)->Iterations(1)->Unit(benchmark::kMillisecond);

// ---------------------------------------------------------------- a list of 20-byte entries

// An item list entry as many replies carry it: uid, type, level, rank, count and time.
struct Entry {
    uint64_t uid;
    uint16_t type;
    uint8_t level, rank;
    uint32_t count, time;
};
constexpr uint32_t kEntryBytes = 20;
constexpr int kListEntries = 1000, kListBatch = 20, kListRounds = 201;

std::vector<Entry> makeEntries() {
    std::vector<Entry> list(kListEntries);
    for (int i = 0; i < kListEntries; ++i) {
        uint32_t k = static_cast<uint32_t>(i);
        list[i] = Entry{7000000000ull + k * 13, static_cast<uint16_t>(1000 + k % 40), static_cast<uint8_t>(k % 100),
                        static_cast<uint8_t>(k % 20), k * 250, 1700000000u + k};
    }
    return list;
}

// A request carrying the list: its count, then the entries, through the Writer.
void writeList(SerBuffer& s, const std::vector<Entry>& list) {
    s.WriteBegin();
    SerBuffer::Writer w(s);
    w.WriteUINT16(static_cast<uint16_t>(list.size()));
    for (const Entry& e : list) {
        w.WriteUINT64(e.uid);
        w.WriteUINT16(e.type);
        w.WriteUINT8(e.level);
        w.WriteUINT8(e.rank);
        w.WriteUINT32(e.count);
        w.WriteUINT32(e.time);
    }
}

// A request's uid list as writeUidList and the item lists write it: the count, then each uid.
void writeUids(SerBuffer& s, const std::vector<uint64_t>& uids) {
    s.WriteBegin();
    s.WriteUINT16(static_cast<uint16_t>(uids.size()));
    SerBuffer::Writer w(s);
    for (uint64_t uid : uids) w.WriteUINT64(uid);
}

size_t writeUidsRaw(uint8_t* out, const std::vector<uint64_t>& uids) {
    uint8_t* p = put(out + 2, static_cast<uint16_t>(uids.size()));
    for (uint64_t uid : uids) p = put(p, uid);
    return static_cast<size_t>(p - out);
}

size_t writeListRaw(uint8_t* out, const std::vector<Entry>& list) {
    uint8_t* p = put(out + 2, static_cast<uint16_t>(list.size()));
    for (const Entry& e : list) {
        p = put(p, e.uid);
        p = put(p, e.type);
        p = put(p, e.level);
        p = put(p, e.rank);
        p = put(p, e.count);
        p = put(p, e.time);
    }
    return static_cast<size_t>(p - out);
}

// As a handler reads a list: the count, the entries that fit, each field through the reader.
void readList(SerBuffer& s, std::vector<Entry>& list) {
    s.SetReadPos(0);
    s.SkipUINT16();
    ReplyReader in(s);
    uint16_t count = 0;
    in.read(count);
    auto entries = in.entries(count, kEntryBytes);
    list.resize(entries.size());
    for (uint32_t i : entries) {
        Entry& e = list[i];
        in.read(e.uid);
        in.read(e.type);
        in.read(e.level);
        in.read(e.rank);
        in.read(e.count);
        in.read(e.time);
    }
}

void readListRaw(const uint8_t* in, std::vector<Entry>& list) {
    uint16_t count;
    const uint8_t* p = get(in + 2, count);
    list.resize(count);
    for (Entry& e : list) {
        p = get(p, e.uid);
        p = get(p, e.type);
        p = get(p, e.level);
        p = get(p, e.rank);
        p = get(p, e.count);
        p = get(p, e.time);
    }
}

void BM_Goal_ListWriteRead(benchmark::State& st) {
    const std::vector<Entry> list = makeEntries();
    std::vector<uint8_t> raw(2 + 2 + kListEntries * kEntryBytes);
    writeListRaw(raw.data(), list);
    std::unique_ptr<SerBuffer> reply(new SerBuffer());
    writeList(*reply, list);
    std::vector<uint64_t> uids;
    for (const Entry& e : list) uids.push_back(e.uid);
    for (auto _ : st) {
        std::unique_ptr<SerBuffer> held(new SerBuffer());
        std::vector<uint8_t> out(raw.size());
        std::vector<Entry> a, b;
        auto uidWriter = onHeldBuffer(held, [&uids](SerBuffer& b) { writeUids(b, uids); });
        auto uidStores = [&] {
            benchmark::DoNotOptimize(writeUidsRaw(out.data(), uids));
            benchmark::ClobberMemory();
        };
        auto writer = onHeldBuffer(held, [&list](SerBuffer& b) { writeList(b, list); });
        auto stores = [&] {
            benchmark::DoNotOptimize(writeListRaw(out.data(), list));
            benchmark::ClobberMemory();
        };
        auto reader = [&] {
            SerBuffer* replyBuffer = reply.get();  // the response's buffer, reached through its pointer
            benchmark::DoNotOptimize(replyBuffer);
            readList(*replyBuffer, a);
            benchmark::DoNotOptimize(a.data());
            benchmark::ClobberMemory();
        };
        auto loads = [&] {
            readListRaw(raw.data(), b);
            benchmark::DoNotOptimize(b.data());
            benchmark::ClobberMemory();
        };
        speed::Result u = speed::compare(uidWriter, uidStores, kListRounds, kListBatch);
        speed::Result w = speed::compare(writer, stores, kListRounds, kListBatch);
        speed::Result r = speed::compare(reader, loads, kListRounds, kListBatch);
        speed::row("request write, 1,000-uid list", "SerBuffer::Writer on a request's buffer (heap)",
                   "memcpy and bswap stores, fixed array", u, 2.0);
        // six fields an entry, a room check each: no request writes such a list yet
        speed::row("request write, 1,000-entry list of 20-byte entries", "SerBuffer::Writer on a request's buffer (heap)",
                   "memcpy and bswap stores, fixed array", w, 0);
        speed::row("reply read, 1,000-entry list of 20-byte entries", "ReplyReader, entries() and a read per field",
                   "memcpy and bswap loads", r, 2.0);
        st.counters["uid_write_ratio"] = u.ratio;
        st.counters["write_ratio"] = w.ratio;
        st.counters["read_ratio"] = r.ratio;
        if (a.size() != list.size() || b.size() != list.size() || a.back().time != list.back().time) st.SkipWithError("lists differ");
    }
}
BENCHMARK(BM_Goal_ListWriteRead)->Iterations(1)->Unit(benchmark::kMillisecond);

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
    // Plain zlib code doing the receive path's work: one stream kept and reset per body, output
    // in the same 1024-byte steps into room reserved beforehand.
    z_stream stream{};
    inflateInit(&stream);
    for (auto _ : st) {
        std::vector<uint8_t> scratch;  // the receive thread's buffer, kept between frames
        std::vector<uint8_t> out(1 << 20);
        auto receivePath = [&] {
            const uint8_t* data = nullptr;
            uint32_t size = 0;
            benchmark::DoNotOptimize(SocketFrame::decode(frame.data(), static_cast<uint32_t>(frame.size()), scratch, data, size));
        };
        auto keptStream = [&] {
            inflateReset(&stream);
            stream.next_in = z.data();
            stream.avail_in = static_cast<uInt>(z.size());
            size_t total = 0;
            for (;;) {
                stream.next_out = out.data() + total;
                stream.avail_out = SimpleZlib::kStep;
                int ret = inflate(&stream, Z_NO_FLUSH);
                total += SimpleZlib::kStep - stream.avail_out;
                if (ret != Z_OK) break;
            }
            benchmark::DoNotOptimize(total);
        };
        auto oneCall = [&] {
            uLongf n = static_cast<uLongf>(out.size());
            benchmark::DoNotOptimize(uncompress(out.data(), &n, z.data(), static_cast<uLong>(z.size())));
        };
        speed::Result r = speed::compare(receivePath, keptStream, 301, 4);
        speed::Result one = speed::compare(receivePath, oneCall, 301, 4);
        char name[96];
        snprintf(name, sizeof name, "receive path (%.1f:1 body)", static_cast<double>(plain.size()) / z.size());
        speed::row("inflate a 64 KiB reply", name, "plain zlib, one kept stream, the same 1024-byte steps", r, 1.1);
        speed::row("inflate a 64 KiB reply", name, "one zlib call (uncompress)", one, 0);
        st.counters["ratio"] = r.ratio;
        st.counters["one_call_ratio"] = one.ratio;
        st.counters["compression"] = static_cast<double>(plain.size()) / z.size();
    }
    inflateEnd(&stream);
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
    const std::string path = table().dir + "items.xml";
    for (auto _ : st) {
        auto reader = [] {
            QZ_XmlDoc doc = QZ_XmlReader::load("items.xml");
            benchmark::DoNotOptimize(doc.get());
        };
        auto libxml = [&path] {
            xmlDocPtr doc = xmlReadFile(path.c_str(), "utf-8", XML_PARSE_RECOVER | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
            benchmark::DoNotOptimize(doc);
            xmlFreeDoc(doc);
        };
        speed::Result r = speed::compare(reader, libxml, 21);
        speed::row("table load, 5 MB item table", "QZ_XmlReader::load (file, twin look-up, parse)",
                   "libxml2 xmlReadFile on the same file", r, 1.3);
        st.counters["ratio"] = r.ratio;
    }
}
BENCHMARK(BM_Goal_Table5MB)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
