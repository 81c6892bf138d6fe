// Side by side: SerBuffer against hand-written big-endian stores, the inflation wrapper against one
// zlib call, and QZ_XmlReader against libxml2's own parse of the same table.
#include <benchmark/benchmark.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "Common/QZ_XmlReader.h"
#include "Common/SerBuffer.h"
#include "Common/SimpleZlib.h"
#include "engine/FileUtils.h"

namespace {

// A 43-field record: 12 bytes, 12 shorts, 12 ints, 5 longs and 2 strings.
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

void writeSer(SerBuffer& s, const Record& r) {
    s.WriteBegin();
    for (uint8_t v : r.b) s.WriteUINT8(v);
    for (uint16_t v : r.h) s.WriteUINT16(v);
    for (uint32_t v : r.w) s.WriteUINT32(v);
    for (uint64_t v : r.q) s.WriteUINT64(v);
    s.Write(r.s1);
    s.Write(r.s2);
    s.WriteEnd();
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

void BM_Record_Write_SerBuffer(benchmark::State& st) {
    Record r = makeRecord();
    for (auto _ : st) {
        SerBuffer s;
        writeSer(s, r);
        benchmark::DoNotOptimize(s.Data());
    }
}
BENCHMARK(BM_Record_Write_SerBuffer);

// The same writes into one buffer emptied each time: the per-field cost without the allocation.
void BM_Record_Write_SerBufferReused(benchmark::State& st) {
    Record r = makeRecord();
    SerBuffer s;
    for (auto _ : st) {
        s.Clear();
        writeSer(s, r);
        benchmark::DoNotOptimize(s.Data());
    }
}
BENCHMARK(BM_Record_Write_SerBufferReused);

void BM_Record_Write_Raw(benchmark::State& st) {
    Record r = makeRecord();
    uint8_t out[512];
    for (auto _ : st) {
        benchmark::DoNotOptimize(writeRaw(out, r));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Record_Write_Raw);

void BM_Record_Read_SerBuffer(benchmark::State& st) {
    SerBuffer s;
    writeSer(s, makeRecord());
    for (auto _ : st) {
        Record r;
        s.SetReadPos(0);
        s.SkipUINT16();
        for (uint8_t& v : r.b) s.ReadUINT8(v);
        for (uint16_t& v : r.h) s.ReadUINT16(v);
        for (uint32_t& v : r.w) s.ReadUINT32(v);
        for (uint64_t& v : r.q) s.ReadUINT64(v);
        s.ReadString(r.s1);
        s.ReadString(r.s2);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_Record_Read_SerBuffer);

void BM_Record_Read_Raw(benchmark::State& st) {
    uint8_t in[512];
    size_t n = writeRaw(in, makeRecord());
    for (auto _ : st) {
        Record r;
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
        benchmark::DoNotOptimize(r);
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(BM_Record_Read_Raw);

// A 64 KiB message body that compresses like a list reply (repeated records with varying ids).
const std::vector<uint8_t>& compressedBody() {
    static std::vector<uint8_t> z = [] {
        std::vector<uint8_t> plain(SimpleZlib::kMaxInflated);
        for (size_t i = 0; i < plain.size(); ++i) plain[i] = static_cast<uint8_t>((i % 37) * (i / 512 + 1));
        uLongf n = compressBound(static_cast<uLong>(plain.size()));
        std::vector<uint8_t> out(n);
        compress(out.data(), &n, plain.data(), static_cast<uLong>(plain.size()));
        out.resize(n);
        return out;
    }();
    return z;
}

void BM_Inflate64K_Wrapper(benchmark::State& st) {
    const std::vector<uint8_t>& z = compressedBody();
    for (auto _ : st) {
        std::vector<uint8_t> out(5 + SimpleZlib::kStep);
        benchmark::DoNotOptimize(SimpleZlib::infv(z.data(), static_cast<uint32_t>(z.size()), out, 5));
    }
}
BENCHMARK(BM_Inflate64K_Wrapper);

void BM_Inflate64K_OneZlibCall(benchmark::State& st) {
    const std::vector<uint8_t>& z = compressedBody();
    std::vector<uint8_t> out(1 << 20);
    for (auto _ : st) {
        uLongf n = static_cast<uLongf>(out.size());
        benchmark::DoNotOptimize(uncompress(out.data(), &n, z.data(), static_cast<uLong>(z.size())));
    }
}
BENCHMARK(BM_Inflate64K_OneZlibCall);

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

void BM_Table5MB_QZ_XmlReader(benchmark::State& st) {
    table();
    for (auto _ : st) {
        QZ_XmlDoc doc = QZ_XmlReader::load("items.xml");
        benchmark::DoNotOptimize(doc.get());
    }
}
BENCHMARK(BM_Table5MB_QZ_XmlReader)->Unit(benchmark::kMillisecond);

void BM_Table5MB_LibxmlParse(benchmark::State& st) {
    const std::string& bytes = table().bytes;
    for (auto _ : st) {
        xmlDocPtr doc = xmlReadMemory(bytes.data(), static_cast<int>(bytes.size()), nullptr, "utf-8", XML_PARSE_RECOVER);
        benchmark::DoNotOptimize(doc);
        xmlFreeDoc(doc);
    }
}
BENCHMARK(BM_Table5MB_LibxmlParse)->Unit(benchmark::kMillisecond);

}  // namespace
