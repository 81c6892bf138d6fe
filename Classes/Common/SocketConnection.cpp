#include "Common/SocketConnection.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <set>

#include "Common/SocketCallback.h"
#include "Common/SocketClient.h"
#include "Common/SocketConnector.h"
#include "Common/SocketFrame.h"
#include "Common/SocketFrameReader.h"
#include "Common/SocketRequest.h"
#include "Common/SocketResponse.h"
#include "Common/SocketSemaphore.h"
#include "engine/Log.h"
#include "engine/MainThreadQueue.h"

// The connected socket, shared by the two threads of one connection: anyone may shut it down,
// and the descriptor is closed when the last thread lets it go, so no thread ever uses a number
// that has been closed (and perhaps reused).
struct SocketConnection::SocketHandle {
    explicit SocketHandle(int fd) : fd(fd) {}
    ~SocketHandle() { close(fd); }
    void shutdownBoth() { shutdown(fd, SHUT_RDWR); }
    const int fd;
};

namespace {

// Bytes from a connected socket; the frame read stops at a time-out once quit is set or the
// connection was lost.
class StreamSource : public SocketByteSource {
public:
    StreamSource(int fd, const SocketConnection& conn) : m_fd(fd), m_conn(conn) {}
    int receive(uint8_t* to, uint32_t n) override {
        for (;;) {
            ssize_t got = recv(m_fd, to, n, 0);
            if (got >= 0) return static_cast<int>(got);
            if (errno == EINTR) continue;
            m_wouldBlock = errno == EAGAIN || errno == EWOULDBLOCK;
            return -1;
        }
    }
    bool wouldBlock() const override { return m_wouldBlock; }
    bool stopRequested() const override { return m_conn.isQuit() || !m_conn.isConnected(); }

private:
    int m_fd;
    const SocketConnection& m_conn;
    bool m_wouldBlock = false;
};

// Resets the "resume posted" flag when its queued call is dropped (MainThreadQueue::clear) as
// well as after it ran, so a cleared queue cannot leave the dispatch asleep.
class ResumeToken : public engine::Ref {
public:
    explicit ResumeToken(std::atomic<bool>& flag) : m_flag(flag) {}
    ~ResumeToken() override { m_flag.store(false); }

private:
    std::atomic<bool>& m_flag;
};

}  // namespace

SocketConnection& SocketConnection::get() {
    static SocketConnection* conn = new SocketConnection();  // lives as long as the process
    return *conn;
}

// ---------------------------------------------------------------- address and settings

void SocketConnection::setServerIP(const std::string& ip) {
    std::lock_guard<std::mutex> lock(m_configMutex);
    m_ip = ip;
}
void SocketConnection::setServerPort(int port) {
    std::lock_guard<std::mutex> lock(m_configMutex);
    m_port = port;
}
void SocketConnection::setServerIP6(const std::string& ip) {
    std::lock_guard<std::mutex> lock(m_configMutex);
    m_ip6 = ip;
}
void SocketConnection::setServerPort6(int port) {
    std::lock_guard<std::mutex> lock(m_configMutex);
    m_port6 = port;
}
std::string SocketConnection::getServerIP() const {
    std::lock_guard<std::mutex> lock(m_configMutex);
    return m_ip;
}
int SocketConnection::getServerPort() const {
    std::lock_guard<std::mutex> lock(m_configMutex);
    return m_port;
}
std::string SocketConnection::getServerIP6() const {
    std::lock_guard<std::mutex> lock(m_configMutex);
    return m_ip6;
}
int SocketConnection::getServerPort6() const {
    std::lock_guard<std::mutex> lock(m_configMutex);
    return m_port6;
}
void SocketConnection::setSettings(const SocketSettings& settings) {
    std::lock_guard<std::mutex> lock(m_configMutex);
    m_settings = settings;
    m_maxQueuedBytes = settings.maxQueuedBytes;
}
SocketSettings SocketConnection::getSettings() const {
    std::lock_guard<std::mutex> lock(m_configMutex);
    return m_settings;
}

