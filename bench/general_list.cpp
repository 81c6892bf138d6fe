// The general list's refresh over 2,000 generals (the filtered array refilled, the star sort, the
// table reloaded with its rows made on the shipped layouts) against std::sort of the same packed
// keys in a plain array. The refresh has to stay well under a frame (16.7 ms).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "Common/SocketConnection.h"
#include "Common/TableView.h"
#include "Game/General/GerData.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/General/QZ_NodeGerList.h"
#include "Game/Team/QZ_TeamData.h"
#include "Game/UI/QZ_GameLoaders.h"
#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace {

constexpr int kGenerals = 2000;

// The build's absolute path: __FILE__ may be relative under a compiler cache.
std::string shippedResources() { return std::string(QZ_SOURCE_DIR) + "/resources/"; }

// 2,000 owned generals over the shipped types, six of them in the line-up, and the main list
// (layer type 0) made once on a running scene.
struct Setup {
    QZ_NodeGerList* list = nullptr;
    Setup() {
        engine::setConsoleLogging(false);
        engine::FileUtils::getInstance()->setResourceRoot(shippedResources());
        engine::FileUtils::getInstance()->setWritablePath("/tmp/");
        SocketConnection::get().setSendHook([](SocketRequest*) {});
        QZ_GameLoaders::registerAll();
        engine::Director* director = engine::Director::getInstance();
        director->getOpenGLView()->setFrameSize(640, 960);
        director->getOpenGLView()->setDesignResolutionSize(320, 480, engine::ResolutionPolicy::ShowAll);
        director->runWithScene(engine::Scene::create());
        director->mainLoop();
        std::vector<uint16_t> types;
        for (const auto& t : QZ_GerManager::getInstance()->getGerTempleteMap()) types.push_back(t.first);
        std::mt19937 random(7);
        engine::Array* owned = QZ_GerManager::getInstance()->getGerDataArray();
        for (int i = 0; i < kGenerals; ++i) {
            GerData* g = GerData::create();
            g->setGerID(static_cast<uint64_t>(100000 + i));
            g->setGerTypeID(types[random() % types.size()]);
            g->setGerQuallity(static_cast<uint16_t>(random() % 31));
            g->setGerLevel(static_cast<uint16_t>(1 + random() % 120));
            owned->addObject(g);
        }
        for (int p = 0; p < 6; ++p)
            QZ_TeamData::getInstance()->getTeamPos(p)->setGer(static_cast<GerData*>(owned->objectAtIndex(static_cast<unsigned>(p * 300))));
        list = QZ_NodeGerList::create(0, 0, 1);
        list->retain();
        director->getRunningScene()->addChild(list);
        engine::AutoreleasePool::getInstance()->clear();
    }
};

Setup& setup() {
    static Setup s;
    return s;
}

void BM_GerListRefresh2000(benchmark::State& state) {
    QZ_NodeGerList* list = setup().list;
    for (auto _ : state) {
        list->reloadArray();
        list->sortGer(QZ_NodeGerList::kSortStar);
        list->getTable()->reloadData();
        engine::AutoreleasePool::getInstance()->clear();
    }
    state.counters["generals"] = static_cast<double>(list->getRowCount());
}
BENCHMARK(BM_GerListRefresh2000)->Unit(benchmark::kMillisecond);

// The same keys (line-up, busy, star, rank, level, type) packed once, sorted larger first.
void BM_SortPlainKeys2000(benchmark::State& state) {
    setup();
    std::vector<uint64_t> keys;
    QZ_GerManager* gers = QZ_GerManager::getInstance();
    QZ_TeamData* team = QZ_TeamData::getInstance();
    for (engine::Ref* r : *gers->getGerDataArray()) {
        auto* g = static_cast<GerData*>(r);
        GerTemplete* t = gers->getGerTempleteByID(g->getGerTypeID());
        uint64_t star = t ? t->getGerStar() : 0;
        keys.push_back((team->checkInTeam(g) ? 1ull << 57 : 0) | star << 48 |
                       static_cast<uint64_t>(g->getGerQuallity()) << 32 | static_cast<uint64_t>(g->getGerLevel()) << 16 |
                       g->getGerTypeID());
    }
    std::vector<uint64_t> work;
    for (auto _ : state) {
        work = keys;
        std::sort(work.begin(), work.end(), std::greater<uint64_t>());
        benchmark::DoNotOptimize(work.data());
    }
}
BENCHMARK(BM_SortPlainKeys2000)->Unit(benchmark::kMillisecond);

}  // namespace
