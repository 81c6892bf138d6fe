/*
 * Runs a TCP server on the loopback interface with one accept thread and one thread per
 * connection. A connection's thread cuts the byte stream into length-prefixed requests, records
 * them and answers with the script registered for their number, while tests send frames of their
 * own to the newest open connection. m_mutex guards the lists, scripts and flags, and m_changed
 * wakes the waiting tests. Each connection's writeMutex keeps two writes from mixing; where both
 * locks are needed, writeMutex is taken first.
 */
#include "support/LoopbackGameServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>

namespace testsupport {

struct LoopbackGameServer::Connection {
    // Stays a valid descriptor after closeConn, which only shuts the socket down. It is closed by
    // the destructor, or by the connection's own thread on a reset, which then sets -1.
    int fd = -1;
    int index = 0;
    bool open = true;      // guarded by the server's mutex
    bool stalled = false;  // wrote part of a frame and went quiet
    bool reset = false;    // to be closed abortively by its own thread
    std::mutex writeMutex;
};

LoopbackGameServer::LoopbackGameServer() {
    m_listen = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_listen < 0) throw std::runtime_error("LoopbackGameServer: socket");
    int one = 1;
    setsockopt(m_listen, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port; getsockname below reads back which one.
    addr.sin_port = 0;
    if (bind(m_listen, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || listen(m_listen, 16) != 0)
        throw std::runtime_error("LoopbackGameServer: bind/listen");
    socklen_t len = sizeof addr;
    getsockname(m_listen, reinterpret_cast<sockaddr*>(&addr), &len);
    m_port = ntohs(addr.sin_port);
    if (pipe(m_wake) != 0) throw std::runtime_error("LoopbackGameServer: pipe");
    // Started last, since the loop uses the listening socket and the pipe at once.
    m_acceptThread = std::thread(&LoopbackGameServer::acceptLoop, this);
}

LoopbackGameServer::~LoopbackGameServer() {
    std::vector<std::thread> threads;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Set under the mutex, so a connection being accepted is either already in the list and
        // shut down below, or is closed by acceptLoop itself.
        m_stopping = true;
        for (auto& c : m_connections)
            if (c->open && c->fd >= 0) shutdown(c->fd, SHUT_RDWR);
    }
    // No thread reads this byte, so the pipe stays readable and the one write wakes all the
    // polling threads.
    if (::write(m_wake[1], "x", 1) < 0) {
        // the connections were shut down above; the accept loop ends at the next poll anyway
    }
    // Joined before m_threads is taken, so no connection thread can be added afterwards.
    if (m_acceptThread.joinable()) m_acceptThread.join();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        threads.swap(m_threads);
    }
    // Joined without holding m_mutex, because the connection threads need it to finish.
    for (auto& t : threads) t.join();
    for (auto& c : m_connections)
        if (c->fd >= 0) close(c->fd);
    close(m_listen);
    close(m_wake[0]);
    close(m_wake[1]);
}

void LoopbackGameServer::acceptLoop() {
    for (;;) {
        pollfd fds[2] = {{m_listen, POLLIN, 0}, {m_wake[0], POLLIN, 0}};
        if (poll(fds, 2, -1) < 0) continue;
        if (fds[1].revents) return;
        if (!(fds[0].revents & POLLIN)) continue;
        int fd = accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) continue;
        int one = 1;
        // Turns off Nagle's algorithm, so small writes such as the pieces of sendSplit are not
        // held back to be merged.
        setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        auto conn = std::make_shared<Connection>();
        conn->fd = fd;
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_stopping) {
            close(fd);
            return;
        }
        // Entries are never removed from the list, so the index keeps identifying this connection
        // in the recorded requests.
        conn->index = static_cast<int>(m_connections.size());
        m_connections.push_back(conn);
        m_threads.emplace_back(&LoopbackGameServer::serve, this, conn);
        m_changed.notify_all();
    }
}

