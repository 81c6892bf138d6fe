// Side by side: the progress reply 10202 through the chapter manager (three sets of 200 chapters
// with 10 dungeons each, every table already read; the frontier pass over every chapter and
// dungeon, then 20 fully starred chapters looked up) against the same pass over plain vectors.
#include <benchmark/benchmark.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Common/SerBuffer.h"
#include "Common/SocketConnection.h"
#include "Common/SocketManager.h"
#include "Common/SocketResponse.h"
#include "Game/Campaign/QZ_ChapterManager.h"
#include "engine/AutoreleasePool.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace {

// Times how long one progress reply takes to apply to 600 chapters and 6,000 dungeons, once
// through the manager and once over plain structs. setUpTables writes the chapter and dungeon
// tables to a temporary folder and points the resource root there, so it has to run before the
// manager gets a message. progressMessage builds the same bytes for both benchmarks. Both report
// 6,000 items an iteration, which makes their item rates directly comparable.
constexpr int kChapters = 200;
constexpr int kDungeons = 10;
constexpr int kNice = 20;
// Set s covers 200 ids from its entry: 1 to 200, 1001 to 1200, 2001 to 2200. The ranges must not
// overlap, since the plain search stops at the first match.
const int kFirstChapter[] = {1, 1001, 2001};
const char* const kLists[] = {"chapterlist.xml", "chapterlist2.xml", "chapterlist3.xml"};

std::string g_root;
std::vector<std::string> g_files;

void write(const std::string& name, const std::string& text) {
    std::string path = g_root + "xml/chapter/" + name;
    FILE* f = std::fopen(path.c_str(), "wb");
    std::fputs(text.c_str(), f);
    std::fclose(f);
    g_files.push_back(path);
}

void setUpTables() {
    // A filled g_root doubles as the done flag: the library may call a benchmark function several
    // times while it settles the iteration count, and the tables are written once.
    if (!g_root.empty()) return;
    engine::setConsoleLogging(false);
    SocketConnection::get().setSendHook([](SocketRequest*) {});
    char dir[] = "/tmp/qz_bench_campaign_XXXXXX";
    if (!mkdtemp(dir)) std::abort();
    g_root = std::string(dir) + "/";
    mkdir((g_root + "xml").c_str(), 0700);
    mkdir((g_root + "xml/chapter").c_str(), 0700);
    for (int s = 0; s < 3; ++s) {
        std::string list = "<root>";
        for (int c = 0; c < kChapters; ++c) {
            int id = kFirstChapter[s] + c;
            list += "<chapter id=\"" + std::to_string(id) + "\" number=\"" + std::to_string(c + 1) +
                    "\" name=\"c\" description=\"\" icon=\"\" dialog=\"0\" type=\"0\" closetime=\"0\" activeneedlevel=\"0\" "
                    "activeneedpass=\"" + std::to_string(id - 1) + "\" coin=\"1\" goldbonus=\"1\" reputation=\"1\" pos=\"1\"/>";
            std::string dungeons = "<root>";
            // Ten ids per chapter: chapter 1001 holds dungeons 10010 to 10019, and the highest,
            // 22009, still fits 16 bits.
            for (int d = 0; d < kDungeons; ++d)
                dungeons += "<Dungeon ID=\"" + std::to_string(id * 10 + d) + "\" Number=\"" + std::to_string(d + 1) +
                            "\" Name=\"d\" activeneedpass=\"0\" costenergy=\"6\" maxtimes=\"10\"/>";
            write("chapter_" + std::to_string(id) + ".xml", dungeons + "</root>");
        }
        write(kLists[s], list + "</root>");
    }
    engine::FileUtils::getInstance()->setResourceRoot(g_root);
    // rmdir removes only empty folders, so the files go first and then the folders from the inside
    // out. atexit takes a plain function pointer, so the lambda captures nothing and reads the
    // globals.
    std::atexit([] {
        for (const std::string& f : g_files) std::remove(f.c_str());
        rmdir((g_root + "xml/chapter").c_str());
        rmdir((g_root + "xml").c_str());
        rmdir(g_root.c_str());
    });
}

