// Resolves the server address and opens the TCP connection of the socket client.
#pragma once

#include <atomic>
#include <string>

// Blocking from the caller's view, but the connect itself waits in short slices so that a stop
// (the quit flag) ends it without a signal.
class SocketConnector {
public:
    // Resolves host (an address or a name, any family), takes the first IPv4 or IPv6 result, and
    // connects to its numeric form and port with the given receive time-out on the socket.
    // Returns the connected descriptor, or -1 (the reason is logged).
    static int connectTo(const std::string& host, int port, int receiveTimeoutMs, const std::atomic<bool>& quit);

private:
    static int connectOne(int family, int type, int protocol, const void* addr, unsigned addrLen,
                          int receiveTimeoutMs, const std::atomic<bool>& quit);
};