// The IPv6 pair when it is complete, else the plain pair; false while the address is empty.
bool SocketConnection::pickAddress(std::string& ip, int& port, bool& v6) const {
    std::lock_guard<std::mutex> lock(m_configMutex);
    v6 = !m_ip6.empty() && m_port6 > 0;
    ip = v6 ? m_ip6 : m_ip;
    port = v6 ? m_port6 : m_port;
    return !ip.empty();
}

// ---------------------------------------------------------------- flags

void SocketConnection::setConnected(bool on) {
    if (m_connected.exchange(on) != on) engine::log("socket is connect : %d", on ? 1 : 0);
}

void SocketConnection::dropConnection() {
    setConnected(false);
    std::lock_guard<std::mutex> lock(m_socketMutex);
    if (auto socket = m_socket.lock()) socket->shutdownBoth();
}

bool SocketConnection::hasUnreadInput() const {
    if (!m_connected) return false;
    std::shared_ptr<SocketHandle> socket;
    {
        std::lock_guard<std::mutex> lock(m_socketMutex);
        socket = m_socket.lock();
    }
    if (!socket) return false;
    pollfd p{socket->fd, POLLIN | POLLRDHUP, 0};
    return ::poll(&p, 1, 0) > 0 && (p.revents & (POLLIN | POLLRDHUP | POLLHUP)) != 0;
}

bool SocketConnection::pauseUnlessQuit(int ms) {
    std::unique_lock<std::mutex> lock(m_quitMutex);
    return !m_quitCv.wait_for(lock, std::chrono::milliseconds(ms), [this] { return m_quit.load(); });
}

// ---------------------------------------------------------------- threads

// A request frame: length, flag, number, check value, then the fields.
void SocketConnection::notifySent(const SocketRequest* request) {
    if (MessageObserver observer = m_observer.load()) {
        const SerBuffer* b = request->getBuffer();
        if (b->Size() >= 7) observer(true, static_cast<uint16_t>(b->Data()[3] << 8 | b->Data()[4]), b->Size() - 7);
    }
}

bool SocketConnection::sendOnLink(SocketRequest* request, unsigned generation) {
    if (!request) return false;
    if (m_sendHook) {
        send(request);
        return true;
    }
    std::shared_ptr<SocketSemaphore> sem;
    {
        std::lock_guard<std::mutex> lock(m_sendQueueMutex);
        if (!m_sem || generation == 0 || generation != m_generation) return false;
        request->retain();
        m_sendQueue.push_back(request);
        sem = m_sem;
    }
    sem->post();
    return true;
}

void SocketConnection::send(SocketRequest* request, bool dropFirst) {
    if (!request) return;
    if (m_sendHook) {
        notifySent(request);
        if (dropFirst) setConnected(false);
        m_sendHook(request);
        return;
    }
    std::shared_ptr<SocketSemaphore> sem;
    bool joinedRunningThread = true;
    {
        std::unique_lock<std::mutex> lock(m_sendQueueMutex);
        // Under the queue's lock a send thread cannot let its semaphore go, so whether the
        // request joins the old queue or starts a new thread is decided here, once.
        if (dropFirst) setConnected(false);
        if (!m_sem) {
            joinedRunningThread = false;
            // The last send thread has let its semaphore go: it and its receive thread are at
            // their ends (the socket was shut down), so joining them is short.
            lock.unlock();
            joinThreads();
            auto fresh = std::make_shared<SocketSemaphore>();
            if (!fresh->valid()) {
                engine::log("Init SocketRequest Semaphore failed");
                return;
            }
            lock.lock();
            m_sem = fresh;
            {
                std::lock_guard<std::mutex> quitLock(m_quitMutex);
                m_quit = false;
            }
            unsigned generation = ++m_generation;
            // Only this connection's messages are queued from now on.
            {
                std::lock_guard<std::mutex> responseLock(m_responseMutex);
                m_acceptGeneration = generation;
            }
            std::lock_guard<std::mutex> threadLock(m_threadMutex);
            m_sendAlive = true;
            m_sendThread = std::thread(&SocketConnection::sendThreadMain, this, fresh, generation);
        }
        request->retain();
        m_sendQueue.push_back(request);
        sem = m_sem;
    }
    // Only the connection the request joined is lost. A thread started just now has nothing to
    // drop yet, and once it has connected its socket is the new connection: shutting that down
    // would end the reconnection before the request is written. Only the main thread starts
    // send threads, so the socket seen here belongs to the joined thread or is gone.
    if (dropFirst && joinedRunningThread) dropConnection();
    sem->post();
}