SocketResponse* progressMessage() {
    auto* r = new SocketResponse(nullptr);
    SerBuffer* b = r->getBuffer();
    b->WriteUINT16(0);
    b->WriteUINT8(0);
    b->WriteUINT16(10202);
    for (int s = 0; s < 3; ++s) {
        // Each set stands at its 101st chapter and that chapter's first dungeon, dungeon id first:
        // 1010 and 101 for the first set.
        b->WriteUINT16(static_cast<uint16_t>((kFirstChapter[s] + kChapters / 2) * 10));
        b->WriteUINT16(static_cast<uint16_t>(kFirstChapter[s] + kChapters / 2));
    }
    b->WriteUINT16(kNice);
    // The ids go round the sets: 1, 1008, 2015, 22 and so on. The largest offset is 19 * 7 = 133,
    // so each id names an existing chapter.
    for (int i = 0; i < kNice; ++i) b->WriteUINT16(static_cast<uint16_t>(kFirstChapter[i % 3] + i * 7));
    return r;
}

void BM_Progress_Manager(benchmark::State& state) {
    setUpTables();
    QZ_ChapterManager* m = QZ_ChapterManager::getInstance();
    SocketResponse* r = progressMessage();
    m->onServerMsgRecv(nullptr, r);  // the first pass reads the 600 dungeon tables
    for (auto _ : state) m->onServerMsgRecv(nullptr, r);
    r->release();
    QZ_ChapterManager::destroyInstance();
    SocketManager::getInstance()->flush();
    engine::AutoreleasePool::getInstance()->clear();
    state.SetItemsProcessed(state.iterations() * 3 * kChapters * kDungeons);
}
BENCHMARK(BM_Progress_Manager)->Unit(benchmark::kMicrosecond);

struct PlainDungeon {
    uint16_t id;
    uint8_t best;
    uint16_t left, max;
};
struct PlainChapter {
    uint16_t id;
    uint8_t passed;
    bool nice;
    std::vector<PlainDungeon> dungeons;
};

// The same pass by hand: decode the pairs and the ids, set the pass marks, reset every dungeon,
// mark the starred chapters by a linear search of the sets.
void BM_Progress_PlainVectors(benchmark::State& state) {
    std::vector<std::vector<PlainChapter>> sets(3);
    for (int s = 0; s < 3; ++s)
        for (int c = 0; c < kChapters; ++c) {
            PlainChapter ch{static_cast<uint16_t>(kFirstChapter[s] + c), 0, false, {}};
            for (int d = 0; d < kDungeons; ++d) ch.dungeons.push_back({static_cast<uint16_t>(ch.id * 10 + d), 2, 3, 10});
            sets[s].push_back(ch);
        }
    SocketResponse* r = progressMessage();
    for (auto _ : state) {
        SerBuffer* b = r->getBuffer();
        // Skips the header of 2 + 1 + 2 bytes and rewinds the buffer, which the previous iteration
        // read through.
        b->SetReadPos(5);
        uint16_t now[3][2] = {};
        for (auto& pair : now) b->ReadUINT16(pair[0]), b->ReadUINT16(pair[1]);
        uint16_t count = 0;
        b->ReadUINT16(count);
        for (int s = 0; s < 3; ++s)
            for (PlainChapter& c : sets[s]) {
                // With the first set at 101, chapters 1 to 100 become 1, 101 becomes 2 and 102 to
                // 200 keep their mark.
                if (c.id < now[s][1]) c.passed = 1;
                else if (c.id == now[s][1]) c.passed = 2;
                for (PlainDungeon& d : c.dungeons) d.best = 0, d.left = d.max;
            }
        for (uint16_t i = 0; i < count; ++i) {
            uint16_t id = 0;
            b->ReadUINT16(id);
            bool found = false;
            // break leaves only the inner loop; found ends the outer one. Id 2015 costs 400 misses
            // in the first two sets and is the 15th tried in the third.
            for (int s = 0; s < 3 && !found; ++s)
                for (PlainChapter& c : sets[s])
                    if (c.id == id) {
                        c.nice = true;
                        found = true;
                        break;
                    }
        }
        benchmark::DoNotOptimize(sets);
    }
    r->release();
    state.SetItemsProcessed(state.iterations() * 3 * kChapters * kDungeons);
}
BENCHMARK(BM_Progress_PlainVectors)->Unit(benchmark::kMicrosecond);

}  // namespace
