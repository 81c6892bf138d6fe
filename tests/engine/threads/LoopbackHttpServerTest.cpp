/*
 * Drives the loopback HTTP server over plain TCP sockets rather than an HTTP client, so the tests
 * can compare the exact bytes of a reply. The helpers connect, send one request and collect
 * everything until the peer closes; the tests script the answers first and then check both the
 * reply and what the server recorded. Reading to end of stream relies on the server closing the
 * connection after its answer. The silent and delayed answers are therefore driven through bare
 * descriptors, whose connections stay open until the server is destroyed.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

#include "support/LoopbackHttpServer.h"
#include "support/TempDir.h"

using testsupport::HttpAnswer;
using testsupport::LoopbackHttpServer;

namespace {

// Returns a connected descriptor that the caller must close, or -1 when the connection is refused,
// in which case the descriptor is already closed here.
int connectTo(int port) {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(static_cast<uint16_t>(port));
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Sends a raw request and reads until the server closes.
std::string rawExchange(int port, const std::string& raw) {
    int fd = connectTo(port);
    // The marker text keeps a failed connection apart from a server that accepts and closes
    // without a byte, which yields an empty string.
    if (fd < 0) return "<no connection>";
    ::send(fd, raw.data(), raw.size(), MSG_NOSIGNAL);
    std::string out;
    char buf[4096];
    ssize_t n;
    while ((n = ::recv(fd, buf, sizeof buf, 0)) > 0) out.append(buf, static_cast<size_t>(n));
    ::close(fd);
    return out;
}

std::string get(int port, const std::string& target) {
    return rawExchange(port, "GET " + target + " HTTP/1.1\r\nHost: x\r\n\r\n");
}

TEST(LoopbackHttpServerTest, RecordsMethodPathQueryHeadersAndBody) {
    LoopbackHttpServer server;
    server.script("POST", "/login", HttpAnswer::json("{}"));
    std::string reply = rawExchange(server.port(),
                                 "POST /login?account=a%20b&t=1 HTTP/1.1\r\nHost: x\r\nX-Key: v\r\n"
                                 "Content-Length: 5\r\n\r\nhello");
    // With a start position of 0, rfind can match at the very beginning or not at all, so a result
    // of 0 means the reply starts with this text.
    EXPECT_EQ(reply.rfind("HTTP/1.1 200 OK\r\n", 0), 0u) << reply;
    EXPECT_NE(reply.find("Content-Type: application/json\r\n"), std::string::npos);
    EXPECT_EQ(reply.substr(reply.size() - 2), "{}");
    auto seen = server.requests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "POST");
    EXPECT_EQ(seen[0].path, "/login");
    // The query is kept undecoded: %20 stays as sent, while the path is cut off before the
    // question mark.
    EXPECT_EQ(seen[0].query, "account=a%20b&t=1");
    // The header was sent as X-Key, so this lookup also shows that names match regardless of case.
    EXPECT_EQ(seen[0].header("x-key"), "v");
    EXPECT_EQ(seen[0].body, "hello");
}

TEST(LoopbackHttpServerTest, ChoosesOneTimeAnswersThenHandlerThenScriptsThenFolderThen404) {
    testsupport::TempDir dir;
    dir.write("res/a.txt", "file a");
    dir.write("secret.txt", "outside");
    LoopbackHttpServer server;
    server.serveFolder(dir.path() + "res");
    server.script("/p", HttpAnswer::ok("scripted"));
    // The one-time answer is used up by the first request for /p, which is why the third request
    // for the same path gets the scripted text.
    server.scriptOnce("/p", HttpAnswer::withStatus(503));
    server.setHandler([](const testsupport::HttpRecordedRequest& r, HttpAnswer& a) {
        // Returning false passes the request on to the scripts and the folder; returning true
        // makes the filled answer final.
        if (r.query != "dyn=1") return false;
        a = HttpAnswer::ok("dynamic");
        return true;
    });
    EXPECT_EQ(get(server.port(), "/p").rfind("HTTP/1.1 503", 0), 0u);
    EXPECT_NE(get(server.port(), "/p?dyn=1").find("dynamic"), std::string::npos);
    EXPECT_NE(get(server.port(), "/p").find("scripted"), std::string::npos);
    EXPECT_NE(get(server.port(), "/a.txt").find("file a"), std::string::npos);
    // The served folder is res, so this target points at a file that exists one level above it;
    // the 404 shows that the folder's answers stop at its own root.
    EXPECT_EQ(get(server.port(), "/../secret.txt").rfind("HTTP/1.1 404", 0), 0u);
    EXPECT_EQ(get(server.port(), "/missing").rfind("HTTP/1.1 404", 0), 0u);
    // Requests that end in 404 are counted as well, so the six calls above give six.
    EXPECT_EQ(server.requestCount(), 6u);
}

TEST(LoopbackHttpServerTest, CutBodyAnnouncesTheWholeLengthAndNotModifiedHasNoBody) {
    LoopbackHttpServer server;
    server.script("/cut", HttpAnswer::cut("0123456789", 3));
    server.script("/same", HttpAnswer::withStatus(304, "ignored"));
    std::string cut = get(server.port(), "/cut");
    EXPECT_NE(cut.find("Content-Length: 10\r\n"), std::string::npos);
    // Adding 4 skips the blank line that ends the headers. Three bytes arrive although the header
    // announced ten, which is how a broken transfer looks to a client.
    EXPECT_EQ(cut.substr(cut.find("\r\n\r\n") + 4), "012");
    std::string same = get(server.port(), "/same");
    EXPECT_EQ(same.rfind("HTTP/1.1 304 Not Modified\r\n", 0), 0u);
    EXPECT_EQ(same.substr(same.find("\r\n\r\n") + 4), "");
}

TEST(LoopbackHttpServerTest, ClosedAnswerSendsNothing) {
    LoopbackHttpServer server;
    server.script("/x", HttpAnswer::close());
    EXPECT_EQ(get(server.port(), "/x"), "");
}

TEST(LoopbackHttpServerTest, DestructionEndsSilentAndSlowConnectionsAtOnce) {
    auto start = std::chrono::steady_clock::now();
    int silentFd = -1, slowFd = -1;
    {
        LoopbackHttpServer server;
        server.script("/silent", HttpAnswer::silent());
        server.script("/slow", HttpAnswer::ok("x").after(60000));
        silentFd = connectTo(server.port());
        slowFd = connectTo(server.port());
        std::string a = "GET /silent HTTP/1.1\r\n\r\n", b = "GET /slow HTTP/1.1\r\n\r\n";
        ::send(silentFd, a.data(), a.size(), MSG_NOSIGNAL);
        ::send(slowFd, b.data(), b.size(), MSG_NOSIGNAL);
        // Both requests must have arrived before the scope ends; otherwise the destructor might
        // meet idle connections instead of one held silent and one waiting out its delay.
        ASSERT_TRUE(server.waitForRequests(2));
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    char c;
    // An orderly close reads as 0 and a reset as -1, and either is accepted.
    EXPECT_LE(::recv(silentFd, &c, 1, 0), 0);  // the server side is gone
    ::close(silentFd);
    ::close(slowFd);
}

}  // namespace
