// Side by side: a full bag (14028, 800 items) through the item store's handler against decoding the
// bytes by hand; the bag sort with its split at 800 and 2,000 items against std::sort and a switch
// on a plain array of keys; an eat reply removing 2,000 fed items in one pass against removing them
// one by one, each removal splitting the bag.
#include <benchmark/benchmark.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "Common/SerBuffer.h"
#include "Common/SocketManager.h"
#include "Common/SocketResponse.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/ItemMessages.h"
#include "engine/AutoreleasePool.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace {

// Templates 1..40: types 1, 2, 3, treasures, other items, fragments, gems and runes in turn.
const uint8_t kTypes[] = {1, 2, 3, 4, 5, 19, 20, 21, 24, 33, 34, 35, 37, 38, 18, 25};

std::string g_root;

void setUpTables() {
    if (!g_root.empty()) return;
    engine::setConsoleLogging(false);
    char dir[] = "/tmp/qz_bench_items_XXXXXX";
    if (!mkdtemp(dir)) std::abort();
    g_root = std::string(dir) + "/";
    mkdir((g_root + "xml").c_str(), 0700);
    mkdir((g_root + "xml/item").c_str(), 0700);
    std::string xml = "<r>";
    for (int id = 1; id <= 40; ++id)
        xml += "<Item Id=\"" + std::to_string(id) + "\" Type=\"" + std::to_string(kTypes[id % 16]) + "\" Star=\"" +
               std::to_string(1 + id % 5) + "\" RankMax=\"10\" stone=\"2\"/>";
    xml += "</r>";
    FILE* f = std::fopen((g_root + "xml/item/item.xml").c_str(), "wb");
    std::fputs(xml.c_str(), f);
    std::fclose(f);
    engine::FileUtils::getInstance()->setResourceRoot(g_root);
    std::atexit([] {
        std::remove((g_root + "xml/item/item.xml").c_str());
        rmdir((g_root + "xml/item").c_str());
        rmdir((g_root + "xml").c_str());
        rmdir(g_root.c_str());
    });
}

// One bag record's fields, as the hand-written decoder keeps them.
struct Plain {
    uint64_t uid;
    uint16_t id;
    uint8_t level, rank;
    uint16_t number;
    uint32_t time;
    uint16_t exp;
};

// The bytes of a response carrying n bag records: header, then the body.
SocketResponse* bagMessage(uint16_t number, uint32_t n, uint64_t firstUid, bool piece) {
    auto* r = new SocketResponse(nullptr);
    SerBuffer* b = r->getBuffer();
    b->WriteUINT16(0);
    b->WriteUINT8(0);
    b->WriteUINT16(number);
    if (piece) {
        b->WriteUINT8(1);
        b->WriteUINT8(1);
    }
    b->WriteUINT16(static_cast<uint16_t>(n));
    std::mt19937 rng(7);
    for (uint32_t i = 0; i < n; ++i) {
        b->WriteUINT64(firstUid + i);
        b->WriteUINT16(static_cast<uint16_t>(1 + rng() % 40));
        b->WriteUINT8(static_cast<uint8_t>(rng() % 60));
        b->WriteUINT8(static_cast<uint8_t>(rng() % 30));
        b->WriteUINT16(static_cast<uint16_t>(1 + rng() % 99));
        b->WriteUINT32(0);
        b->WriteUINT16(static_cast<uint16_t>(rng()));
    }
    return r;
}

void deliver(SocketResponse* r) { ItemManager::getInstance()->onServerMsgRecv(nullptr, r); }

