// The engine's HTTP client: requests run on worker threads, answers arrive on the main thread.
#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/HttpRequest.h"
#include "engine/HttpResponse.h"
#include "engine/Ref.h"

namespace engine {

// Real HTTP over libcurl. send() queues a request; a pool of workers takes requests in order and
// runs each transfer; the answer is posted to the main-thread queue and delivered there at the
// next frame, to the request's selector and then its function. Answers of several requests
// arrive in the order their transfers end. Only http and https addresses are fetched.
class HttpClient : public Ref {
public:
    static HttpClient* getInstance();
    // Stops the workers (transfers in flight break off), joins them and drops every request not
    // answered yet: their answers are never delivered. Main thread.
    static void destroyInstance();

    // Main thread. Retains the request until its answer has been delivered or dropped.
    void send(HttpRequest* request);

    // Defaults for requests that set no time-out of their own, in seconds (30 and 60).
    void setTimeoutForConnect(double seconds) { m_connectTimeout = seconds; }
    double getTimeoutForConnect() const { return m_connectTimeout.load(); }
    void setTimeoutForRead(double seconds) { m_timeout = seconds; }
    double getTimeoutForRead() const { return m_timeout.load(); }
    // Workers started at the first send (default 4); later changes apply after a restart.
    void setWorkerCount(int count) { m_workerCount = count < 1 ? 1 : count; }
    // A body larger than this breaks the transfer off as a failure (default 64 MiB).
    void setMaxResponseSize(size_t bytes) { m_maxResponseSize = bytes; }

    // Requests sent whose answer has not been delivered or dropped yet (main thread view).
    int pendingCount() const { return m_pending.load(); }
    // Sees each request as it is sent (no response yet) and each answer just before it is
    // delivered, both on the main thread. None by default (the runner's trace sets one).
    using Observer = void (*)(const HttpRequest* request, const HttpResponse* response);
    static void setObserver(Observer observer);

    // Blocks until no transfer is queued or running, so every answer is in the main-thread
    // queue; false when that takes longer than the time-out. Tests use it before draining.
    bool waitForTransfers(double timeoutSeconds);

private:
    HttpClient();
    ~HttpClient() override;
    void workerLoop();
    void perform(HttpRequest* request, HttpResponse* response);
    void deliver(HttpResponse* response);
    void shutdown();

    std::mutex m_mutex;
    std::condition_variable m_wake;      // workers wait for requests or the stop
    std::condition_variable m_idle;      // waitForTransfers waits for the queue to empty
    std::deque<HttpRequest*> m_queue;    // retained
    int m_running = 0;                   // transfers in progress
    bool m_stop = false;
    std::atomic<bool> m_abort{false};    // read by curl's progress callback
    std::vector<std::thread> m_workers;
    int m_workerCount = 4;
    std::atomic<double> m_connectTimeout{30};
    std::atomic<double> m_timeout{60};
    std::atomic<size_t> m_maxResponseSize{64u << 20};
    std::atomic<int> m_pending{0};
    WeakRef<HttpClient> m_self;  // made on the main thread; answers posted after a shutdown are dropped
};

}  // namespace engine