void SocketConnection::stop() {
    if (isSendThreadAlive()) engine::log("send thread force kill start");
    if (isRecvThreadAlive()) engine::log("Recv thread force kill start");
    {
        std::lock_guard<std::mutex> lock(m_quitMutex);
        m_quit = true;
    }
    m_quitCv.notify_all();
    dropConnection();
    {
        std::lock_guard<std::mutex> lock(m_sendQueueMutex);
        if (m_sem) m_sem->post();
    }
    joinThreads();
}

// The send thread first, since it is the one that starts the receive thread.
void SocketConnection::joinThreads() {
    std::thread sendThread, recvThread;
    {
        std::lock_guard<std::mutex> lock(m_threadMutex);
        sendThread = std::move(m_sendThread);
    }
    if (sendThread.joinable()) sendThread.join();
    {
        std::lock_guard<std::mutex> lock(m_threadMutex);
        recvThread = std::move(m_recvThread);
    }
    if (recvThread.joinable()) recvThread.join();
}

unsigned SocketConnection::activity() const { return m_activity.load(); }

bool SocketConnection::waitForActivity(unsigned since, int timeoutMs) const {
    std::unique_lock<std::mutex> lock(m_threadMutex);
    ++m_waiters;
    bool changed = m_threadsEnded.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                           [&] { return m_activity.load() != since; });
    --m_waiters;
    return changed;
}

// The lock and the wake-up only when someone waits: the receive thread notes every message.
void SocketConnection::noteActivity() {
    ++m_activity;
    if (m_waiters.load() == 0) return;
    std::lock_guard<std::mutex> lock(m_threadMutex);
    m_threadsEnded.notify_all();
}

bool SocketConnection::waitForThreadsEnded(int timeoutMs) const {
    std::unique_lock<std::mutex> lock(m_threadMutex);
    ++m_waiters;
    bool ended = m_threadsEnded.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return !threadsRunning(); });
    --m_waiters;
    return ended;
}

