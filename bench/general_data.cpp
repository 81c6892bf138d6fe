// The generals' manager against plain code doing the same work, interleaved: the template table
// against libxml2 reading the same file, the display sort against the same loop on plain
// keys, a burst of 10405 updates at 2,000 generals against one at 200, and a burst folded into
// one sort against decoding the bytes by hand.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "Common/QZ_XmlReader.h"
#include "Common/SocketResponse.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/Team/QZ_TeamData.h"
#include "SpeedGoal.h"
#include "engine/AutoreleasePool.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace {

// Measures the generals' manager in four benchmarks: the table load, the display sort, the cost of
// an update by list size, and a burst of updates with its sort. Tables writes a generated general
// table to a temporary folder and sets it as the resource root, so tables() must run before
// initTemplete. owned draws a repeatable list of generals, which fillManager turns into manager
// objects and plainOwned into flat records, while updates builds one message for each. Sorts and
// updates change the lists, so they are filled afresh before the stopwatch starts.
constexpr int kRows = 3000;
constexpr int kGenerals = 2000;

// A resource folder with a "xml/general.xml" of 3,000 full rows and its attribute names.
struct Tables {
    std::string dir, bytes;
    Tables() {
        engine::setConsoleLogging(false);
        char tmpl[] = "/tmp/qzbench-XXXXXX";
        if (!mkdtemp(tmpl)) abort();
        dir = std::string(tmpl) + "/";
        bytes = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<root>\n";
        for (int i = 0; i < kRows; ++i) {
            // Holds only the row's opening tag, its attributes and the start of the skills; the
            // rest is appended to a string. n is used as the length, so the formatted text has to
            // stay below 2,048 bytes.
            char row[2048];
            // Row i has type 1000 + i and star 1 + i % 5, a rule plainOwned repeats. evolution1
            // names the next row's type and wraps, so the last row, 3999, points to 1000.
            int n = snprintf(row, sizeof row,
                             "  <general gertypeid=\"%d\" gername=\"\xE8\xB5\xB5\xE4\xBA\x91%d\" gerface=\"face_%d.png\" "
                             "gercard=\"card_%d.png\" gerdescription=\"A general of the realm, number %d\" gestar=\"%d\" "
                             "gerkingdom=\"%d\" gerAttack=\"%d\" gerHpMax=\"%d\" gerCost=\"%d\" rankgod=\"%d\" "
                             "ranksaint=\"%d\" rankking=\"%d\" superstar=\"%d\" superstar2=\"%d\" evolution1=\"%d\" "
                             "evolution2=\"%d\" gerletter1=\"%d\" gerletter2=\"%d\">\n    <skills>",
                             1000 + i, i, i, i, i, 1 + i % 5, 1 + i % 4, 500 + i, 3000 + i, i % 9, 100 + i % 7,
                             200 + i % 7, 300 + i % 7, 1000 + i % 9, 2000 + i % 9, 1000 + (i + 1) % kRows, i % 5,
                             i % 11, i % 13);
            std::string r(row, static_cast<size_t>(n));
            for (int s = 1; s <= 12; ++s) r += "<skill" + std::to_string(s) + " skillID=\"" + std::to_string(i * 12 + s) + "\"/>";
            r += "</skills>\n    <destinys>";
            for (int d = 0; d < 5; ++d) r += "<destiny destinyID=\"" + std::to_string(i * 5 + d) + "\"/>";
            r += "</destinys>\n    <Atrributes>";
            // Types wrap within the 16 named below: row 14 gets 15, 16, 1 and 2, with values 0,
            // 2.5, 5 and 7.5.
            for (int a = 0; a < 4; ++a)
                r += "<Attribute Type=\"" + std::to_string(1 + (i + a) % 16) + "\" Value=\"" + std::to_string(a * 2.5) + "\"/>";
            r += "</Atrributes>\n  </general>\n";
            bytes += r;
        }
        bytes += "</root>\n";
        write("xml/general.xml", bytes);
        std::string names = "<root>";
        for (int t = 1; t <= 16; ++t) names += "<Attribute Type=\"" + std::to_string(t) + "\" Name=\"attr" + std::to_string(t) + "\"/>";
        write("xml/description/general_atrribute.xml", names + "</root>");
        engine::FileUtils::getInstance()->setResourceRoot(dir);
        engine::FileUtils::getInstance()->setWritablePath(dir + "writable/");
    }
    void write(const std::string& name, const std::string& content) {
        std::string path = dir + name;
        // Creates each parent folder in turn, starting after dir: for the attribute file first
        // xml, then xml/description.
        for (size_t slash = path.find('/', dir.size()); slash != std::string::npos; slash = path.find('/', slash + 1))
            mkdirOnce(path.substr(0, slash));
        FILE* f = fopen(path.c_str(), "wb");
        fwrite(content.data(), 1, content.size(), f);
        fclose(f);
        files.push_back(path);
    }
    // -p accepts a folder that already exists, which the second file under xml relies on. The !
    // consumes the result, since a cast to void alone does not quiet GCC's unused-result warning.
    static void mkdirOnce(const std::string& p) { (void)!system(("mkdir -p '" + p + "'").c_str()); }
    ~Tables() { (void)!system(("rm -rf '" + dir + "'").c_str()); }
    std::vector<std::string> files;
};

