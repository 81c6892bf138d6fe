/*
 * Turns a host and port into one connected TCP descriptor in two steps: the host is reduced to a
 * single numeric address, then that address is resolved again with the port and its results are
 * tried in turn until one connects. The quit flag is checked before each try and between the poll
 * slices of a pending connect, but not during name resolution. The caller owns the returned
 * descriptor; failed tries close their own.
 */
#include "Common/SocketConnector.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/Log.h"

int SocketConnector::connectTo(const std::string& host, int port, int receiveTimeoutMs, const std::atomic<bool>& quit) {
    engine::log("ip:%s,port:%d", host.c_str(), port);
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    int rc = getaddrinfo(host.c_str(), nullptr, &hints, &found);
    if (rc != 0) {
        engine::log("getaddrinfo error:%d", rc);
        return -1;
    }
    const addrinfo* chosen = nullptr;
    for (const addrinfo* cur = found; cur; cur = cur->ai_next) {
        engine::log("curr->ai_family:%d", cur->ai_family);
        // Keeps the first usable result but walks on, so that the family of each result is logged.
        if (!chosen && (cur->ai_family == AF_INET || cur->ai_family == AF_INET6)) chosen = cur;
    }
    if (!chosen) {
        freeaddrinfo(found);
        return -1;
    }
    char numeric[NI_MAXHOST] = {0};
    int family = chosen->ai_family;
    rc = getnameinfo(chosen->ai_addr, chosen->ai_addrlen, numeric, sizeof numeric, nullptr, 0, NI_NUMERICHOST);
    // chosen points into this list, so it is freed only now, after its last use; family was copied
    // out before.
    freeaddrinfo(found);
    if (rc != 0) {
        std::fprintf(stderr, "getaddrinfo error:: [%s]\n", gai_strerror(rc));
        return -1;
    }
    char service[16];
    std::snprintf(service, sizeof service, "%d", port);
    hints = addrinfo{};
    hints.ai_family = family;
    hints.ai_socktype = SOCK_STREAM;
    // The host is numeric by now, so this second call does no name lookup.
    hints.ai_flags = AI_NUMERICHOST | AI_NUMERICSERV;
    rc = getaddrinfo(numeric, service, &hints, &found);
    if (rc != 0) {
        std::fprintf(stderr, "getaddrinfo error:: [%s]\n", gai_strerror(rc));
        return -1;
    }
    int fd = -1;
    for (const addrinfo* cur = found; cur && fd < 0 && !quit.load(); cur = cur->ai_next) {
        fd = connectOne(cur->ai_family, cur->ai_socktype, cur->ai_protocol, cur->ai_addr, cur->ai_addrlen,
                        receiveTimeoutMs, quit);
        // Ends the tries and becomes -1, so that callers see a single failure value.
        if (fd == -2) {  // the socket could not be set up: no socket at all
            fd = -1;
            break;
        }
    }
    freeaddrinfo(found);
    return fd;
}

// -1: this address failed (try the next); -2: the socket's time-out could not be set.
int SocketConnector::connectOne(int family, int type, int protocol, const void* addr, unsigned addrLen,
                                int receiveTimeoutMs, const std::atomic<bool>& quit) {
    int fd = socket(family, type | SOCK_CLOEXEC, protocol);
    if (fd < 0) {
        engine::log("connect failed. errcode:%d\n", errno);
        return -1;
    }
    timeval tv{};
    // 1500 ms becomes 1 s and 500000 us; tv_usec has to stay below one million.
    tv.tv_sec = receiveTimeoutMs / 1000;
    tv.tv_usec = (receiveTimeoutMs % 1000) * 1000;
    if (setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv) != 0) {
        engine::log("setsockopt failed. errcode:%d\n", errno);
        close(fd);
        return -2;
    }
    // A blocking connect in effect, waited for in slices so that the quit flag is seen.
    int flags = fcntl(fd, F_GETFL, 0);
    fcntl(fd, F_SETFL, flags | O_NONBLOCK);
    int rc = connect(fd, static_cast<const sockaddr*>(addr), addrLen);
    int err = rc == 0 ? 0 : errno;
    if (rc != 0 && err == EINPROGRESS) {
        // Stands as the result when the quit flag ends the loop, so a stopped connect takes the
        // failure path below and its socket is closed.
        err = ETIMEDOUT;
        while (!quit.load()) {
            pollfd p{fd, POLLOUT, 0};
            int n = poll(&p, 1, 100);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                err = errno;
                break;
            }
            if (n == 0) continue;
            socklen_t len = sizeof err;
            // Writable only means that the attempt has ended; SO_ERROR tells how, with 0 for
            // connected.
            if (getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len) != 0) err = errno;
            break;
        }
    }
    if (err != 0) {
        engine::log("connect failed. errcode:%d\n", err);
        close(fd);
        return -1;
    }
    // Back to blocking mode: on a non-blocking socket a receive would return at once instead of
    // waiting up to its time-out.
    fcntl(fd, F_SETFL, flags);
    return fd;
}
