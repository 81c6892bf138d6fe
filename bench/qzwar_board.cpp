// The kingdom war's message board: one new message (16363) into a channel that holds 5,000 (ids
// spread up to 10^7), read by the manager and the board's list rebuilt, against reading the same
// push and copying the channel's 5,000 records into a plain vector of rows; and the push against
// one frame (1/60 s).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Common/ReplyReader.h"
#include "Common/SerBuffer.h"
#include "Common/SocketConnection.h"
#include "Common/SocketResponse.h"
#include "Game/CityWar/QZWarMessages.h"
#include "Game/CityWar/QZ_LayerQZWarMessage.h"
#include "Game/CityWar/QZ_QZWarData.h"
#include "Game/UI/QZ_GameLoaders.h"
#include "SpeedGoal.h"
#include "engine/Array.h"
#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace {

// Includes the message pushed in the timed part, so the fill below sends one fewer.
constexpr uint32_t kMessages = 5000;
// Sets the spacing of the filled ids, 10,000,000 / 5,000 = 2,000, and is itself the id of the
// timed push.
constexpr uint32_t kHighId = 10000000;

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
    // Requests the board or the manager sends end in this empty hook, so no connection is needed.
    SocketConnection::get().setSendHook([](SocketRequest*) {});
    QZ_GameLoaders::registerAll();
}

// A 16363 of channel 1 with the messages of the given ids, texts of one to three lines.
SocketResponse* talkPush(const std::vector<uint32_t>& ids) {
    SerBuffer body;
    body.WriteUINT8(1);
    body.WriteUINT16(static_cast<uint16_t>(ids.size()));
    for (uint32_t id : ids) {
        // Every field derives from the id, so the same id always gives the same record. Id 1999
        // gives time 1700001999, player45, 29 times the letter x, and a last byte of 2.
        body.WriteUINT32(1700000000 + id % 86400);
        body.Write("player" + std::to_string(id % 977));
        body.Write(std::string(10 + id % 60, static_cast<char>('a' + id % 26)));
        body.WriteUINT32(id);
        body.WriteUINT8(static_cast<uint8_t>(1 + id % 3));
    }
    std::vector<uint8_t> fields;
    // The body is drained to bytes first because the header, written ahead of it, needs its size.
    uint8_t v = 0;
    while (body.ReadUINT8(&v)) fields.push_back(v);
    auto* r = new SocketResponse(nullptr);
    SerBuffer* b = r->getBuffer();
    // The length includes the 5 header bytes and must fit 16 bits. Texts run to 69 characters, so
    // 500 messages carry at most 34,500 bytes of text, which leaves room for the other fields.
    b->WriteUINT16(static_cast<uint16_t>(5 + fields.size()));
    b->WriteUINT8(0);
    b->WriteUINT16(QZWarMsg::kTalkPush);
    for (uint8_t f : fields) b->WriteUINT8(f);
    return r;
}

// The part of a message the plain side copies; the id and the last byte are read from the push but
// not kept.
struct PlainRow {
    uint32_t time;
    std::string name;
    std::string text;
};

void BM_Goal_QZWarBoardPush(benchmark::State& st) {
    setUp();
    QZ_QZWarData* war = QZ_QZWarData::getInstance();
    engine::Scene* scene = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene);
    QZ_LayerQZWarMessage* board = QZ_LayerQZWarMessage::create();
    scene->addChild(board);
    // 4,999 messages in pushes of 500 (a message's length is 16 bits), the 5,000th is the pushed one.
    std::vector<uint32_t> ids;
    // Ids run 1999, 3999 and so on to 9,997,999, all below the pushed id. The last turn adds no id
    // and only sends the remainder: nine pushes of 500, then one of 499.
    for (uint32_t i = 1; i <= kMessages; ++i) {
        if (i < kMessages) ids.push_back(i * (kHighId / kMessages) - 1);
        if (ids.size() == 500 || i == kMessages) {
            SocketResponse* fill = talkPush(ids);
            war->onServerMsgRecv(nullptr, fill);
            fill->release();
            ids.clear();
        }
    }
    for (auto _ : st) {
        auto screen = [&] {
            // Each round pushes the same id, so the channel is not fed a fresh id per round.
            // Building the message stays outside the clock.
            SocketResponse* r = talkPush({kHighId});
            double s = speed::seconds([&] {
                // The manager goes first, so the message is in its channel before the board
                // rebuilds its list.
                war->onServerMsgRecv(nullptr, r);
                board->onServerMsgRecv(nullptr, r);
                board->onResetWnd();
            });
            benchmark::DoNotOptimize(board->getItems()->count());
            r->release();
            // Draining after the clock stops keeps the freeing of autoreleased objects out of the
            // time and out of the next round.
            engine::AutoreleasePool::getInstance()->clear();
            return s;
        };
        auto plain = [&] {
            SocketResponse* r = talkPush({kHighId});
            // Channel 1 is the one talkPush writes into its first body byte. The lookup is not
            // timed.
            const p_alliance_channel* channel = war->getChatData(1);
            std::vector<PlainRow> rows;
            double s = speed::seconds([&] {
                SerBuffer* b = r->getBuffer();
                ReplyReader reader(*b);
                // Skips the 5 header bytes, the channel byte and the 16-bit count, 8 in all, to
                // land on the time of the single record.
                reader.skip(5 + 1 + 2);
                PlainRow fresh{};
                uint32_t id = 0;
                uint8_t kingdom = 0;
                // These reads follow talkPush's field order. The decoded record is not added to
                // the rows, which come from the channel alone.
                reader.u32(fresh.time);
                reader.str(fresh.name);
                reader.str(fresh.text);
                reader.u32(id);
                reader.u8(kingdom);
                rows.reserve(channel->msgs.size());
                // Both strings are copied, so every row owns its text, and that copying is most of
                // what this side is meant to cost.
                for (const auto& m : channel->msgs) rows.push_back(PlainRow{m.second.time, m.second.name, m.second.msg});
            });
            benchmark::DoNotOptimize(rows.size());
            r->release();
            return s;
        };
        speed::Result res = speed::compareTimed(screen, plain, 21);
        speed::row("kingdom war board push (5000 messages)", "16363 into QZ_LayerQZWarMessage, list rebuilt",
                   "the 5000 records copied into a vector", res, 0);
        // Multiplying seconds by 60 gives frames: 5 ms would be 0.3 of a frame.
        speed::row("kingdom war board push within a frame", "16363 into QZ_LayerQZWarMessage, list rebuilt", "1/60 s",
                   res.measured, 1.0 / 60, res.measured * 60, 1.0);
        st.counters["ratio"] = res.ratio;
        st.counters["frames"] = res.measured * 60;
        st.counters["rows"] = board->getItems()->count();
    }
    // The board leaves the scene and the pool is drained before the manager is destroyed; keep
    // this order, as the board works from the manager's data.
    board->removeFromParentAndCleanup(true);
    engine::AutoreleasePool::getInstance()->clear();
    QZ_QZWarData::destroyInstance();
}
BENCHMARK(BM_Goal_QZWarBoardPush)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
