// The equipment bag's fragment tab: its refresh with 800 fragments in a 2,000-item bag (the
// selection sort over keys computed once per refresh, the compose counts, the counters, the
// table's reload) against the same selection sort over plain precomputed keys; and the refresh
// against one frame (1/60 s). Both sides start from the same shuffled order each round.
#include <benchmark/benchmark.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "Common/QZ_Aescypt.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/QZ_LayerListEquip.h"
#include "Game/UI/QZ_GameLoaders.h"
#include "SpeedGoal.h"
#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace {

constexpr int kProducts = 100;   // equipment templates 1..100
constexpr int kFragments = 400;  // fragment templates 1001..1400, each composing one product
constexpr unsigned kStacks = 800;
constexpr unsigned kBag = 2000;

std::string g_root;

void setUp() {
    if (!g_root.empty()) return;
    engine::setConsoleLogging(false);
    char dir[] = "/tmp/qz_bench_bags_XXXXXX";
    if (!mkdtemp(dir)) std::abort();
    g_root = std::string(dir) + "/";
    mkdir((g_root + "xml").c_str(), 0700);
    mkdir((g_root + "xml/item").c_str(), 0700);
    std::string xml = "<r>";
    for (int id = 1; id <= kProducts; ++id)
        xml += "<Item Id=\"" + std::to_string(id) + "\" Type=\"" + std::to_string(1 + id % 3) + "\" Star=\"" +
               std::to_string(1 + id % 5) + "\" RankMax=\"10\"/>";
    for (int i = 0; i < kFragments; ++i)
        xml += "<Item Id=\"" + std::to_string(1001 + i) + "\" Type=\"21\" Star=\"3\" ComposeItemID=\"" +
               std::to_string(1 + i % kProducts) + "\" ComposeNeedNum=\"10\"/>";
    xml += "</r>";
    // As the enciphered twin, which the reader takes before any plain table (the shipped folder
    // has one of its own).
    QZ_Aescypt::encipher(reinterpret_cast<uint8_t*>(&xml[0]), xml.size());
    FILE* f = std::fopen((g_root + "xml/item/item.xb").c_str(), "wb");
    std::fwrite(xml.data(), 1, xml.size(), f);
    std::fclose(f);
    engine::Director* director = engine::Director::getInstance();
    director->getOpenGLView()->setFrameSize(640, 960);
    director->getOpenGLView()->setDesignResolutionSize(320, 480, engine::ResolutionPolicy::ShowAll);
    director->setContentScaleFactor(2.0f);
    engine::FileUtils::getInstance()->setWritablePath(g_root);  // searched first: the item table
    engine::FileUtils::getInstance()->setResourceRoot(std::string(QZ_SOURCE_DIR) + "/resources/");
    QZ_GameLoaders::registerAll();
    std::atexit([] {
        std::remove((g_root + "xml/item/item.xb").c_str());
        rmdir((g_root + "xml/item").c_str());
        rmdir((g_root + "xml").c_str());
        rmdir(g_root.c_str());
    });
}

// 800 fragment stacks (1 to 20 pieces, so about half can be composed) among 2,000 items.
void fillBag() {
    ItemManager* items = ItemManager::getInstance();
    std::mt19937 rng(11);
    for (unsigned i = 0; i < kBag; ++i) {
        auto* item = new ItemData();
        item->setItemUID(i + 1);
        bool piece = i < kStacks;
        item->setItemID(static_cast<uint16_t>(piece ? 1001 + rng() % kFragments : 1 + rng() % kProducts));
        item->setItemNumber(static_cast<uint16_t>(piece ? 1 + rng() % 20 : 1));
        item->setItemLevel(1);
        items->itemDataArray->adopt(item);
    }
    items->updateSubArray();
    if (items->equipPieceArray->count() != kStacks) std::abort();  // the table was not the bench's
}

// The same order on both sides: the fragment list shuffled by the round's seed.
void shuffle(ItemArray* pieces, unsigned seed) {
    std::mt19937 rng(seed);
    for (unsigned i = pieces->count(); i > 1; --i) pieces->exchangeObjectAtIndex(i - 1, rng() % i);
}

struct Key {
    bool composable;
    uint16_t product;
    uint32_t pieces;
    uint8_t productStar;
};

bool beats(const Key& a, const Key& b) {
    if (a.composable != b.composable) return a.composable;
    if (a.composable) return a.product < b.product;
    if (a.pieces != b.pieces) return a.pieces > b.pieces;
    if (a.productStar != b.productStar) return a.productStar > b.productStar;
    return a.product < b.product;
}

void selectionSort(std::vector<Key>& keys) {
    for (size_t i = 0; i < keys.size(); ++i) {
        size_t best = i;
        for (size_t j = i + 1; j < keys.size(); ++j)
            if (beats(keys[j], keys[best])) best = j;
        if (best != i) std::swap(keys[i], keys[best]);
    }
}

void BM_Goal_FragmentRefresh(benchmark::State& st) {
    setUp();
    fillBag();
    ItemManager* items = ItemManager::getInstance();
    QZ_LayerListEquip* bag = QZ_LayerListEquip::create(QZ_LayerListEquip::kTabPiece);
    bag->retain();
    engine::AutoreleasePool::getInstance()->clear();
    unsigned seed = 1;
    for (auto _ : st) {
        auto refresh = [&] {
            shuffle(items->equipPieceArray, ++seed);
            double s = speed::seconds([&] { bag->onResetWnd(); });
            engine::AutoreleasePool::getInstance()->clear();
            return s;
        };
        auto plain = [&] {
            shuffle(items->equipPieceArray, seed);
            std::vector<Key> keys;
            keys.reserve(items->equipPieceArray->count());
            for (ItemData* piece : *items->equipPieceArray) {
                const ItemTemplete* t = items->findItemTemplete(piece->getItemID());
                const ItemTemplete* product = items->findItemTemplete(t->getComposeItemID());
                keys.push_back({piece->getItemNumber() >= t->getComposeNum(), t->getComposeItemID(), piece->getItemNumber(),
                                product ? product->getItemStar() : uint8_t{0}});
            }
            double s = speed::seconds([&] { selectionSort(keys); });
            benchmark::DoNotOptimize(keys.data());
            return s;
        };
        speed::Result res = speed::compareTimed(refresh, plain, 41);
        speed::row("equipment bag, fragment tab refresh (800 of 2,000 items)", "QZ_LayerListEquip::onResetWnd",
                   "the same selection sort over plain precomputed keys", res, 0);
        speed::row("equipment bag, fragment tab refresh within a frame", "QZ_LayerListEquip::onResetWnd", "1/60 s",
                   res.measured, 1.0 / 60, res.measured * 60, 1.0);
        st.counters["ratio"] = res.ratio;
        st.counters["frames"] = res.measured * 60;
    }
    bag->release();
    engine::AutoreleasePool::getInstance()->clear();
    ItemManager::destroyInstance();
}
BENCHMARK(BM_Goal_FragmentRefresh)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
