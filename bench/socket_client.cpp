// The socket client against raw loopback code doing the same work: a request, answer and handler
// round trip; the receive path's frames per second; and bursts of queued responses dispatched
// over frames, each tier's every tick within 1/180 s plus its longest handler (10,000 working
// handlers, 100,000 and 300,000 cheap ones).
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <ctime>
#include <string>
#include <thread>
#include <vector>

#include "Common/SocketClient.h"
#include "Common/SocketConnection.h"
#include "Common/SocketManager.h"
#include "SpeedGoal.h"
#include "engine/AutoreleasePool.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/MainThreadQueue.h"
#include "engine/Scene.h"

namespace {

constexpr uint16_t kPing = 21001, kPong = 21002, kBlast = 21003, kBlastFrame = 21004;
constexpr size_t kBody = 64;
constexpr int kBlastFrames = 20000;

std::vector<uint8_t> frame(uint16_t number, size_t body, bool request) {
    size_t total = (request ? 7 : 5) + body;
    std::vector<uint8_t> f(total, 0x5A);
    f[0] = static_cast<uint8_t>(total >> 8);
    f[1] = static_cast<uint8_t>(total);
    f[2] = 0;
    f[3] = static_cast<uint8_t>(number >> 8);
    f[4] = static_cast<uint8_t>(number);
    if (request) f[5] = f[6] = 0;
    return f;
}

bool readExact(int fd, uint8_t* p, size_t n) {
    while (n) {
        ssize_t k = recv(fd, p, n, 0);
        if (k <= 0) return false;
        p += k;
        n -= static_cast<size_t>(k);
    }
    return true;
}

void writeAll(int fd, const std::vector<uint8_t>& b) {
    size_t done = 0;
    while (done < b.size()) {
        ssize_t k = send(fd, b.data() + done, b.size() - done, MSG_NOSIGNAL);
        if (k <= 0) return;
        done += static_cast<size_t>(k);
    }
}

// Answers a ping with a pong of the same size and a blast request with kBlastFrames frames; one
// thread per connection, until the connection closes.
class BenchServer {
public:
    BenchServer() {
        m_listen = socket(AF_INET, SOCK_STREAM, 0);
        int one = 1;
        setsockopt(m_listen, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(m_listen, reinterpret_cast<sockaddr*>(&a), sizeof a);
        listen(m_listen, 8);
        socklen_t len = sizeof a;
        getsockname(m_listen, reinterpret_cast<sockaddr*>(&a), &len);
        m_port = ntohs(a.sin_port);
        m_accept = std::thread([this] {
            for (;;) {
                int fd = accept(m_listen, nullptr, nullptr);
                if (fd < 0) return;
                int on = 1;
                setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
                m_fds.push_back(fd);
                m_threads.emplace_back([this, fd] { serve(fd); });
            }
        });
    }
    ~BenchServer() {
        shutdown(m_listen, SHUT_RDWR);
        close(m_listen);
        m_accept.join();
        for (int fd : m_fds) shutdown(fd, SHUT_RDWR);
        for (auto& t : m_threads) t.join();
        for (int fd : m_fds) close(fd);
    }
    int port() const { return m_port; }

private:
    void serve(int fd) {
        std::vector<uint8_t> pong = frame(kPong, kBody + 2, false);  // as long as the ping
        std::vector<uint8_t> blast;
        for (int i = 0; i < kBlastFrames; ++i) {
            auto f = frame(kBlastFrame, kBody, false);
            blast.insert(blast.end(), f.begin(), f.end());
        }
        uint8_t head[2];
        std::vector<uint8_t> rest;
        while (readExact(fd, head, 2)) {
            size_t length = static_cast<size_t>(head[0]) << 8 | head[1];
            if (length < 7) return;
            rest.resize(length - 2);
            if (!readExact(fd, rest.data(), rest.size())) return;
            uint16_t number = static_cast<uint16_t>(rest[1] << 8 | rest[2]);
            if (number == kPing) writeAll(fd, pong);
            if (number == kBlast) writeAll(fd, blast);
        }
    }

    int m_listen = -1;
    int m_port = 0;
    std::thread m_accept;
    std::vector<std::thread> m_threads;
    std::vector<int> m_fds;
};

BenchServer& server() {
    static BenchServer* s = new BenchServer();
    return *s;
}

int rawConnect() {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    int on = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(static_cast<uint16_t>(server().port()));
    connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    return fd;
}

// Counts the handler calls of the bench's message numbers.
struct Counter : engine::Ref {
    void onMsg(engine::Node*, void* data) {
        uint16_t number = 0;
        static_cast<SocketResponse*>(data)->startReading(number);
        ++calls;
    }
    long calls = 0;
};

// The library as the game runs it: a director with an empty scene, the client on the bench server.
void setUpClient() {
    static bool done = false;
    if (done) return;
    done = true;
    engine::setConsoleLogging(false);
    engine::Director::getInstance()->runWithScene(engine::Scene::create());
    engine::Director::getInstance()->mainLoop();
    SocketSettings s;
    s.connectPauseMs = 0;
    SocketConnection::get().setSettings(s);
    SocketClient::getInstance();  // a new client starts without a server
    SocketClient::setServerIP("127.0.0.1");
    SocketClient::setServerPort(server().port());
}

// Frames until pred holds, waking when the socket threads deliver.
template <class Pred>
void runFramesUntil(Pred pred) {
    SocketConnection& conn = SocketConnection::get();
    for (;;) {
        unsigned seen = conn.activity();
        engine::Director::getInstance()->mainLoop();
        if (pred()) return;
        conn.waitForActivity(seen, 5);
    }
}

// ---------------------------------------------------------------- round trip

void BM_RawPingPong(benchmark::State& state) {
    int fd = rawConnect();
    auto ping = frame(kPing, kBody, true);
    std::vector<uint8_t> answer(kBody + 7);
    for (auto _ : state) {
        writeAll(fd, ping);
        readExact(fd, answer.data(), answer.size());
        benchmark::DoNotOptimize(answer.data());
    }
    close(fd);
}
BENCHMARK(BM_RawPingPong)->UseRealTime();

void BM_ClientRoundTrip(benchmark::State& state) {
    setUpClient();
    Counter counter;
    SocketManager::getInstance()->registerResponseObject(kPong, callfuncND_selector(Counter::onMsg), &counter);
    SocketClient* client = SocketClient::getInstance();
    for (auto _ : state) {
        long before = counter.calls;
        SocketRequest* r = client->newRequest(kPing);
        r->getBuffer()->Write(std::vector<uint8_t>(kBody - 2, 0x5A).data(), kBody - 2);  // 2 + 62 bytes
        client->sendRequest(r);
        runFramesUntil([&] { return counter.calls > before; });
    }
    SocketManager::getInstance()->unregisterAllResponseObjectForTarget(&counter);
}
BENCHMARK(BM_ClientRoundTrip)->UseRealTime();

// ---------------------------------------------------------------- receive path

void BM_RawReceiveLoop(benchmark::State& state) {
    int fd = rawConnect();
    auto blast = frame(kBlast, 0, true);
    uint8_t head[2];
    std::vector<uint8_t> body(70000);
    for (auto _ : state) {
        writeAll(fd, blast);
        for (int i = 0; i < kBlastFrames; ++i) {
            readExact(fd, head, 2);
            size_t length = static_cast<size_t>(head[0]) << 8 | head[1];
            readExact(fd, body.data(), length - 2);
        }
    }
    state.counters["frames/s"] = benchmark::Counter(static_cast<double>(state.iterations()) * kBlastFrames,
                                                    benchmark::Counter::kIsRate);
    close(fd);
}
BENCHMARK(BM_RawReceiveLoop)->UseRealTime()->Unit(benchmark::kMillisecond);

// Read, decode and queue on the receive thread, measured until the last frame is queued.
void BM_ClientReceivePath(benchmark::State& state) {
    setUpClient();
    SocketConnection& conn = SocketConnection::get();
    SocketClient* client = SocketClient::getInstance();
    SocketManager::getInstance();
    for (auto _ : state) {
        conn.clearResponses();
        SocketRequest* r = client->newRequest(kBlast);
        client->sendRequest(r);
        // polled, so that waiting does not wake on every message and slow the thread measured
        while (conn.responseCount() < static_cast<size_t>(kBlastFrames))
            std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    conn.clearResponses();
    state.counters["frames/s"] = benchmark::Counter(static_cast<double>(state.iterations()) * kBlastFrames,
                                                    benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ClientReceivePath)->UseRealTime()->Unit(benchmark::kMillisecond);

// ---------------------------------------------------------------- dispatch over frames

// The calling thread's CPU time: the dispatch rows time the tiers' own work, so another program's
// use of the machine (a build beside the bench) neither stretches a tick nor a handler.
double threadSeconds() {
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The tiers' clock for the bench: thread CPU time, noting a tier's stamp (its first read after
// mark()).
class StampClock : public engine::Clock {
public:
    double now() const override {
        double t = threadSeconds();
        if (!m_stamped) m_stamp = t;
        m_stamped = true;
        return t;
    }
    double wallTime() const override { return m_real.wallTime(); }
    void mark() { m_stamped = false; }
    double stamp() const { return m_stamp; }

private:
    engine::RealClock m_real;
    mutable bool m_stamped = false;
    mutable double m_stamp = 0;
};

// A handler that works a set time (0: only reads the number), noting its longest call per tick.
struct Worker : engine::Ref {
    explicit Worker(double work) : work(work) {}
    void onMsg(engine::Node*, void* data) {
        uint16_t number = 0;
        double start = threadSeconds();
        static_cast<SocketResponse*>(data)->startReading(number);
        while (work > 0 && threadSeconds() - start < work) {
        }
        tickLongest = std::max(tickLongest, threadSeconds() - start);
        ++calls;
    }
    double work;
    double tickLongest = 0;
    long calls = 0;
};

// The registry's own client-tier receiver, timed: the client tier's handler is Receiver, which
// accepts each message into the registry's queue.
struct TimedReceiver : engine::Ref {
    void onMsg(engine::Node* node, void* data) {
        double start = threadSeconds();
        SocketManager::getInstance()->Receiver(node, data);
        tickLongest = std::max(tickLongest, threadSeconds() - start);
    }
    double tickLongest = 0;
};

// The worst tick of one tier: the largest ratio of a tick (from its stamp to its return) to its
// limit, 1/180 s plus that tick's longest handler.
struct Worst {
    double tick = 0, limit = 1, ratio = 0;
    void note(double t, double limitHere) {
        if (t / limitHere > ratio) {
            tick = t;
            limit = limitHere;
            ratio = t / limitHere;
        }
    }
};

// Bursts of `queued` messages, each queued in one go, then run through frames as the director
// runs them (the main-thread queue, the client tier, the registry tier), every tick of both tiers
// timed from its stamp to its return: handlers, taking, popping, freeing and whatever the
// allocator does. A second receiver leaves once the client tier has handed everything over, so the
// next registry tick's flush (before its stamp) walks the whole queue; that flush is timed on a
// row of its own.
void dispatchOverFrames(benchmark::State& state, int queued, double work, int bursts, const char* goal, bool flushRow) {
    setUpClient();
    SocketConnection& conn = SocketConnection::get();
    SocketClient* client = SocketClient::getInstance();
    SocketManager* registry = SocketManager::getInstance();
    const double budget = SocketManager::kFrameBudget;
    for (auto _ : state) {
        TimedReceiver relay;
        client->unregisterResponseObject(0, registry);
        client->registerResponseObject(0, callfuncND_selector(TimedReceiver::onMsg), &relay);
        Worst allClient, allRegistry;
        std::string perBurstClient, perBurstRegistry;
        double worstFlush = 0, total = 0;
        size_t flushQueued = 0;
        int frames = 0;
        for (int burst = 0; burst < bursts; ++burst) {
            Worker worker(work), leaver(0);
            registry->registerResponseObject(kBlastFrame, callfuncND_selector(Worker::onMsg), &worker);
            registry->registerResponseObject(kBlastFrame, callfuncND_selector(Worker::onMsg), &leaver);
            auto f = frame(kBlastFrame, kBody, false);
            std::vector<uint8_t> scratch;
            for (int i = 0; i < queued; ++i) conn.onFrame(f.data(), static_cast<uint32_t>(f.size()), scratch);
            StampClock clock;
            engine::Clock::set(&clock);
            Worst client1, registry1;
            int frame1 = 0;
            bool leaverGone = false;
            while (worker.calls < queued && frame1 < 200000) {
                engine::MainThreadQueue::getInstance()->drain();
                relay.tickLongest = 0;
                clock.mark();
                client->dispatchResponseCallbacks(0);
                double clientEnd = threadSeconds();
                double clientTick = clientEnd - clock.stamp();
                client1.note(clientTick, budget + relay.tickLongest);

                worker.tickLongest = leaver.tickLongest = 0;
                size_t waiting = registry->queuedResponses();
                double entry = threadSeconds();
                clock.mark();
                registry->dispatchResponseCallbacks(0);
                double registryEnd = threadSeconds();
                double registryTick = registryEnd - clock.stamp();
                registry1.note(registryTick, budget + std::max(worker.tickLongest, leaver.tickLongest));
                if (clock.stamp() - entry > worstFlush) {
                    worstFlush = clock.stamp() - entry;
                    flushQueued = waiting;
                }
                engine::AutoreleasePool::getInstance()->clear();
                total += clientTick + registryTick;
                // once the client tier has handed every message over, the registry's queue is
                // at its longest
                if (!leaverGone && conn.responseCount() == 0) {
                    registry->unregisterAllResponseObjectForTarget(&leaver);
                    leaverGone = true;
                }
                ++frame1;
            }
            engine::Clock::set(nullptr);
            frames += frame1;
            registry->unregisterAllResponseObjectForTarget(&worker);
            registry->unregisterAllResponseObjectForTarget(&leaver);
            conn.clearResponses();
            engine::Director::getInstance()->mainLoop();
            char b[32];
            snprintf(b, sizeof b, "%s%.2f", burst ? " " : "", client1.ratio);
            perBurstClient += b;
            snprintf(b, sizeof b, "%s%.2f", burst ? " " : "", registry1.ratio);
            perBurstRegistry += b;
            allClient.note(client1.tick, client1.limit);
            allRegistry.note(registry1.tick, registry1.limit);
        }
        client->unregisterResponseObject(0, &relay);
        registry->reload();
        std::string n = std::to_string(bursts);
        const char* clientLimit = "1/180 s plus the tick's longest handler (Receiver), thread CPU time";
        const char* registryLimit = "1/180 s plus the tick's longest handler, thread CPU time";
        speed::row(goal, "client tier, worst tick of " + n + " bursts", clientLimit, allClient.tick, allClient.limit,
                   allClient.ratio, 1.0);
        speed::row(goal, "registry tier, worst tick of " + n + " bursts", registryLimit, allRegistry.tick,
                   allRegistry.limit, allRegistry.ratio, 1.0);
        // each burst's worst, reported (the goal rows' texts stay the same from run to run)
        speed::row(goal, "client tier, each burst's worst tick: " + perBurstClient, clientLimit, allClient.tick,
                   allClient.limit, allClient.ratio, 0);
        speed::row(goal, "registry tier, each burst's worst tick: " + perBurstRegistry, registryLimit, allRegistry.tick,
                   allRegistry.limit, allRegistry.ratio, 0);
        if (flushRow) {
            char what[96];
            snprintf(what, sizeof what, "registry flush before the stamp, after an unregister (%zu queued)", flushQueued);
            speed::row(goal, what, "1/180 s", worstFlush, budget, worstFlush / budget, 0);
        }
        state.SetIterationTime(total);
        state.counters["frames"] = frames;
        state.counters["worst_client_ratio"] = allClient.ratio;
        state.counters["worst_registry_ratio"] = allRegistry.ratio;
        state.counters["worst_flush_ms"] = worstFlush * 1e3;
    }
}

void BM_Goal_DispatchHundredThousandCheap(benchmark::State& state) {
    dispatchOverFrames(state, 100000, 0, 5, "dispatch budget, 100,000 cheap messages in one frame", true);
}
BENCHMARK(BM_Goal_DispatchHundredThousandCheap)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_Goal_DispatchThreeHundredThousandCheap(benchmark::State& state) {
    dispatchOverFrames(state, 300000, 0, 3, "dispatch budget, 300,000 cheap messages in one frame", false);
}
BENCHMARK(BM_Goal_DispatchThreeHundredThousandCheap)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_Goal_DispatchTenThousandBusy(benchmark::State& state) {
    dispatchOverFrames(state, 10000, 20e-6, 3, "dispatch budget, 10,000 messages of 20 us", false);
}
BENCHMARK(BM_Goal_DispatchTenThousandBusy)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
