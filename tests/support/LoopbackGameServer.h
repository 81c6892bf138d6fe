// A game server on 127.0.0.1 for the socket client's tests: real TCP, its own framing code.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "support/WireFrame.h"

namespace testsupport {

// A request as the server read it, with the connection (0, 1, ... in accept order) it came on.
struct ServerRequest : WireRequest {
    int connection = 0;
};

// Listens at an ephemeral port from construction; every connection gets its own thread that
// decodes and records request frames and answers from the script. Answers and pushes go to the
// newest connection. It can split a frame across writes, send part of a frame and then close or
// go quiet, stay silent, and close a connection; a client that reconnects is accepted again.
// Destruction ends every connection and joins every thread.
class LoopbackGameServer {
public:
    // Computes the answers (frame bytes, possibly several frames) to one request.
    using Script = std::function<std::vector<uint8_t>(const ServerRequest&)>;

    LoopbackGameServer();
    ~LoopbackGameServer();
    LoopbackGameServer(const LoopbackGameServer&) = delete;
    LoopbackGameServer& operator=(const LoopbackGameServer&) = delete;

    int port() const { return m_port; }

    // --- script (answers written by the connection's thread as each request is read)
    void script(uint16_t number, Script answer);
    // 10013 → 10014 with that server time.
    void answerHeartbeats(uint32_t serverTime);
    // A silent server records requests and answers nothing.
    void setSilent(bool silent);

    // --- writes to the newest connection (false when none is open)
    // push() of the returned frame writes it whole.
    WireFrame push(uint16_t number);
    bool send(const std::vector<uint8_t>& bytes);
    // Writes the bytes in pieces cut at the given offsets, pausing between pieces.
    bool sendSplit(const std::vector<uint8_t>& bytes, const std::vector<size_t>& cuts, int pauseMs = 30);
    // Writes the first `keep` bytes, then closes the connection.
    bool sendThenClose(const std::vector<uint8_t>& bytes, size_t keep);
    // Writes the first `keep` bytes, then goes silent (the connection stays open).
    bool sendThenStall(const std::vector<uint8_t>& bytes, size_t keep);
    void closeConnection();
    // Resets the newest connection: an abortive close, so the client's next receive or write
    // fails instead of reading the end of the stream.
    void resetConnection();

    // --- what happened
    std::vector<ServerRequest> requests() const;
    std::vector<ServerRequest> requests(uint16_t number) const;
    size_t requestCount(uint16_t number) const;
    int connectionCount() const;
    int openConnections() const;
    // Wait on a condition (never a sleep); false on time-out.
    bool waitForRequests(uint16_t number, size_t count, int timeoutMs = 5000) const;
    bool waitForConnections(int count, int timeoutMs = 5000) const;
    bool waitForOpenConnections(int count, int timeoutMs = 5000) const;

private:
    struct Connection;
    void acceptLoop();
    void serve(std::shared_ptr<Connection> conn);
    std::shared_ptr<Connection> newest() const;
    bool write(Connection& conn, const uint8_t* data, size_t size);
    void closeConn(Connection& conn);

    int m_listen = -1;
    int m_wake[2] = {-1, -1};
    int m_port = 0;
    std::thread m_acceptThread;

    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    bool m_stopping = false;
    bool m_silent = false;
    std::vector<std::shared_ptr<Connection>> m_connections;
    std::vector<std::thread> m_threads;
    std::vector<ServerRequest> m_requests;
    std::map<uint16_t, Script> m_scripts;
};

}  // namespace testsupport