void SocketConnection::sendThreadMain(std::shared_ptr<SocketSemaphore> sem, unsigned generation) {
    engine::log("socket send thread start!");
    SocketSettings settings = getSettings();
    std::string ip;
    int port = 0;
    bool v6 = false;
    while (!pickAddress(ip, port, v6)) {
        engine::log("connect ip:%s", ip.c_str());
        if (!pauseUnlessQuit(settings.addressRetryMs)) break;
    }
    if (v6) engine::log("-----ipv6 : %s , port : %d ", ip.c_str(), port);
    int fd = -1;
    if (!m_quit && !ip.empty()) {
        fd = SocketConnector::connectTo(ip, port, settings.receiveTimeoutMs, m_quit);
        if (fd < 0 && v6 && !m_quit) {
            engine::log("failed to create socket with ipv6\n");
            {
                std::lock_guard<std::mutex> lock(m_configMutex);
                ip = m_ip;
                port = m_port;
            }
            engine::log("-----ipv : %s , port : %d ", ip.c_str(), port);
            fd = SocketConnector::connectTo(ip, port, settings.receiveTimeoutMs, m_quit);
        }
    }
    std::shared_ptr<SocketHandle> socket;
    if (fd >= 0 && m_quit) {
        close(fd);  // stopped while connecting
        fd = -1;
    }
    if (fd < 0) {
        if (!m_quit) {
            engine::log("failed to create socket\n");
            engine::log("socket send thread start failed.");
        }
    } else {
        socket = std::make_shared<SocketHandle>(fd);
        {
            std::lock_guard<std::mutex> lock(m_socketMutex);
            m_socket = socket;
            m_fd = fd;
        }
        engine::log("Client connect OK ！ IP: %s:%d ", ip.c_str(), port);
        setConnected(true);
        noteActivity();
        {
            std::lock_guard<std::mutex> lock(m_threadMutex);
            m_recvAlive = true;
            ++m_recvStarted;
            m_recvThread = std::thread(&SocketConnection::recvThreadMain, this, socket, sem, generation);
        }
        pauseUnlessQuit(settings.connectPauseMs);
        for (;;) {
            if (!sem->wait()) {
                engine::log("SocketRequest thread semaphore error: %s\n", std::strerror(errno));
                break;
            }
            if (m_quit || !m_connected) break;
            SocketRequest* request = nullptr;
            {
                std::lock_guard<std::mutex> lock(m_sendQueueMutex);
                if (!m_sendQueue.empty()) {
                    request = m_sendQueue.front();
                    m_sendQueue.pop_front();
                }
            }
            if (!request) continue;
            bool written;
            {
                std::lock_guard<std::mutex> lock(m_sendMutex);
                // Told before the write: once written, the answer may be decoded (and observed)
                // on the receive thread before this thread runs again.
                notifySent(request);
                const SerBuffer* b = request->getBuffer();
                written = writeAll(socket->fd, b->Data(), b->Size());
            }
            request->release();
            if (!written) {
                // The rest of the frame is lost, so the stream would be misaligned: close it.
                engine::log("SocketClient closes the connection: a request could not be written (%s)",
                            std::strerror(errno));
                break;
            }
        }
        // The receive thread never outlives a connection without a writer.
        dropConnection();
        socket.reset();
    }
    endSendThread(generation);
}

