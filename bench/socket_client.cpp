// The socket client against raw loopback code doing the same work: a request, answer and handler
// round trip; the receive path's frames per second; and 10,000 queued responses dispatched over
// frames within the per-frame handler budget.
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
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/Log.h"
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

// A handler that works about 20 µs, and notes how much handler time each frame spent.
struct Worker : engine::Ref {
    void onMsg(engine::Node*, void* data) {
        uint16_t number = 0;
        static_cast<SocketResponse*>(data)->startReading(number);
        auto start = Clock::now();
        while (seconds(Clock::now() - start) < 20e-6) {
        }
        double cost = seconds(Clock::now() - start);
        frameHandlerTime += cost;
        maxHandler = std::max(maxHandler, cost);
        ++calls;
    }
    double frameHandlerTime = 0, maxHandler = 0;
    long calls = 0;
};

void BM_DispatchTenThousand(benchmark::State& state) {
    setUpClient();
    constexpr int kQueued = 10000;
    SocketConnection& conn = SocketConnection::get();
    for (auto _ : state) {
        Worker worker;
        SocketManager::getInstance()->registerResponseObject(kBlastFrame, callfuncND_selector(Worker::onMsg), &worker);
        auto f = frame(kBlastFrame, kBody, false);
        std::vector<uint8_t> scratch;
        for (int i = 0; i < kQueued; ++i) conn.onFrame(f.data(), static_cast<uint32_t>(f.size()), scratch);
        double worstHandlers = 0, worstFrame = 0, totalFrame = 0;
        int frames = 0;
        while (worker.calls < kQueued && frames < 100000) {
            worker.frameHandlerTime = 0;
            auto start = Clock::now();
            engine::Director::getInstance()->mainLoop();
            double whole = seconds(Clock::now() - start);
            worstHandlers = std::max(worstHandlers, worker.frameHandlerTime);
            worstFrame = std::max(worstFrame, whole);
            totalFrame += whole;
            ++frames;
        }
        state.SetIterationTime(totalFrame);
        state.counters["frames"] = frames;
        state.counters["worst_handlers_ms"] = worstHandlers * 1e3;
        state.counters["budget_plus_one_ms"] = (1.0 / 180.0 + worker.maxHandler) * 1e3;
        state.counters["worst_frame_ms"] = worstFrame * 1e3;
        state.counters["mean_frame_ms"] = totalFrame / frames * 1e3;
        if (worstHandlers > 1.0 / 180.0 + worker.maxHandler) state.SkipWithError("the per-frame handler budget was exceeded");
        SocketManager::getInstance()->unregisterAllResponseObjectForTarget(&worker);
        engine::Director::getInstance()->mainLoop();
    }
}
BENCHMARK(BM_DispatchTenThousand)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