// Reads request frames until the client closes (or the server shuts the connection down).
void LoopbackGameServer::serve(std::shared_ptr<Connection> conn) {
    // Bytes received but not yet cut into requests; a request may arrive over several reads.
    std::vector<uint8_t> pending;
    uint8_t chunk[4096];
    for (;;) {
        pollfd fds[2] = {{conn->fd, POLLIN, 0}, {m_wake[0], POLLIN, 0}};
        if (poll(fds, 2, -1) < 0) continue;
        if (fds[1].revents) break;
        ssize_t n = recv(conn->fd, chunk, sizeof chunk, 0);
        bool reset;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            reset = conn->reset;
        }
        // Checked before n, because resetConnection's SHUT_RD makes recv return 0, which would
        // otherwise end in the ordinary close.
        if (reset) {
            // Closed here, where nothing else uses the descriptor; lingering 0 s sends a reset.
            std::lock_guard<std::mutex> writeLock(conn->writeMutex);
            std::lock_guard<std::mutex> lock(m_mutex);
            close(conn->fd);
            conn->fd = -1;
            conn->open = false;
            m_changed.notify_all();
            return;
        }
        if (n <= 0) break;
        pending.insert(pending.end(), chunk, chunk + n);
        for (;;) {
            if (pending.size() < 2) break;
            // Big-endian, and it counts the whole frame including these two bytes: 0x01 0x2C means
            // 300, so nothing is decoded until 300 bytes are pending.
            size_t length = static_cast<size_t>(pending[0]) << 8 | pending[1];
            if (length < 7) {  // not a request: the stream cannot be followed any further
                pending.clear();
                break;
            }
            if (pending.size() < length) break;
            ServerRequest r;
            WireRequest::decode(pending.data(), length, r);
            r.connection = conn->index;
            // Bytes after the frame stay for the next round, so two requests received in one chunk
            // are both handled.
            pending.erase(pending.begin(), pending.begin() + static_cast<std::ptrdiff_t>(length));
            Script script;
            bool silent;
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_requests.push_back(r);
                auto it = m_scripts.find(r.number);
                // Copied out and called after the lock is released, so a script can itself call
                // script or send without deadlocking on m_mutex.
                if (it != m_scripts.end()) script = it->second;
                // Silence only withholds the answer; the request is recorded and the waiters are
                // woken all the same.
                silent = m_silent || conn->stalled;
                m_changed.notify_all();
            }
            if (script && !silent) {
                std::vector<uint8_t> answer = script(r);
                if (!answer.empty()) write(*conn, answer.data(), answer.size());
            }
        }
    }
    closeConn(*conn);
}

void LoopbackGameServer::resetConnection() {
    auto conn = newest();
    if (!conn) return;
    std::lock_guard<std::mutex> lock(m_mutex);
    // Checked again, since newest gave up the lock and the connection may have closed in between.
    if (!conn->open) return;
    linger abort{1, 0};
    setsockopt(conn->fd, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
    // Set before the shutdown, so the woken thread finds the flag.
    conn->reset = true;
    shutdown(conn->fd, SHUT_RD);  // wakes the connection's thread, sends nothing
}

// A second call does nothing. The descriptor is not closed here because the connection's thread
// may still be polling it, and a reused number would then reach a different socket.
void LoopbackGameServer::closeConn(Connection& conn) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!conn.open) return;
    conn.open = false;
    shutdown(conn.fd, SHUT_RDWR);
    m_changed.notify_all();
}

bool LoopbackGameServer::write(Connection& conn, const uint8_t* data, size_t size) {
    std::lock_guard<std::mutex> lock(conn.writeMutex);
    size_t done = 0;
    while (done < size) {
        // send may take only part of the data, hence the loop. MSG_NOSIGNAL makes a closed peer an
        // error return instead of a SIGPIPE that would end the test process.
        ssize_t n = ::send(conn.fd, data + done, size - done, MSG_NOSIGNAL);
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

std::shared_ptr<LoopbackGameServer::Connection> LoopbackGameServer::newest() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    for (auto it = m_connections.rbegin(); it != m_connections.rend(); ++it)
        if ((*it)->open) return *it;
    return nullptr;
}

void LoopbackGameServer::script(uint16_t number, Script answer) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_scripts[number] = std::move(answer);
}

