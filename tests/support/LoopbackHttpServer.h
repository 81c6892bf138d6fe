// A scripted HTTP server on 127.0.0.1 for tests of the HTTP client, the updater and the account server.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace testsupport {

// One request as the server read it.
struct HttpRecordedRequest {
    std::string method;
    std::string path;   // without the query, as sent (not decoded)
    std::string query;  // after "?", as sent
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    // The first header of that name, any case; empty when absent.
    std::string header(const std::string& name) const;
};

// What the server does with a request.
struct HttpAnswer {
    enum class Mode {
        Answer,   // status, headers and body
        CutBody,  // announces the whole body's length, sends cutAfter bytes of it, closes
        Close,    // closes without answering
        Silent,   // never answers; holds the connection until the client or the server ends it
    };
    Mode mode = Mode::Answer;
    int status = 200;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    int delayMs = 0;        // waits this long before answering (or closing)
    size_t cutAfter = 0;

    static HttpAnswer ok(std::string body, std::string contentType = "text/plain");
    static HttpAnswer json(std::string body) { return ok(std::move(body), "application/json"); }
    static HttpAnswer withStatus(int status, std::string body = "");
    static HttpAnswer cut(std::string body, size_t sentBytes);
    static HttpAnswer close();
    static HttpAnswer silent();
    HttpAnswer& after(int ms) {
        delayMs = ms;
        return *this;
    }
    HttpAnswer& header(const std::string& name, const std::string& value) {
        headers.emplace_back(name, value);
        return *this;
    }
};

// Listens on 127.0.0.1 at an ephemeral port from construction; each connection is served on its
// own thread, one request per connection ("Connection: close"). An answer is chosen in order:
// a one-time answer queued for the path, the handler, the answer scripted for method and path,
// then for the path, a file of the served folder, else 404. Destruction stops everything: silent
// and slow answers end at once and every thread is joined.
class LoopbackHttpServer {
public:
    LoopbackHttpServer();
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    int port() const { return m_port; }
    // "http://127.0.0.1:PORT/".
    std::string baseUrl() const;
    std::string url(const std::string& path) const;  // path without its leading "/"

    // GET and HEAD of "/a/b" serve folder + "a/b" ("..", backslashes and absolute names refused).
    void serveFolder(const std::string& folder);
    void script(const std::string& path, HttpAnswer answer);
    void script(const std::string& method, const std::string& path, HttpAnswer answer);
    // Answers queued per path, used once each before anything else (a 503, then a 200 ...).
    void scriptOnce(const std::string& path, HttpAnswer answer);
    // Decides dynamically; returns false to fall through to the scripts.
    using Handler = std::function<bool(const HttpRecordedRequest&, HttpAnswer&)>;
    void setHandler(Handler handler);

    std::vector<HttpRecordedRequest> requests() const;
    size_t requestCount() const;
    // Waits (on a condition, not a sleep) until n requests have been read; false on time-out.
    bool waitForRequests(size_t n, int timeoutMs = 5000) const;

    void stop();

private:
    void acceptLoop();
    void serve(int fd);
    HttpAnswer choose(const HttpRecordedRequest& request);
    bool readRequest(int fd, HttpRecordedRequest& out);
    bool waitReadable(int fd) const;
    bool pause(int ms);
    void lingerUntilClosed(int fd);
    void forget(int fd);

    int m_listen = -1;
    int m_wake[2] = {-1, -1};
    int m_port = 0;
    std::thread m_acceptThread;

    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    bool m_stopping = false;
    std::vector<std::thread> m_connections;
    std::vector<int> m_openFds;
    std::vector<HttpRecordedRequest> m_requests;
    std::string m_folder;
    std::map<std::string, HttpAnswer> m_scripts;  // "METHOD path" or " path"
    std::map<std::string, std::deque<HttpAnswer>> m_once;
    Handler m_handler;
};

}  // namespace testsupport