Tables& tables() {
    // Built on the first call and destroyed at exit, so the benchmarks share one folder and its
    // removal waits until they are done.
    static Tables t;
    return t;
}

// Each run reads every row again; the rows are found in the table and released, so the work is
// the reading of 3,000 full rows (file, parse, the ordered cursor, the records).
void BM_Goal_InitTemplete3000Rows(benchmark::State& st) {
    const std::string path = tables().dir + "xml/general.xml";
    QZ_GerManager* m = QZ_GerManager::getInstance();
    for (auto _ : st) {
        auto init = [m] {
            benchmark::DoNotOptimize(m->initTemplete());
            engine::AutoreleasePool::getInstance()->clear();  // the frame's end
        };
        // Only reads the document, so its ratio shows the reader alone, while the ratio of init
        // adds the cursor and the records.
        auto reader = [] {
            QZ_XmlDoc doc = QZ_XmlReader::load("xml/general.xml");
            benchmark::DoNotOptimize(doc.get());
        };
        auto libxml = [&path] {
            xmlDocPtr doc = xmlReadFile(path.c_str(), "utf-8", XML_PARSE_RECOVER | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
            benchmark::DoNotOptimize(doc);
            xmlFreeDoc(doc);
        };
        speed::Result a = speed::compare(reader, libxml, 41);
        speed::Result b = speed::compare(init, libxml, 41);
        speed::row("table load, 3,000-row general table", "QZ_XmlReader::load", "libxml2 xmlReadFile on the same file", a, 1.3);
        speed::row("table load, 3,000-row general table", "initTemplete (read, cursor, rows)",
                   "libxml2 xmlReadFile on the same file", b, 0);
        st.counters["reader_ratio"] = a.ratio;
        st.counters["init_ratio"] = b.ratio;
    }
    st.counters["templates"] = static_cast<double>(m->getGerTempleteMap().size());
}
BENCHMARK(BM_Goal_InitTemplete3000Rows)->Iterations(1)->Unit(benchmark::kMillisecond);

// 2,000 owned generals of the table's types, in a fixed shuffled order, six in the line-up.
struct Owned {
    uint64_t uid;
    uint16_t type, rank, level;
};
std::vector<Owned> owned(int count) {
    // The seed is fixed and each general takes three draws, in order, as a brace list evaluates
    // left to right. So every run gets the same list, and owned(200) equals the first 200 of
    // owned(2000).
    std::mt19937 rng(7);
    std::vector<Owned> out;
    for (int i = 0; i < count; ++i)
        out.push_back({static_cast<uint64_t>(i + 1), static_cast<uint16_t>(1000 + rng() % kRows),
                       static_cast<uint16_t>(rng() % 30), static_cast<uint16_t>(1 + rng() % 120)});
    return out;
}

void fillManager(const std::vector<Owned>& gens) {
    QZ_GerManager* m = QZ_GerManager::getInstance();
    engine::Array* list = m->getGerDataArray();
    list->removeAllObjects();
    for (const Owned& o : gens) {
        GerData* g = new GerData();
        g->setGerID(o.uid);
        g->setGerTypeID(o.type);
        g->setGerQuallity(o.rank);
        g->setGerLevel(o.level);
        list->addObject(g);
        // The list holds its own reference, so dropping the one from new leaves the list as owner.
        g->release();
    }
    // Spreads the six places over the list: 2,000 / 6 = 333 gives indexes 0, 333, 666, 999, 1332
    // and 1665. plainOwned marks the same ones.
    for (int pos = 0; pos < 6; ++pos)
        QZ_TeamData::getInstance()->m_pTeamPos[pos].setGer(
            static_cast<GerData*>(list->objectAtIndex(pos * static_cast<unsigned>(gens.size() / 6))));
}

// The same exchange loop over plain records whose keys are computed the same way once per sort.
struct Plain {
    uint64_t uid;
    uint16_t type, rank, level;
    uint8_t star;
    bool inTeam;
};
// Sorts larger keys first by exchange: pass i leaves the largest remaining key at i, after
// 1,999,000 comparisons in all for 2,000 records. keys belongs to the caller, so its memory is
// reused between runs.
void plainSort(std::vector<Plain>& v, std::vector<uint64_t>& keys) {
    keys.resize(v.size());
    // Packs the sort order into one number, the most important part on top: the line-up flag at
    // bit 51, rank + 10 * star from bit 32, level from bit 16, then the type inverted so that the
    // lower type wins a tie. Rank 12 with star 3 gives 42, the same as rank 2 with star 4. The
    // middle sum must stay below 2^19 to keep clear of the flag.
    for (size_t i = 0; i < v.size(); ++i)
        keys[i] = (static_cast<uint64_t>(v[i].inTeam) << 51) | (static_cast<uint64_t>(v[i].rank + 10u * v[i].star) << 32) |
                  (static_cast<uint64_t>(v[i].level) << 16) | (0xFFFFu - v[i].type);
    for (size_t i = 0; i < v.size(); ++i)
        for (size_t j = i + 1; j < v.size(); ++j)
            if (keys[j] > keys[i]) {
                // The key moves with its record, so keys[i] stays the key of v[i] and needs no
                // recomputing.
                std::swap(keys[i], keys[j]);
                std::swap(v[i], v[j]);
            }
}
std::vector<Plain> plainOwned(const std::vector<Owned>& gens) {
    std::vector<Plain> out;
    size_t i = 0, step = gens.size() / 6;
    for (const Owned& o : gens) {
        // Type 1007 gets star 1 + 7 % 5 = 3. The test against 6 * step matters at the end: with
        // 2,000 generals step is 333, and i = 1998 is a multiple too but would be a seventh place.
        // At least six generals are needed, as step is a divisor.
        out.push_back({o.uid, o.type, o.rank, o.level, static_cast<uint8_t>(1 + (o.type - 1000) % 5), i % step == 0 && i < 6 * step});
        ++i;
    }
    return out;
}

// 2,000 10405 updates, one per owned general, as the registry hands them over.
std::vector<SocketResponse*> updates(const std::vector<Owned>& gens) {
    std::vector<SocketResponse*> out;
    for (const Owned& o : gens) {
        SocketResponse* r = new SocketResponse(nullptr);
        SerBuffer* b = r->getBuffer();
        b->WriteUINT16(5 + 8 + 2 + 2 + 4 + 8 + 8 + 8);
        b->WriteUINT8(0);
        b->WriteUINT16(10405);
        b->WriteUINT64(o.uid);
        // Raises each rank by one, with 29 going back to 0, so every message changes the sort key.
        b->WriteUINT16(static_cast<uint16_t>((o.rank + 1) % 30));
        b->WriteUINT16(static_cast<uint16_t>(o.level + 1));
        b->WriteUINT32(900);
        b->WriteUINT64(5000);
        b->WriteUINT64(o.uid * 3);
        b->WriteUINT64(o.uid * 100);
        out.push_back(r);
    }
    return out;
}

double frameSeconds() { return 1.0 / 60.0; }

// The display sort of 2,000 generals against the same exchange loop on plain keys, and against a frame.
void BM_Goal_Sort2000(benchmark::State& st) {
    tables();
    QZ_GerManager::getInstance()->initTemplete();
    std::vector<Owned> gens = owned(kGenerals);
    std::vector<Plain> start = plainOwned(gens), v;
    std::vector<uint64_t> keys;
    for (auto _ : st) {
        auto store = [&] {
            // Refilled outside the stopwatch, because the sort leaves the manager's list in order
            // and the next run needs the shuffled one.
            fillManager(gens);
            return speed::seconds([] { QZ_GerManager::getInstance()->sortGerDataArray(); });
        };
        auto plain = [&] {
            v = start;
            return speed::seconds([&] {
                plainSort(v, keys);
                benchmark::DoNotOptimize(v.data());
            });
        };
        speed::Result r = speed::compareTimed(store, plain, 15);
        speed::row("display sort, 2,000 generals", "sortGerDataArray", "the same exchange loop on plain keys", r, 0);
        speed::row("display sort, 2,000 generals", "sortGerDataArray", "one frame (1/60 s)", r.measured, frameSeconds(),
                   r.measured / frameSeconds(), 1.0);
        st.counters["ratio"] = r.ratio;
        st.counters["sort_ms"] = r.measured * 1e3;
    }
}
BENCHMARK(BM_Goal_Sort2000)->Iterations(1)->Unit(benchmark::kMillisecond);

// A burst of n 10405 updates (one per owned general, as the registry hands them over), without
// the sort they fold into.
double burst(const std::vector<Owned>& gens, const std::vector<SocketResponse*>& msgs) {
    fillManager(gens);
    QZ_GerManager* m = QZ_GerManager::getInstance();
    double t = speed::seconds([&] {
        for (SocketResponse* r : msgs) m->onServerMsgRecv(nullptr, r);
    });
    // Per update, so that bursts of 2,000 and 200 messages can be compared directly; msgs must not
    // be empty.
    return t / static_cast<double>(msgs.size());
}

// An update's cost at 2,000 generals against its cost at 200: the look-up by uid is constant time.
void BM_Goal_UpdateBurstScales(benchmark::State& st) {
    tables();
    QZ_GerManager::getInstance()->initTemplete();
    std::vector<Owned> big = owned(kGenerals), small = owned(kGenerals / 10);
    std::vector<SocketResponse*> bigMsgs = updates(big), smallMsgs = updates(small);
    for (auto _ : st) {
        // The first list is ten times longer, so a look-up that walked it would push the ratio
        // well above 1.
        speed::Result r = speed::compareTimed([&] { return burst(big, bigMsgs); }, [&] { return burst(small, smallMsgs); }, 15);
        speed::row("10405 burst, per update", "at 2,000 generals", "at 200 generals", r, 2.0);
        st.counters["ratio"] = r.ratio;
    }
    for (SocketResponse* r : bigMsgs) r->release();
    for (SocketResponse* r : smallMsgs) r->release();
}
BENCHMARK(BM_Goal_UpdateBurstScales)->Iterations(1)->Unit(benchmark::kMillisecond);

// 2,000 updates folded into one sort against the same bytes decoded by hand into plain records
// found by uid, then the same plain sort.
void BM_Goal_UpdatesFoldedIntoOneSort(benchmark::State& st) {
    tables();
    QZ_GerManager* m = QZ_GerManager::getInstance();
    m->initTemplete();
    std::vector<Owned> gens = owned(kGenerals);
    std::vector<SocketResponse*> msgs = updates(gens);
    std::vector<Plain> start = plainOwned(gens), v;
    std::vector<uint64_t> keys;
    for (auto _ : st) {
        auto store = [&] {
            fillManager(gens);
            return speed::seconds([&] {
                for (SocketResponse* r : msgs) m->onServerMsgRecv(nullptr, r);
                m->delaySortGerDataArray(0.2f);  // the one tick the burst folds into
            });
        };
        auto byHand = [&] {
            v = start;
            std::unordered_map<uint64_t, size_t> index;
            // Maps a uid to its place in v before sorting. It stays valid through the decoding
            // because plainSort moves records only after the last message.
            for (size_t i = 0; i < v.size(); ++i) index.emplace(v[i].uid, i);
            return speed::seconds([&] {
                for (SocketResponse* r : msgs) {
                    const uint8_t* p = r->getBuffer()->Data() + 5;
                    const uint8_t* e = r->getBuffer()->Data() + r->getBuffer()->Size();
                    // Reads n bytes, highest first: 0x03 then 0xE8 gives 1000. At the end of the
                    // message it stops early and returns what it has, 0 if nothing was left.
                    auto get = [&p, e](int n) {
                        uint64_t x = 0;
                        for (int i = 0; i < n && p < e; ++i) x = (x << 8) | *p++;
                        return x;
                    };
                    uint64_t uid = get(8);
                    auto it = index.find(uid);
                    if (it == index.end()) continue;
                    Plain& g = v[it->second];
                    // Fields come in the order updates wrote them. The four reads after the level
                    // only step over the last 28 bytes.
                    g.rank = static_cast<uint16_t>(get(2));
                    g.level = static_cast<uint16_t>(get(2));
                    get(4);
                    get(8);
                    get(8);
                    get(8);
                }
                plainSort(v, keys);
                benchmark::DoNotOptimize(v.data());
            });
        };
        speed::Result r = speed::compareTimed(store, byHand, 11);
        speed::row("10405 burst + one sort, 2,000 generals", "handlers and the folded sort",
                   "hand decode, uid map, the same plain sort", r, 0);
        st.counters["ratio"] = r.ratio;
    }
    // Each run reuses these messages, so they are released only after the loop.
    for (SocketResponse* r : msgs) r->release();
}
BENCHMARK(BM_Goal_UpdatesFoldedIntoOneSort)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
