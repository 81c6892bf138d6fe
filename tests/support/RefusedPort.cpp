#include "support/RefusedPort.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace testsupport {

// No SO_REUSEADDR: a bound port without it cannot be bound by anyone else, and the kernel
// neither hands it out to another bind at port 0 nor uses it as the source of a connection.
RefusedPort::RefusedPort() {
    m_fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_fd < 0) throw std::runtime_error("RefusedPort: socket");
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    socklen_t len = sizeof addr;
    if (bind(m_fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        getsockname(m_fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        close(m_fd);
        throw std::runtime_error("RefusedPort: bind");
    }
    m_port = ntohs(addr.sin_port);
}

RefusedPort::~RefusedPort() { close(m_fd); }

}  // namespace testsupport
