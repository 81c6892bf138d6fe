#include "Road.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <iostream>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "Common/QZ_LiveManagerCount.h"
#include "Common/QZ_SDKFactory.h"
#include "Common/QZ_SDKPlatform.h"
#include "Common/SocketClient.h"
#include "Common/SocketConnection.h"
#include "Game/Main/QZ_SceneMain.h"
#include "RoadPlayer.h"
#include "RoadScript.h"
#include "RoadTrace.h"
#include "TouchReach.h"
#include "engine/Director.h"
#include "engine/HttpClient.h"
#include "engine/MainThreadQueue.h"
#include "engine/Scheduler.h"

namespace {

// The scheduler's handle on the road's per-frame work.
class Ticker : public engine::Ref {};

// Lines typed by a person, read on a thread of their own (a read blocks) and taken by the frames.
// Never freed: the reading thread may still wait for a line when the process ends.
struct Input {
    std::mutex mutex;
    std::deque<std::string> lines;
    bool ended = false;
};

// Frames the logout at the end of the input may take before the run ends anyway.
constexpr long kLogoutFrames = 600;

struct State {
    RoadScript script;
    std::unique_ptr<RoadTrace> trace;
    std::unique_ptr<RoadPlayer> player;
    Ticker* ticker = nullptr;
    bool scheduled = false;
    bool interactive = false;
    Input* input = nullptr;
    unsigned shownAfter = 0;  // the steps ended when the screen was last printed
    bool showDue = false;     // a step ended: the screen is printed next frame
    bool inputEnded = false;
    long logoutFrames = -1;   // counting once the input has ended in the game
    bool done = false;
    bool fast = false;  // the run steps a manual clock
    std::chrono::steady_clock::time_point lastFrame;
};
State* g_road = nullptr;
std::map<std::string, int> g_alive;  // the loading's managers alive, by class
Input* g_input = nullptr;  // outlives g_road: the reading thread holds it

// On the manual clock (--fast) frames run as fast as they can, far faster than the servers
// answer. The game's own timers must not judge a server by that pace (the heartbeat counts the
// link lost after 30 unanswered beats, 10 s of game time apart), so while the game waits for a
// server, game time runs no faster than real time: while requests wait to be written (the send
// thread connects, then pauses before writing), a heartbeat waits for its answer or an HTTP
// request for its answer, a frame starts no sooner than 1/60 s after the one before (at once when
// the wait ends). Input the receive thread has not read yet (bytes, or the server's close) is
// waited for first, so everything the server already said is heard before game time moves on.
// Both waits are bounded: a stuck link only slows the run down to real time.
constexpr auto kFrameTime = std::chrono::microseconds(16667);
constexpr auto kUnreadWait = std::chrono::seconds(2);

bool waitingForTheServer() {
    SocketConnection& conn = SocketConnection::get();
    return conn.sendQueueSize() > 0 || engine::HttpClient::getInstance()->pendingCount() > 0 ||
           (conn.isConnected() && SocketClient::isAlive() &&
            SocketClient::getInstance()->getHeartBit()->getHeartBitCount() > 0);
}

void keepPaceWithTheConnection(State& s) {
    using Clock = std::chrono::steady_clock;
    Clock::time_point now = Clock::now();
    SocketConnection& conn = SocketConnection::get();
    for (Clock::time_point until = now + kUnreadWait; conn.hasUnreadInput() && now < until; now = Clock::now())
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    for (Clock::time_point until = s.lastFrame + kFrameTime; waitingForTheServer() && now < until; now = Clock::now())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    s.lastFrame = now;
}

void tearDown() {
    if (!g_road) return;
    if (g_road->scheduled) engine::Director::getInstance()->getScheduler()->unscheduleUpdateForTarget(g_road->ticker);
    engine::safeRelease(g_road->ticker);
    delete g_road;
    g_road = nullptr;
}

void readInput(Input* input) {
    std::string line;
    while (std::getline(std::cin, line)) {
        std::lock_guard<std::mutex> lock(input->mutex);
        input->lines.push_back(line);
    }
    std::lock_guard<std::mutex> lock(input->mutex);
    input->ended = true;
}

// After each step a person typed: the screen the player sees, then the buttons a finger can reach
// there (its own, the bars' and the scene's own) with their labels; the ones that cannot act are
// shown apart with the reason, and those of the windows beneath it are only counted.
void showScreen(State& s) {
    RoadTrace& trace = *s.trace;
    engine::Node* seen = trace.seenWindow();
    std::printf("road: on top: %s %s\n", trace.seenScreen().c_str(), trace.windowsShown().c_str());
    std::string reach, cannot;
    int beneath = 0;
    for (engine::Node* b : trace.query().buttons()) {
        engine::Node* window = trace.windowOf(b);
        bool there = !window || trace.isBar(window) || (seen && NodeQuery::isAncestor(seen, window));
        if (!there) {
            ++beneath;
            continue;
        }
        std::string label = NodeQuery::textOf(b);
        std::string name = b->getLayoutSelector() + (label.empty() ? "" : " \"" + label + "\"");
        TouchReach::Verdict v = TouchReach::of(b);
        if (v.reaches) reach += (reach.empty() ? "" : ", ") + name;
        else cannot += (cannot.empty() ? "" : "; ") + name + " (" + (v.disabled ? "disabled" : v.why) + ")";
    }
    std::printf("road: buttons: %s\n", reach.empty() ? "none" : reach.c_str());
    if (!cannot.empty()) std::printf("road: cannot be pressed: %s\n", cannot.c_str());
    if (beneath) std::printf("road: %d buttons of the windows beneath it left out\n", beneath);
    std::fflush(stdout);
}

// The next typed line into steps, when the player has played what it had.
void takeInput(State& s) {
    if (!s.player->finished()) return;
    if (s.player->stepsEnded() != s.shownAfter) {
        // One frame for what the step's touch closed or opened to settle.
        if (!s.showDue) {
            s.showDue = true;
            return;
        }
        s.showDue = false;
        s.shownAfter = s.player->stepsEnded();
        showScreen(s);
    }
    for (;;) {
        std::string line;
        {
            std::lock_guard<std::mutex> lock(s.input->mutex);
            if (s.input->lines.empty()) {
                s.inputEnded = s.input->ended;
                return;
            }
            line = s.input->lines.front();
            s.input->lines.pop_front();
        }
        std::vector<RoadScript::Step> steps;
        std::string error;
        if (!s.script.parseLine(line, steps, error)) {
            std::printf("road: cannot play \"%s\": %s\n", line.c_str(), error.c_str());
            std::fflush(stdout);
            continue;
        }
        if (steps.empty()) continue;
        s.player->append(steps);
        return;
    }
}

// The end of the input: a logout when in the game, then the end of the run.
void endInput(State& s) {
    if (s.done) return;
    if (s.logoutFrames < 0) {
        s.logoutFrames = 0;
        if (QZ_SceneMain::getRunning()) {
            std::printf("road: the input ended: logging out\n");
            QZ_SDKFactory::getInstance()->getSDKPlatform()->goLogout();
        }
    }
    if (!QZ_SceneMain::getRunning() || ++s.logoutFrames >= kLogoutFrames) {
        std::printf("road: the input ended\n");
        s.done = true;
    }
}

void frame() {
    State& s = *g_road;
    if (s.fast) keepPaceWithTheConnection(s);
    s.trace->frame();
    if (s.player) s.player->frame();
    if (s.interactive) {
        takeInput(s);
        if (s.inputEnded && s.player->finished()) endInput(s);
    }
    s.trace->afterActs();
}

}  // namespace

