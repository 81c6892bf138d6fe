#include "Road.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>

#include "Common/QZ_LiveManagerCount.h"
#include "Common/SocketConnection.h"
#include "RoadPlayer.h"
#include "RoadScript.h"
#include "RoadTrace.h"
#include "engine/Director.h"
#include "engine/MainThreadQueue.h"
#include "engine/Scheduler.h"

namespace {

// The scheduler's handle on the road's per-frame work.
class Ticker : public engine::Ref {};

struct State {
    RoadScript script;
    bool scripted = false;
    std::unique_ptr<RoadTrace> trace;
    std::unique_ptr<RoadPlayer> player;
    Ticker* ticker = nullptr;
    bool scheduled = false;
};
State* g_road = nullptr;

// While requests wait to be written (the send thread connects, then pauses before writing), a frame
// waits a millisecond: on the manual clock frames run far faster than the connection, and the
// game's own timers (the heartbeat's count of unanswered requests) would run out before the first
// request is on the wire.
void keepPaceWithTheConnection() {
    if (SocketConnection::get().sendQueueSize() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void tearDown() {
    if (!g_road) return;
    if (g_road->scheduled) engine::Director::getInstance()->getScheduler()->unscheduleUpdateForTarget(g_road->ticker);
    engine::safeRelease(g_road->ticker);
    delete g_road;
    g_road = nullptr;
}

}  // namespace

bool Road::setUp(int& argc, char** argv) {
    std::string path;
    bool verbose = false;
    bool quiet = false;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--script") == 0 && i + 1 < argc) {
            path = argv[++i];
            continue;
        }
        if (std::strcmp(argv[i], "--verbose") == 0) {
            verbose = true;
            continue;
        }
        if (std::strcmp(argv[i], "--quiet") == 0) quiet = true;
        argv[kept++] = argv[i];
    }
    argc = kept;
    g_road = new State();
    std::atexit(tearDown);
    if (!path.empty()) {
        std::string error;
        if (!g_road->script.load(path, error)) {
            std::fprintf(stderr, "qzclient: script %s: %s\n", path.c_str(), error.c_str());
            return false;
        }
        g_road->scripted = true;
    }
    RoadTrace::Level level = verbose ? RoadTrace::kVerbose : quiet ? RoadTrace::kQuiet : RoadTrace::kNormal;
    g_road->trace.reset(new RoadTrace(level));
    if (g_road->scripted) g_road->player.reset(new RoadPlayer(g_road->script, *g_road->trace));
    g_road->ticker = new Ticker();
    engine::MainThreadQueue::getInstance()->post([path] {
        if (g_road->scripted) std::printf("road: playing %s (%zu steps)\n", path.c_str(), g_road->script.steps().size());
        engine::Director::getInstance()->getScheduler()->scheduleUpdate(
            [](float) {
                keepPaceWithTheConnection();
                g_road->trace->frame();
                if (g_road->player) g_road->player->frame();
            },
            g_road->ticker, 0, false);
        g_road->scheduled = true;
    });
    return true;
}

bool Road::finished() { return !g_road || !g_road->player || g_road->player->finished(); }

RoadTrace* Road::trace() { return g_road ? g_road->trace.get() : nullptr; }

bool Road::failed() { return g_road && g_road->player && g_road->player->failed(); }

int Road::result() {
    if (!g_road) return 0;
    std::printf("road: screens %s\n", g_road->trace->screenOrder().c_str());
    std::printf("road: %u loading managers alive\n", static_cast<unsigned>(QZ_LiveManagerCount::get()));
    if (!g_road->player) return 0;
    g_road->player->stop("the run ended first");
    return g_road->player->failed() ? 5 : 0;
}
