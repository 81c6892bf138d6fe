// The cross-server contest's live feed: 2,000 new-match pushes (12901) handed to the open sign-up
// screen (each read into a record, put under its round header and the table reloaded keeping the
// view) against reading the same 2,000 records into a plain vector; and one push against a frame.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Common/ReplyReader.h"
#include "Common/SerBuffer.h"
#include "Common/SocketConnection.h"
#include "Common/SocketResponse.h"
#include "Game/Arena/QZ_LayerOnesJonin.h"
#include "Game/Arena/QZ_OnesData.h"
#include "Game/UI/QZ_GameLoaders.h"
#include "SpeedGoal.h"
#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace {

// Both the number of pushes per round and the divisor that turns a round's time into the time of
// one push.
constexpr int kPushes = 2000;

void setUp() {
    static bool done = false;
    if (done) return;
    done = true;
    engine::setConsoleLogging(false);
    engine::Director* director = engine::Director::getInstance();
    director->getOpenGLView()->setFrameSize(640, 960);
    director->getOpenGLView()->setDesignResolutionSize(320, 480, engine::ResolutionPolicy::ShowAll);
    director->setContentScaleFactor(2.0f);
    engine::FileUtils::getInstance()->setResourceRoot(std::string(QZ_SOURCE_DIR) + "/resources/");
    // The empty hook takes whatever requests the screen sends, so the bench runs without a server.
    SocketConnection::get().setSendHook([](SocketRequest*) {});
    QZ_GameLoaders::registerAll();
}

// The body of match i: two names, two fights, round 5 then 4 every 500 matches.
std::vector<uint8_t> body(int i) {
    SerBuffer b;
    // Match i takes numbers 2i and 2i + 1 for its players, so no two matches share a name, fight
    // or id: match 3 has player6 and player7, fights 9006 and 9007.
    b.Write("player" + std::to_string(2 * i));
    b.Write("player" + std::to_string(2 * i + 1));
    // This count announces the two fight ids after it; the plain reader loops by it.
    b.WriteUINT16(2);
    b.WriteUINT64(static_cast<uint64_t>(9000 + 2 * i));
    b.WriteUINT64(static_cast<uint64_t>(9001 + 2 * i));
    b.WriteUINT32(static_cast<uint32_t>(1000 + 2 * i));
    b.WriteUINT32(static_cast<uint32_t>(1001 + 2 * i));
    b.WriteUINT64(50000);
    b.WriteUINT64(60000);
    // Division and remainder bind before the subtraction: matches 0 to 499 give 5, 500 to 999 give
    // 4, 1000 to 1499 give 5 again and the rest 4.
    b.WriteUINT8(static_cast<uint8_t>(5 - i / 500 % 2));
    // These four bytes and the two 16-bit values after them make the 8 bytes the plain reader
    // skips. The next 16-bit value, 2, is the count of the single bytes that end the record.
    for (int k = 0; k < 4; ++k) b.WriteUINT8(1);
    b.WriteUINT16(1);
    b.WriteUINT16(2);
    b.WriteUINT16(2);
    b.WriteUINT8(1);
    b.WriteUINT8(0);
    std::vector<uint8_t> out;
    // Reading until the buffer runs dry turns the record into plain bytes, which each round can
    // copy into new messages or buffers.
    uint8_t v = 0;
    while (b.ReadUINT8(&v)) out.push_back(v);
    return out;
}

// Wraps a record in the 5-byte header: 16-bit length, a zero byte, 16-bit message number. The
// length counts the header too, hence 5 + size. The caller releases the response.
SocketResponse* push(const std::vector<uint8_t>& fields) {
    auto* r = new SocketResponse(nullptr);
    SerBuffer* b = r->getBuffer();
    b->WriteUINT16(static_cast<uint16_t>(5 + fields.size()));
    b->WriteUINT8(0);
    b->WriteUINT16(12901);
    for (uint8_t v : fields) b->WriteUINT8(v);
    return r;
}