bool SocketConnection::writeAll(int fd, const uint8_t* data, uint32_t size) {
    uint32_t done = 0;
    while (done < size) {
        ssize_t n = ::send(fd, data + done, size - done, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<uint32_t>(n);
    }
    return true;
}

// Empties the send queue and the response queue (what the connection read but the main thread
// has not dispatched yet goes with it, so no answer of a dead link is taken for one of the next)
// and lets the semaphore go (so the next send starts a new thread); the heartbeat's reconnecting
// flag is cleared on the main thread, unless a newer send thread has started by then.
void SocketConnection::endSendThread(unsigned generation) {
    if (m_quit) engine::log("thread send is start quit.");
    {
        std::lock_guard<std::mutex> lock(m_sendQueueMutex);
        for (SocketRequest* r : m_sendQueue) r->release();
        m_sendQueue.clear();
        m_sem.reset();
    }
    SocketFifo<SocketResponse*> dropped;
    {
        std::lock_guard<std::mutex> lock(m_responseMutex);
        if (m_acceptGeneration == generation) m_acceptGeneration = 0;
        dropped.swap(m_responses);
        m_queuedBytes = 0;
    }
    if (!dropped.empty()) engine::log("SocketClient drops %zu undispatched messages of the closed connection", dropped.size());
    dropped.forEach([](SocketResponse* r) { r->release(); });
    engine::MainThreadQueue::getInstance()->post([generation] {
        if (SocketConnection::get().sendGeneration() == generation) SocketClient::onSendThreadEnded();
    });
    engine::log("thread send is killed.");
    std::lock_guard<std::mutex> lock(m_threadMutex);
    m_sendAlive = false;
    ++m_activity;
    m_threadsEnded.notify_all();
}

void SocketConnection::recvThreadMain(std::shared_ptr<SocketHandle> socket, std::shared_ptr<SocketSemaphore> sem,
                                      unsigned generation) {
    engine::log("socket recv thread start!");
    StreamSource source(socket->fd, *this);
    SocketFrameReader reader;
    std::vector<uint8_t> scratch;
    while (!m_quit && m_connected) {
        int r = reader.read(source);
        if (r == SocketFrameReader::kTimeout) continue;
        if (r <= 0) break;  // closed by the server, a failed receive, or a stop mid-frame
        const uint8_t* message = nullptr;
        uint32_t size = 0;
        if (SocketFrame::decode(reader.frame(), reader.frameSize(), scratch, message, size))
            deliver(message, size, generation);
    }
    {
        std::lock_guard<std::mutex> lock(m_socketMutex);
        socket->shutdownBoth();
        if (m_socket.lock() == socket) {
            m_socket.reset();
            m_fd = -1;
        }
    }
    socket.reset();
    setConnected(false);
    sem->post();
    engine::log("thread recv is killed.");
    std::lock_guard<std::mutex> lock(m_threadMutex);
    m_recvAlive = false;
    ++m_activity;
    m_threadsEnded.notify_all();
}

// ---------------------------------------------------------------- registrations

bool SocketConnection::addRegistration(uint16_t proto, engine::SEL_CallFuncND func, engine::Ref* owner) {
    std::lock_guard<std::mutex> lock(m_responseMutex);
    for (SocketCallback* cb : m_registrations)
        if (cb->matches(proto, owner)) return false;
    m_registrations.push_back(new SocketCallback(proto, func, owner));
    return true;
}

// Under the response mutex: drops the queued responses whose request carries owner and number.
void SocketConnection::removeQueuedLocked(uint16_t proto, engine::Ref* owner, bool logEach) {
    m_responses.removeIf([&](SocketResponse* r) {
        SocketRequest* req = r->getRequest();
        if (!req || req->getProto() != proto || req->ownerHandle().raw() != owner) return false;
        if (logEach) engine::log("s_socketResponseQueue unregist proto:%d", proto);
        m_queuedBytes -= r->getBuffer()->Size();
        r->release();
        return true;
    });
}

void SocketConnection::removeRegistration(uint16_t proto, engine::Ref* owner) {
    std::lock_guard<std::mutex> lock(m_responseMutex);
    removeQueuedLocked(proto, owner, false);
    for (auto it = m_registrations.begin(); it != m_registrations.end(); ++it) {
        if ((*it)->getProto() == proto && (*it)->ownerHandle().raw() == owner) {
            (*it)->release();
            m_registrations.erase(it);
            break;
        }
    }
}

void SocketConnection::removeRegistrationsOf(engine::Ref* owner) {
    std::lock_guard<std::mutex> lock(m_responseMutex);
    for (auto it = m_registrations.begin(); it != m_registrations.end();) {
        if ((*it)->ownerHandle().raw() == owner) {
            removeQueuedLocked((*it)->getProto(), owner, true);
            (*it)->release();
            it = m_registrations.erase(it);
        } else {
            ++it;
        }
    }
}

void SocketConnection::clearRegistrations() {
    std::lock_guard<std::mutex> lock(m_responseMutex);
    for (SocketCallback* cb : m_registrations) cb->release();
    m_registrations.clear();
}

size_t SocketConnection::registrationCount() const {
    std::lock_guard<std::mutex> lock(m_responseMutex);
    return m_registrations.size();
}

std::vector<uint16_t> SocketConnection::registeredNumbers() const {
    std::set<uint16_t> numbers;
    {
        std::lock_guard<std::mutex> lock(m_responseMutex);
        for (const SocketCallback* cb : m_registrations)
            if (cb->getProto() != 0) numbers.insert(cb->getProto());
    }
    return {numbers.begin(), numbers.end()};
}

// ---------------------------------------------------------------- received messages

namespace {
// Free queue segments the receive side keeps for the main thread: the registry takes one as its
// queue grows while the client tier's queue gives one back as it empties.
constexpr size_t kSpareSegments = 4;
}  // namespace

void SocketConnection::onFrame(const uint8_t* frame, uint32_t length, std::vector<uint8_t>& scratch) {
    const uint8_t* message = nullptr;
    uint32_t size = 0;
    if (SocketFrame::decode(frame, length, scratch, message, size)) deliver(message, size);
}

void SocketConnection::deliver(const uint8_t* message, uint32_t size, unsigned generation) {
    uint16_t number = SocketFrame::messageNumber(message, size);
    engine::log("recv proto %d", number);
    if (number == 0) return;
    if (MessageObserver observer = m_observer.load()) observer(false, number, size - 3);
    bool queued = false;
    {
        std::lock_guard<std::mutex> lock(m_responseMutex);
        if (generation != 0 && generation != m_acceptGeneration) {
            engine::log("SocketClient drops message %d: its connection has closed", number);
            return;
        }
        size_t limit = m_maxQueuedBytes.load();
        for (SocketCallback* cb : m_registrations) {
            if (cb->getProto() != number && cb->getProto() != 0) continue;
            if (m_queuedBytes + size + 2 > limit) {
                engine::log("SocketClient drops message %d (%u bytes): %lu bytes wait for dispatch", number, size,
                            static_cast<unsigned long>(m_queuedBytes));
                continue;
            }
            SocketRequest* request = new SocketRequest();
            request->setProto(number);
            request->setOwner(cb->ownerHandle());
            request->setFunc(cb->getFunc());
            SocketResponse* response = new SocketResponse(request);
            request->release();
            response->getBuffer()->Reserve(2 + static_cast<size_t>(size));
            response->getBuffer()->Write(message, size);
            response->setReceived(true);
            m_queuedBytes += response->getBuffer()->Size();
            m_responses.push_back(response);
            queued = true;
        }
    }
    if (queued) {
        // The registry's queue takes its segments in a dispatch tick: they are made here.
        SocketFifo<SocketResponse*>::keepSpare(kSpareSegments);
        requestResume();
        noteActivity();
    }
}

// One pending call at a time: a flood of messages posts once per frame, not once per message.
void SocketConnection::requestResume() {
    if (m_resumePosted.exchange(true)) return;
    ResumeToken* token = new ResumeToken(m_resumePosted);
    engine::MainThreadQueue::getInstance()->postFor(token, [this] {
        m_resumePosted.store(false);
        SocketClient::onMessagesQueued();
    });
    token->release();
}

SocketResponse* SocketConnection::takeResponse() {
    std::lock_guard<std::mutex> lock(m_responseMutex);
    if (m_responses.empty()) return nullptr;
    SocketResponse* r = m_responses.front();
    m_responses.pop_front();
    m_queuedBytes -= r->getBuffer()->Size();
    return r;
}

bool SocketConnection::hasResponses() const {
    std::lock_guard<std::mutex> lock(m_responseMutex);
    return !m_responses.empty();
}

size_t SocketConnection::responseCount() const {
    std::lock_guard<std::mutex> lock(m_responseMutex);
    return m_responses.size();
}

void SocketConnection::clearResponses() {
    SocketFifo<SocketResponse*> dropped;
    {
        std::lock_guard<std::mutex> lock(m_responseMutex);
        dropped.swap(m_responses);
        m_queuedBytes = 0;
    }
    dropped.forEach([](SocketResponse* r) { r->release(); });
}

void SocketConnection::clearSendQueue() {
    std::deque<SocketRequest*> dropped;
    {
        std::lock_guard<std::mutex> lock(m_sendQueueMutex);
        dropped.swap(m_sendQueue);
    }
    for (SocketRequest* r : dropped) r->release();
}

size_t SocketConnection::sendQueueSize() const {
    std::lock_guard<std::mutex> lock(m_sendQueueMutex);
    return m_sendQueue.size();
}
