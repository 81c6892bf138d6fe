// Side by side, interleaved: a full bag (14028, 800 items) through the item store's handler against
// a hand decoder that does the same work (checked reads into a new record per item, the sort by
// the same key, the split into per-kind lists); the bag sort with its split at 800 and 2,000 items
// against std::sort and a switch on plain keys; the bag handler and the eat reply at ten times the
// items, which cost ten times as much.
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
#include "SpeedGoal.h"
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

// The hand decoder's record and its template row: what the store's sort and split read.
struct HandItem {
    uint64_t uid;
    uint16_t id, number, exp;
    uint8_t level, rank, type;
    uint32_t time;
};
struct HandTemplate {
    uint8_t type = 0, star = 0;
    uint16_t rankMax = 0;
};

// The same bag as plain code: each record read with a bounds check into a new record, the bag
// sorted by the store's packed key (held, star x 10 + rank, level, id; larger first), then split
// into the per-kind lists by the store's type switch.
struct HandBag {
    std::vector<HandTemplate> templates = std::vector<HandTemplate>(65536);
    std::vector<HandItem*> bag;
    std::vector<std::pair<uint64_t, HandItem*>> keys;
    std::vector<HandItem*> lists[12];
    HandBag() {
        for (int id = 1; id <= 40; ++id) templates[id] = {kTypes[id % 16], static_cast<uint8_t>(1 + id % 5), 10};
    }
    ~HandBag() { clear(); }
    void clear() {
        for (HandItem* i : bag) delete i;
        bag.clear();
    }
    void decode(const uint8_t* bytes, size_t size) {
        clear();
        const uint8_t* p = bytes + 7;
        const uint8_t* end = bytes + size;
        uint32_t n = p + 2 <= end ? (static_cast<uint32_t>(p[0]) << 8 | p[1]) : 0;
        p += 2;
        n = std::min<uint32_t>(n, static_cast<uint32_t>((end - p) / 20));
        for (uint32_t i = 0; i < n; ++i, p += 20) {
            auto* v = new HandItem();
            v->uid = 0;
            for (int k = 0; k < 8; ++k) v->uid = v->uid << 8 | p[k];
            v->id = static_cast<uint16_t>(p[8] << 8 | p[9]);
            v->level = p[10];
            v->rank = p[11];
            v->number = static_cast<uint16_t>(p[12] << 8 | p[13]);
            v->time = static_cast<uint32_t>(p[14]) << 24 | p[15] << 16 | p[16] << 8 | p[17];
            v->exp = static_cast<uint16_t>(p[18] << 8 | p[19]);
            v->type = templates[v->id].type;
            bag.push_back(v);
        }
        keys.clear();
        for (HandItem* v : bag) {
            uint64_t key = templates[v->id].star * 10u + v->rank;
            keys.emplace_back(key << 32 | uint64_t{v->level} << 16 | v->id, v);
        }
        std::sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        for (size_t i = 0; i < bag.size(); ++i) bag[i] = keys[i].second;
        for (auto& l : lists) l.clear();
        for (HandItem* v : bag) {
            switch (v->type) {
                case 1: case 2: case 3: lists[0].push_back(v); lists[v->type].push_back(v); break;
                case 18: lists[4].push_back(v); break;
                case 19: case 24: case 33: case 37: lists[5].push_back(v); break;
                case 20: lists[6].push_back(v); break;
                case 21: case 22: case 23: lists[7].push_back(v); break;
                case 34: lists[8].push_back(v); break;
                case 35: lists[9].push_back(v); break;
                case 38: lists[10].push_back(v); break;
                default: if (v->type >= 4 && v->type <= 32) lists[11].push_back(v); break;
            }
        }
    }
};

void BM_Goal_BagPiece800(benchmark::State& st) {
    setUpTables();
    SocketResponse* r = bagMessage(ItemMsg::kBagPiece, 800, 1, true);
    HandBag hand;
    for (auto _ : st) {
        auto store = [&] { deliver(r); };  // piece 1: empties the bag, reads, sorts and splits
        auto byHand = [&] {
            hand.decode(r->getBuffer()->Data(), r->getBuffer()->Size());
            benchmark::DoNotOptimize(hand.bag.data());
        };
        speed::Result res = speed::compare(store, byHand, 201, 4);
        speed::row("bag piece (14028), 800 items", "ItemManager handler",
                   "hand decode: new record per item, same sort and split", res, 0);
        st.counters["ratio"] = res.ratio;
    }
    r->release();
    ItemManager::destroyInstance();
}
BENCHMARK(BM_Goal_BagPiece800)->Iterations(1)->Unit(benchmark::kMillisecond);