// What the plain side keeps of a record; the bytes it skips have no field here.
struct Plain {
    std::string one, two;
    std::vector<uint64_t> fights;
    uint32_t idOne, idTwo;
    uint64_t powerOne, powerTwo;
    uint8_t round;
};

void BM_Goal_OnesLiveFeed(benchmark::State& st) {
    setUp();
    std::vector<std::vector<uint8_t>> bodies;
    // Built once before any timing, so both sides read identical bytes in every round.
    for (int i = 0; i < kPushes; ++i) bodies.push_back(body(i));
    QZ_OnesData::getInstance()->setStatus(4);
    engine::Scene* scene = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene);
    for (auto _ : st) {
        auto screen = [&] {
            QZ_LayerOnesJonin* j = QZ_LayerOnesJonin::create();
            scene->addChild(j);
            // All responses are built before the clock starts, and released after it stops, so the
            // time covers the handler calls alone. The pool is drained only after the last push,
            // so whatever the pushes autorelease stays alive until then.
            std::vector<SocketResponse*> responses;
            for (const auto& b : bodies) responses.push_back(push(b));
            double s = speed::seconds([&] {
                for (SocketResponse* r : responses) j->onServerMsgRecv(nullptr, r);
            });
            benchmark::DoNotOptimize(j->getRows()->count());
            for (SocketResponse* r : responses) r->release();
            j->removeFromParentAndCleanup(true);
            engine::AutoreleasePool::getInstance()->clear();
            return s;
        };
        auto plain = [&] {
            // Reading uses a buffer up, so each round fills new ones, outside the timed part.
            std::vector<SerBuffer> buffers(bodies.size());
            for (size_t i = 0; i < bodies.size(); ++i)
                for (uint8_t v : bodies[i]) buffers[i].WriteUINT8(v);
            std::vector<Plain> rows;
            double s = speed::seconds([&] {
                // Growing the vector is part of the timed work, but with one allocation for all
                // rows.
                rows.reserve(bodies.size());
                for (SerBuffer& b : buffers) {
                    ReplyReader r(b);
                    Plain p;
                    // The reads must follow the order in which body() writes, since the record
                    // carries no field names.
                    r.str(p.one);
                    r.str(p.two);
                    uint16_t n = r.get<uint16_t>();
                    for (uint16_t k = 0; k < n; ++k) p.fights.push_back(r.get<uint64_t>());
                    p.idOne = r.get<uint32_t>();
                    p.idTwo = r.get<uint32_t>();
                    p.powerOne = r.get<uint64_t>();
                    p.powerTwo = r.get<uint64_t>();
                    p.round = r.get<uint8_t>();
                    r.skip(8);
                    // The tail is a count followed by that many single bytes, so skipping m bytes
                    // ends exactly at the record's end.
                    uint16_t m = r.get<uint16_t>();
                    r.skip(m);
                    rows.push_back(std::move(p));
                }
            });
            benchmark::DoNotOptimize(rows.size());
            return s;
        };
        speed::Result res = speed::compareTimed(screen, plain, 15);
        speed::row("ones live feed (2000 pushes)", "QZ_LayerOnesJonin 12901 x 2000",
                   "the 2000 records read into a vector", res, 0);
        // The measured time covers all 2,000 pushes. A round of 1 s would be 0.5 ms per push, or
        // 0.03 of a frame after the multiplication by 60.
        double perPush = res.measured / kPushes;
        speed::row("ones push within a frame", "one 12901 into the open sign-up screen", "1/60 s", perPush, 1.0 / 60,
                   perPush * 60, 0.25);
        st.counters["ratio"] = res.ratio;
        st.counters["push_frames"] = perPush * 60;
    }
    engine::Director::getInstance()->reset();
    QZ_OnesData::destroyInstance();
    engine::AutoreleasePool::getInstance()->clear();
}
BENCHMARK(BM_Goal_OnesLiveFeed)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
