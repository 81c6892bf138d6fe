// The socket client against raw loopback code doing the same work: a request, answer and handler
// round trip; the receive path's frames per second; and queued responses dispatched over frames,
// each tier's whole tick within its per-frame budget (10,000 working handlers, 100,000 cheap ones).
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

using Clock = std::chrono::steady_clock;
double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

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

// A handler that works a set time (0: only reads the number), noting its longest call.
struct Worker : engine::Ref {
    explicit Worker(double work) : work(work) {}
    void onMsg(engine::Node*, void* data) {
        uint16_t number = 0;
        auto start = Clock::now();
        static_cast<SocketResponse*>(data)->startReading(number);
        while (work > 0 && seconds(Clock::now() - start) < work) {
        }
        maxHandler = std::max(maxHandler, seconds(Clock::now() - start));
        ++calls;
    }
    double work;
    double maxHandler = 0;
    long calls = 0;
};

// The real clock, noting the longest time between two reads since reset(): the tiers read it
// after every response, so that is the longest single step (one handler with its popping and
// freeing, or a moment the thread was not running).
class StepClock : public engine::Clock {
public:
    double now() const override {
        double t = m_real.now();
        if (m_reads++ == 0) m_first = t - m_last;
        else m_longest = std::max(m_longest, t - m_last);
        m_last = t;
        return t;
    }
    double wallTime() const override { return m_real.wallTime(); }
    void reset() {
        m_last = m_real.now();
        m_longest = m_first = 0;
        m_reads = 0;
    }
    double longest() const { return m_longest; }
    // From reset() to the first read: the tick's entry (the registry's flush comes before its stamp).
    double entry() const { return m_first; }
    double lastRead() const { return m_last; }

private:
    engine::RealClock m_real;
    mutable double m_last = 0, m_longest = 0, m_first = 0;
    mutable long m_reads = 0;
};

// Queues `queued` messages in one frame, then runs frames as the director does (the main-thread
// queue, then the client tier, then the registry tier), timing each tier's whole tick: handlers,
// popping, freeing and the checks. Each tick must end within 1/180 s plus its longest step, plus
// what it does before its first and after its last clock read (the registry's flush; leaving the
// loop, pausing itself).
void dispatchOverFrames(benchmark::State& state, int queued, double work, const char* goal) {
    setUpClient();
    SocketConnection& conn = SocketConnection::get();
    SocketClient* client = SocketClient::getInstance();
    SocketManager* registry = SocketManager::getInstance();
    for (auto _ : state) {
        Worker worker(work);
        registry->registerResponseObject(kBlastFrame, callfuncND_selector(Worker::onMsg), &worker);
        auto f = frame(kBlastFrame, kBody, false);
        std::vector<uint8_t> scratch;
        for (int i = 0; i < queued; ++i) conn.onFrame(f.data(), static_cast<uint32_t>(f.size()), scratch);
        const double budget = SocketManager::kFrameBudget;
        StepClock clock;
        engine::Clock::set(&clock);
        // Per tier: the tick whose time over "budget plus its longest step" is largest.
        struct Worst {
            double tick = 0, limit = 1, ratio = 0;
            void note(double t, double step) {
                double limitHere = budget + step;
                if (t / limitHere > ratio) {
                    tick = t;
                    limit = limitHere;
                    ratio = t / limitHere;
                }
            }
            double budget;
        } worstClient{0, 1, 0, budget}, worstRegistry{0, 1, 0, budget};
        double total = 0;
        int frames = 0;
        while (worker.calls < queued && frames < 100000) {
            engine::MainThreadQueue::getInstance()->drain();
            clock.reset();
            auto t0 = Clock::now();
            client->dispatchResponseCallbacks(0);
            auto t1 = Clock::now();
            double clientStep = clock.longest() + clock.entry();
            double clientExit = std::max(0.0, seconds(t1.time_since_epoch()) - clock.lastRead());
            clock.reset();
            auto t2 = Clock::now();
            registry->dispatchResponseCallbacks(0);
            auto t3 = Clock::now();
            double registryStep = clock.longest() + clock.entry();
            double registryExit = std::max(0.0, seconds(t3.time_since_epoch()) - clock.lastRead());
            engine::AutoreleasePool::getInstance()->clear();
            worstClient.note(seconds(t1 - t0), clientStep + clientExit);
            worstRegistry.note(seconds(t3 - t2), registryStep + registryExit);
            total += seconds(t1 - t0) + seconds(t3 - t2);
            ++frames;
        }
        engine::Clock::set(nullptr);
        speed::row(goal, "client tier, worst tick", "1/180 s plus the tick's longest step, entry and exit", worstClient.tick,
                   worstClient.limit, worstClient.ratio, 1.0);
        speed::row(goal, "registry tier, worst tick", "1/180 s plus the tick's longest step, entry and exit", worstRegistry.tick,
                   worstRegistry.limit, worstRegistry.ratio, 1.0);
        state.SetIterationTime(total);
        state.counters["frames"] = frames;
        state.counters["worst_client_ms"] = worstClient.tick * 1e3;
        state.counters["worst_registry_ms"] = worstRegistry.tick * 1e3;
        state.counters["longest_handler_ms"] = worker.maxHandler * 1e3;
        registry->unregisterAllResponseObjectForTarget(&worker);
        conn.clearResponses();
        engine::Director::getInstance()->mainLoop();
    }
}

void BM_Goal_DispatchHundredThousandCheap(benchmark::State& state) {
    dispatchOverFrames(state, 100000, 0, "dispatch budget, 100,000 cheap messages in one frame");
}
BENCHMARK(BM_Goal_DispatchHundredThousandCheap)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_Goal_DispatchTenThousandBusy(benchmark::State& state) {
    dispatchOverFrames(state, 10000, 20e-6, "dispatch budget, 10,000 messages of 20 us");
}
BENCHMARK(BM_Goal_DispatchTenThousandBusy)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