// The handler's cost per item at 3,000 items against 300.
void BM_Goal_BagPieceScales(benchmark::State& st) {
    setUpTables();
    SocketResponse* big = bagMessage(ItemMsg::kBagPiece, 3000, 1, true);
    SocketResponse* small = bagMessage(ItemMsg::kBagPiece, 300, 1, true);
    for (auto _ : st) {
        auto perItem = [](SocketResponse* m, double n) {
            return [m, n] { return speed::seconds([m] { deliver(m); }) / n; };
        };
        speed::Result res = speed::compareTimed(perItem(big, 3000), perItem(small, 300), 101);
        speed::row("bag piece (14028), per item", "at 3,000 items", "at 300 items", res, 2.0);
        st.counters["ratio"] = res.ratio;
    }
    big->release();
    small->release();
    ItemManager::destroyInstance();
}
BENCHMARK(BM_Goal_BagPieceScales)->Iterations(1)->Unit(benchmark::kMillisecond);

// The store's sort and split of n items (scrambled first) against std::sort and a switch on keys.
void sortSplit(benchmark::State& st, uint32_t n) {
    setUpTables();
    SocketResponse* r = bagMessage(ItemMsg::kNew, n, 1, false);
    ItemManager::getInstance()->itemDataArray->removeAllObjects();
    deliver(r);
    r->release();
    ItemManager* m = ItemManager::getInstance();
    std::mt19937_64 rng(3);
    ItemArray::SortScratch scratch;
    struct Key {
        uint64_t key;
        uint8_t type;
        uint32_t index;
    };
    std::vector<Key> keys(n);
    for (uint32_t i = 0; i < keys.size(); ++i) keys[i] = {static_cast<uint64_t>(rng()) << 20 | i, kTypes[(1 + rng() % 40) % 16], i};
    std::vector<uint32_t> lists[8];
    for (auto _ : st) {
        auto store = [&] {
            m->itemDataArray->sortDescending([&rng](const ItemData*) { return rng(); }, scratch);
            return speed::seconds([m] { m->sortItemDataArray(); });
        };
        auto plain = [&] {
            std::shuffle(keys.begin(), keys.end(), rng);
            return speed::seconds([&] {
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
            });
        };
        speed::Result res = speed::compareTimed(store, plain, 101);
        speed::row("bag sort and split, " + std::to_string(n) + " items", "sortItemDataArray",
                   "std::sort and a switch on plain keys", res, 0);
        st.counters["ratio"] = res.ratio;
    }
    ItemManager::destroyInstance();
    engine::AutoreleasePool::getInstance()->clear();
}
void BM_Goal_SortSplit800(benchmark::State& st) { sortSplit(st, 800); }
void BM_Goal_SortSplit2000(benchmark::State& st) { sortSplit(st, 2000); }
BENCHMARK(BM_Goal_SortSplit800)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Goal_SortSplit2000)->Iterations(1)->Unit(benchmark::kMillisecond);

// A bag of kept + fed items; the eat reply removes the fed ones in one pass and splits once.
// Returns the reply's seconds per fed item.
double eatReply(uint32_t fed, uint32_t kept) {
    ItemManager* m = ItemManager::getInstance();
    m->itemDataArray->removeAllObjects();
    SocketResponse* keptMsg = bagMessage(ItemMsg::kNew, kept, 1000000, false);
    SocketResponse* fedMsg = bagMessage(ItemMsg::kNew, fed, 1, false);
    deliver(keptMsg);
    deliver(fedMsg);
    keptMsg->release();
    fedMsg->release();
    m->eatItemArray.clear();
    for (uint64_t uid = 1; uid <= fed; ++uid) m->eatItemArray.push_back(uid);
    auto* reply = new SocketResponse(nullptr);
    SerBuffer* b = reply->getBuffer();
    b->WriteUINT16(0);
    b->WriteUINT8(0);
    b->WriteUINT16(ItemMsg::kEatReply);
    b->WriteUINT8(1);
    b->WriteUINT64(1000000);
    b->WriteUINT8(3);
    b->WriteUINT16(50);
    engine::AutoreleasePool::getInstance()->clear();
    double t = speed::seconds([reply] { deliver(reply); });
    reply->release();
    return t / fed;
}

void BM_Goal_EatReplyScales(benchmark::State& st) {
    setUpTables();
    for (auto _ : st) {
        speed::Result res = speed::compareTimed([] { return eatReply(2000, 800); }, [] { return eatReply(200, 80); }, 41);
        speed::row("eat reply, per fed item", "2,000 fed of 2,800", "200 fed of 280", res, 2.0);
        st.counters["ratio"] = res.ratio;
    }
    ItemManager::destroyInstance();
}
BENCHMARK(BM_Goal_EatReplyScales)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