// The time is captured once, so each heartbeat gets the same value until this is called again.
void LoopbackGameServer::answerHeartbeats(uint32_t serverTime) {
    script(10013, [serverTime](const ServerRequest&) { return WireFrame(10014).u32(serverTime).bytes(); });
}

void LoopbackGameServer::setSilent(bool silent) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_silent = silent;
}

WireFrame LoopbackGameServer::push(uint16_t number) {
    // The result of send is dropped here; a test that must know whether the bytes went out calls
    // send itself.
    return WireFrame(number, [this](const std::vector<uint8_t>& bytes) { send(bytes); });
}

bool LoopbackGameServer::send(const std::vector<uint8_t>& bytes) {
    auto conn = newest();
    return conn && write(*conn, bytes.data(), bytes.size());
}

// Cuts are ascending offsets from the start of the bytes: 10 bytes with cuts 2 and 5 go out as 2,
// 3 and 5 bytes. A cut at 0, a repeated one or one at or past the end is skipped.
bool LoopbackGameServer::sendSplit(const std::vector<uint8_t>& bytes, const std::vector<size_t>& cuts, int pauseMs) {
    auto conn = newest();
    if (!conn) return false;
    size_t at = 0;
    for (size_t cut : cuts) {
        if (cut <= at || cut >= bytes.size()) continue;
        if (!write(*conn, bytes.data() + at, cut - at)) return false;
        at = cut;
        std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs));
    }
    return write(*conn, bytes.data() + at, bytes.size() - at);
}

bool LoopbackGameServer::sendThenClose(const std::vector<uint8_t>& bytes, size_t keep) {
    auto conn = newest();
    if (!conn) return false;
    // A keep larger than the frame sends the whole frame.
    bool ok = write(*conn, bytes.data(), std::min(keep, bytes.size()));
    closeConn(*conn);
    return ok;
}

bool LoopbackGameServer::sendThenStall(const std::vector<uint8_t>& bytes, size_t keep) {
    auto conn = newest();
    if (!conn) return false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Set before the write, so requests read from now on get no scripted answer behind the
        // partial frame. Nothing clears it, but send and push still write to this connection.
        conn->stalled = true;
    }
    return write(*conn, bytes.data(), std::min(keep, bytes.size()));
}

void LoopbackGameServer::closeConnection() {
    if (auto conn = newest()) closeConn(*conn);
}

std::vector<ServerRequest> LoopbackGameServer::requests() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_requests;
}

std::vector<ServerRequest> LoopbackGameServer::requests(uint16_t number) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<ServerRequest> out;
    for (const auto& r : m_requests)
        if (r.number == number) out.push_back(r);
    return out;
}

size_t LoopbackGameServer::requestCount(uint16_t number) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    size_t n = 0;
    for (const auto& r : m_requests) n += r.number == number;
    return n;
}

int LoopbackGameServer::connectionCount() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Includes connections that have since closed.
    return static_cast<int>(m_connections.size());
}

int LoopbackGameServer::openConnections() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    int n = 0;
    for (const auto& c : m_connections) n += c->open;
    return n;
}

bool LoopbackGameServer::waitForRequests(uint16_t number, size_t count, int timeoutMs) const {
    std::unique_lock<std::mutex> lock(m_mutex);
    // Counts from the server's start, so a test that waits for a second request passes 2, not 1.
    return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] {
        size_t n = 0;
        for (const auto& r : m_requests) n += r.number == number;
        return n >= count;
    });
}

bool LoopbackGameServer::waitForConnections(int count, int timeoutMs) const {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                              [&] { return static_cast<int>(m_connections.size()) >= count; });
}

bool LoopbackGameServer::waitForOpenConnections(int count, int timeoutMs) const {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] {
        int n = 0;
        for (const auto& c : m_connections) n += c->open;
        // Needs the exact number, unlike waitForConnections, so waiting for 0 means that all
        // clients are gone.
        return n == count;
    });
}

}  // namespace testsupport