void BM_BagPiece_Handler(benchmark::State& state) {
    setUpTables();
    SocketResponse* r = bagMessage(ItemMsg::kBagPiece, static_cast<uint32_t>(state.range(0)), 1, true);
    for (auto _ : state) deliver(r);  // piece 1: empties the bag, reads, sorts and splits
    r->release();
    ItemManager::destroyInstance();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_BagPiece_ByHand(benchmark::State& state) {
    SocketResponse* r = bagMessage(ItemMsg::kBagPiece, static_cast<uint32_t>(state.range(0)), 1, true);
    const uint8_t* bytes = r->getBuffer()->Data();
    size_t size = r->getBuffer()->Size();
    std::vector<Plain> bag;
    for (auto _ : state) {
        bag.clear();
        const uint8_t* p = bytes + 7;
        uint32_t n = static_cast<uint32_t>(p[0]) << 8 | p[1];
        p += 2;
        for (uint32_t i = 0; i < n && p + 20 <= bytes + size; ++i, p += 20) {
            Plain v;
            v.uid = 0;
            for (int k = 0; k < 8; ++k) v.uid = v.uid << 8 | p[k];
            v.id = static_cast<uint16_t>(p[8] << 8 | p[9]);
            v.level = p[10];
            v.rank = p[11];
            v.number = static_cast<uint16_t>(p[12] << 8 | p[13]);
            v.time = static_cast<uint32_t>(p[14]) << 24 | p[15] << 16 | p[16] << 8 | p[17];
            v.exp = static_cast<uint16_t>(p[18] << 8 | p[19]);
            bag.push_back(v);
        }
        benchmark::DoNotOptimize(bag.data());
    }
    r->release();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// A bag of n items, then its order scrambled before each timed sort.
void BM_SortSplit_Store(benchmark::State& state) {
    setUpTables();
    SocketResponse* r = bagMessage(ItemMsg::kNew, static_cast<uint32_t>(state.range(0)), 1, false);
    deliver(r);
    r->release();
    ItemManager* m = ItemManager::getInstance();
    std::mt19937_64 rng(3);
    ItemArray::SortScratch scratch;
    for (auto _ : state) {
        state.PauseTiming();
        m->itemDataArray->sortDescending([&rng](const ItemData*) { return rng(); }, scratch);
        state.ResumeTiming();
        m->sortItemDataArray();
    }
    ItemManager::destroyInstance();
    engine::AutoreleasePool::getInstance()->clear();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_SortSplit_PlainKeys(benchmark::State& state) {
    struct Key {
        uint64_t key;
        uint8_t type;
        uint32_t index;
    };
    std::mt19937 rng(3);
    std::vector<Key> keys(static_cast<size_t>(state.range(0)));
    for (uint32_t i = 0; i < keys.size(); ++i)
        keys[i] = {static_cast<uint64_t>(rng()) << 20 | i, kTypes[(1 + rng() % 40) % 16], i};
    std::vector<uint32_t> lists[8];
    for (auto _ : state) {
        state.PauseTiming();
        std::shuffle(keys.begin(), keys.end(), rng);
        state.ResumeTiming();
        std::sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.key > b.key; });
        for (auto& l : lists) l.clear();
        for (const Key& k : keys) {
            switch (k.type) {
                case 1: case 2: case 3: lists[0].push_back(k.index); lists[k.type].push_back(k.index); break;
                case 4: case 5: case 25: lists[4].push_back(k.index); break;
                case 19: case 24: case 33: case 37: lists[5].push_back(k.index); break;
                case 20: case 21: lists[6].push_back(k.index); break;
                default: lists[7].push_back(k.index); break;
            }
        }
        benchmark::DoNotOptimize(lists[0].data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// A bag of 2,800 items, 2,000 of which an eat request feeds; the reply removes them.
constexpr uint32_t kFoods = 2000, kKept = 800;

void fillForEat(std::vector<uint64_t>& foods) {
    SocketResponse* kept = bagMessage(ItemMsg::kNew, kKept, 1000000, false);
    SocketResponse* fed = bagMessage(ItemMsg::kNew, kFoods, 1, false);
    deliver(kept);
    deliver(fed);
    kept->release();
    fed->release();
    foods.clear();
    for (uint64_t uid = 1; uid <= kFoods; ++uid) foods.push_back(uid);
}

void BM_EatReply_OnePass(benchmark::State& state) {
    setUpTables();
    ItemManager* m = ItemManager::getInstance();
    std::vector<uint64_t> foods;
    auto* reply = new SocketResponse(nullptr);
    SerBuffer* b = reply->getBuffer();
    b->WriteUINT16(0);
    b->WriteUINT8(0);
    b->WriteUINT16(ItemMsg::kEatReply);
    b->WriteUINT8(1);
    b->WriteUINT64(1000000);
    b->WriteUINT8(3);
    b->WriteUINT16(50);
    for (auto _ : state) {
        state.PauseTiming();
        m->itemDataArray->removeAllObjects();
        fillForEat(foods);
        m->eatItemArray = foods;
        engine::AutoreleasePool::getInstance()->clear();
        state.ResumeTiming();
        deliver(reply);
    }
    reply->release();
    ItemManager::destroyInstance();
}

void BM_EatReply_EachItemSplit(benchmark::State& state) {
    setUpTables();
    ItemManager* m = ItemManager::getInstance();
    std::vector<uint64_t> foods;
    for (auto _ : state) {
        state.PauseTiming();
        m->itemDataArray->removeAllObjects();
        fillForEat(foods);
        state.ResumeTiming();
        for (uint64_t uid : foods) m->removeItemByUID(uid);
        m->sortItemDataArray();
    }
    ItemManager::destroyInstance();
}

}  // namespace

BENCHMARK(BM_BagPiece_Handler)->Arg(800)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BagPiece_ByHand)->Arg(800)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SortSplit_Store)->Arg(800)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SortSplit_PlainKeys)->Arg(800)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EatReply_OnePass)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EatReply_EachItemSplit)->Unit(benchmark::kMicrosecond)->Iterations(3);