bool Road::start(const Options& options) {
    g_road = new State();
    std::atexit(tearDown);
    QZ_LiveManagerCount::setObserver([](const char* name, bool made) {
        int& n = g_alive[name];
        n += made ? 1 : -1;
        if (n == 0) g_alive.erase(name);
    });
    std::vector<RoadScript::Step> steps;
    if (!options.script.empty()) {
        std::string error;
        if (!g_road->script.load(options.script, error)) {
            std::fprintf(stderr, "qzclient: script %s\n", error.c_str());
            return false;
        }
        steps = g_road->script.steps();
    }
    g_road->trace.reset(new RoadTrace(options.level));
    g_road->interactive = options.interactive;
    g_road->fast = options.fast;
    if (!options.script.empty() || options.interactive) {
        g_road->player.reset(new RoadPlayer(steps, *g_road->trace, options.serverBase));
        g_road->player->setInteractive(options.interactive);
    }
    if (options.interactive) {
        g_input = new Input();
        g_road->input = g_input;
        std::thread(readInput, g_input).detach();
    }
    g_road->ticker = new Ticker();
    std::string path = options.script;
    size_t count = steps.size();
    engine::MainThreadQueue::getInstance()->post([path, count] {
        if (!path.empty()) std::printf("road: playing %s (%zu steps)\n", path.c_str(), count);
        if (g_road->interactive) std::printf("road: type a step a line (\"help\" lists them); the end of the input logs out\n");
        engine::Director::getInstance()->getScheduler()->scheduleUpdate([](float) { frame(); }, g_road->ticker, 0,
                                                                       false);
        g_road->scheduled = true;
    });
    return true;
}

bool Road::finished() {
    if (!g_road || !g_road->player) return true;
    if (g_road->interactive) return g_road->done;
    return g_road->player->finished();
}

RoadTrace* Road::trace() { return g_road ? g_road->trace.get() : nullptr; }

bool Road::failed() { return g_road && g_road->player && g_road->player->failed(); }

int Road::result() {
    if (!g_road) return 0;
    // Both lines in one write: no line of the library's other threads comes between them.
    std::string names;
    for (const auto& entry : g_alive) names += (names.empty() ? " (" : ", ") + entry.first;
    std::string report = "road: screens " + g_road->trace->screenOrder() + "\nroad: " +
                         std::to_string(QZ_LiveManagerCount::get()) + " loading managers alive" +
                         (names.empty() ? "" : names + ")") + "\n";
    std::fwrite(report.data(), 1, report.size(), stdout);
    std::fflush(stdout);
    if (!g_road->player) return 0;
    // A person's session plays on past a failed step, and says at the end that one failed.
    if (g_road->interactive) return g_road->player->failures() ? 5 : 0;
    g_road->player->stop("the run ended first");
    return g_road->player->failed() ? 5 : 0;
}
