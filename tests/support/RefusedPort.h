// A loopback port that refuses connections for as long as the object lives.
#pragma once

namespace testsupport {

// Holds a TCP socket bound to 127.0.0.1 at an ephemeral port without listening: connecting to
// it is refused, and no other server (of this process or another test program running in
// parallel) can take the port meanwhile, as it could take the port of a server that was closed.
class RefusedPort {
public:
    RefusedPort();
    ~RefusedPort();
    RefusedPort(const RefusedPort&) = delete;
    RefusedPort& operator=(const RefusedPort&) = delete;

    int port() const { return m_port; }

private:
    int m_fd = -1;
    int m_port = 0;
};

}  // namespace testsupport
