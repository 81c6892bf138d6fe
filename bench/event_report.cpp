// Side by side: the world boss's last-fight report file with 10,000 ranking rows (the XML document
// saved, enciphered into its twin and read back through the table reader) against the same rows
// written and read as plain "name harm" lines.
#include <benchmark/benchmark.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Common/SocketConnection.h"
#include "Game/Dungeon/QZ_EventData.h"
#include "Game/Dungeon/QZ_EventHarm.h"
#include "Game/Login/QZ_ServerList.h"
#include "engine/AutoreleasePool.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace {

// Compares saving and reloading 10,000 ranking rows through the event's report with writing and
// rereading them as text lines. nameOf and harmOf give both benchmarks the same rows, and setUp
// gives them one temporary folder, removed at exit. The rows are prepared before the loops, so an
// iteration is one write followed by one read.
constexpr int kRows = 10000;
std::string g_dir;

void setUp() {
    if (!g_dir.empty()) return;
    engine::setConsoleLogging(false);
    SocketConnection::get().setSendHook([](SocketRequest*) {});
    char dir[] = "/tmp/qz_bench_event_XXXXXX";
    if (!mkdtemp(dir)) std::abort();
    g_dir = std::string(dir) + "/";
    engine::FileUtils::getInstance()->setWritablePath(g_dir);
    QZ_ServerList::setNowServerID(1);
    std::atexit([] {
        // remove just fails for a file that was not made, so this also serves a run of one
        // benchmark alone. The folder must be empty before rmdir.
        for (const char* f : {"1servereventrank1.xb", "1servereventrank1.xml", "plain.txt"})
            std::remove((g_dir + f).c_str());
        rmdir(g_dir.c_str());
    });
}

std::string nameOf(int i) { return "player" + std::to_string(i); }
// Falls by 1,000 a row, from 5,000,000,000 to 4,990,001,000 in the last, so the values need more
// than 32 bits.
uint64_t harmOf(int i) { return 5000000000ULL - static_cast<uint64_t>(i) * 1000; }

void BM_Report_SaveAndLoad(benchmark::State& state) {
    setUp();
    QZ_EventData* boss = QZ_EventData::create();
    boss->retain();
    boss->setEventID(1);
    QZ_EventLastReport* report = boss->getEventLastReport();
    report->setBossMaxHp(5000000000ULL);
    for (int i = 0; i < kRows; ++i) report->addHarm(nameOf(i), harmOf(i));
    for (auto _ : state) {
        boss->saveRank();
        boss->loadRank();
        benchmark::DoNotOptimize(report->getHuaInfoList()->count());
    }
    boss->release();
    engine::AutoreleasePool::getInstance()->clear();
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_Report_SaveAndLoad)->Unit(benchmark::kMillisecond);

struct Row {
    std::string name;
    uint64_t harm;
};

void BM_Report_PlainLines(benchmark::State& state) {
    setUp();
    std::vector<Row> rows;
    for (int i = 0; i < kRows; ++i) rows.push_back({nameOf(i), harmOf(i)});
    const std::string path = g_dir + "plain.txt";
    for (auto _ : state) {
        FILE* out = std::fopen(path.c_str(), "wb");
        for (const Row& r : rows) std::fprintf(out, "%s %" PRIu64 "\n", r.name.c_str(), r.harm);
        // Closing flushes the buffered lines; the read below opens the same path and could miss
        // some of them otherwise.
        std::fclose(out);
        std::vector<Row> back;
        FILE* in = std::fopen(path.c_str(), "rb");
        // Room for the 63 characters %63s may store and the ending zero. The scan stops at white
        // space, so names must hold none, and the loop ends once a read no longer yields both
        // fields.
        char name[64];
        uint64_t harm = 0;
        while (std::fscanf(in, "%63s %" SCNu64, name, &harm) == 2) back.push_back({name, harm});
        std::fclose(in);
        benchmark::DoNotOptimize(back.size());
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_Report_PlainLines)->Unit(benchmark::kMillisecond);

}  // namespace
