/*
 * Runs a small HTTP/1.1 server on loopback sockets: an accept thread hands each connection to its
 * own thread, which reads one request, records it, chooses an answer, sends it and closes.
 * Scripts, recorded requests and open descriptors are shared under m_mutex. Blocking waits on
 * sockets also poll the wake pipe, and timed pauses wait on m_changed, so stop() can end both
 * kinds. The descriptors of the listener and the pipe must outlive the threads, which is why they
 * are closed only after stop() has joined them.
 */
#include "support/LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <strings.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace testsupport {

namespace {

const size_t kMaxHead = 64 * 1024;
// Compared with the announced length before the body is read: exactly 16 MiB passes, one byte more
// ends the connection without an answer or a record.
const size_t kMaxBody = 16 * 1024 * 1024;

const char* reason(int status) {
    switch (status) {
        case 200: return "OK";
        case 201: return "Created";
        case 204: return "No Content";
        case 301: return "Moved Permanently";
        case 302: return "Found";
        case 304: return "Not Modified";
        case 400: return "Bad Request";
        case 403: return "Forbidden";
        case 404: return "Not Found";
        case 500: return "Internal Server Error";
        case 503: return "Service Unavailable";
        default: return "Status";
    }
}

// Loops because send() may take only part of the data. MSG_NOSIGNAL turns a write to a closed
// connection into an error instead of a SIGPIPE that would kill the test process; the rest of the
// answer is then dropped silently.
void sendAll(int fd, const std::string& data) {
    size_t sent = 0;
    while (sent < data.size()) {
        ssize_t n = ::send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;
        sent += static_cast<size_t>(n);
    }
}

std::string lower(std::string s) {
    // The cast to unsigned char matters: tolower() is undefined for negative values, which bytes
    // above 127 can be in a signed char.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Compares whole path parts, so "a/../b" is refused while "a..b/c" passes. An empty name is
// refused too, so "/" never maps to the folder itself.
bool safeRelative(const std::string& p) {
    if (p.empty() || p[0] == '/' || p.find('\\') != std::string::npos) return false;
    std::stringstream ss(p);
    std::string part;
    while (std::getline(ss, part, '/'))
        if (part == "..") return false;
    return true;
}

}  // namespace

std::string HttpRecordedRequest::header(const std::string& name) const {
    for (const auto& h : headers)
        if (strcasecmp(h.first.c_str(), name.c_str()) == 0) return h.second;
    return std::string();
}

HttpAnswer HttpAnswer::ok(std::string body, std::string contentType) {
    HttpAnswer a;
    a.body = std::move(body);
    a.headers.emplace_back("Content-Type", std::move(contentType));
    return a;
}

HttpAnswer HttpAnswer::withStatus(int status, std::string body) {
    HttpAnswer a;
    a.status = status;
    a.body = std::move(body);
    return a;
}

HttpAnswer HttpAnswer::cut(std::string body, size_t sentBytes) {
    HttpAnswer a;
    a.mode = Mode::CutBody;
    a.body = std::move(body);
    // Clamped against the moved-to body, as the parameter is already moved from. With a 10-byte
    // body and sentBytes 50, cutAfter becomes 10 and the whole body goes out.
    a.cutAfter = std::min(sentBytes, a.body.size());
    return a;
}

HttpAnswer HttpAnswer::close() {
    HttpAnswer a;
    a.mode = Mode::Close;
    return a;
}

HttpAnswer HttpAnswer::silent() {
    HttpAnswer a;
    a.mode = Mode::Silent;
    return a;
}

LoopbackHttpServer::LoopbackHttpServer() {
    m_listen = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_listen < 0 || ::pipe2(m_wake, O_CLOEXEC | O_NONBLOCK) != 0) throw std::runtime_error("socket");
    int one = 1;
    ::setsockopt(m_listen, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel pick a free port; getsockname() below reads back which one, so
    // parallel test runs do not collide.
    addr.sin_port = 0;
    socklen_t len = sizeof addr;
    if (::bind(m_listen, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(m_listen, 64) != 0 ||
        ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
        throw std::runtime_error("bind");
    m_port = ntohs(addr.sin_port);
    // Started last, since the loop uses the listener and the pipe at once. A client that connects
    // before the thread runs waits in the listen backlog.
    m_acceptThread = std::thread([this] { acceptLoop(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
    stop();
    ::close(m_listen);
    ::close(m_wake[0]);
    ::close(m_wake[1]);
}

std::string LoopbackHttpServer::baseUrl() const { return "http://127.0.0.1:" + std::to_string(m_port) + "/"; }

std::string LoopbackHttpServer::url(const std::string& path) const { return baseUrl() + path; }

void LoopbackHttpServer::serveFolder(const std::string& folder) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Ends the name with a slash because choose() simply appends the relative path: "data" becomes
    // "data/". An empty name stays empty, which turns file serving off.
    m_folder = folder.empty() || folder.back() == '/' ? folder : folder + "/";
}

void LoopbackHttpServer::script(const std::string& path, HttpAnswer answer) { script("", path, std::move(answer)); }

void LoopbackHttpServer::script(const std::string& method, const std::string& path, HttpAnswer answer) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // An empty method gives the key " /a", the fallback choose() tries after "GET /a". Scripting
    // the same key again replaces the earlier answer.
    m_scripts[method + " " + path] = std::move(answer);
}

void LoopbackHttpServer::scriptOnce(const std::string& path, HttpAnswer answer) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_once[path].push_back(std::move(answer));
}

void LoopbackHttpServer::setHandler(Handler handler) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_handler = std::move(handler);
}

std::vector<HttpRecordedRequest> LoopbackHttpServer::requests() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_requests;
}

size_t LoopbackHttpServer::requestCount() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_requests.size();
}

bool LoopbackHttpServer::waitForRequests(size_t n, int timeoutMs) const {
    std::unique_lock<std::mutex> lock(m_mutex);
    // Counts every request since construction, not just new ones, so it returns at once when n
    // have already been recorded.
    return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return m_requests.size() >= n; });
}

// Wakes every waiting thread, cuts every open connection and joins all threads. Idempotent.
void LoopbackHttpServer::stop() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_stopping && !m_acceptThread.joinable()) return;
        m_stopping = true;
        // Shutdown wakes threads blocked in recv() or send(), but closing stays with the serving
        // thread. As forget() removes and closes under this same mutex, no descriptor in the list
        // can be a reused number.
        for (int fd : m_openFds) ::shutdown(fd, SHUT_RDWR);
    }
    m_changed.notify_all();
    // No thread reads this byte back, so the pipe stays readable and each later poll on it returns
    // too, however many threads are waiting.
    char c = 1;
    (void)!::write(m_wake[1], &c, 1);
    if (m_acceptThread.joinable()) m_acceptThread.join();
    std::vector<std::thread> threads;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Taken only after the accept thread is joined, since that thread alone adds connections.
        // The joins run without the mutex because forget() needs it to finish.
        threads.swap(m_connections);
    }
    for (std::thread& t : threads) t.join();
}

void LoopbackHttpServer::acceptLoop() {
    for (;;) {
        pollfd fds[2] = {{m_listen, POLLIN, 0}, {m_wake[0], POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) continue;
        if (fds[1].revents) return;
        if (!(fds[0].revents & POLLIN)) continue;
        int fd = ::accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) continue;
        std::lock_guard<std::mutex> lock(m_mutex);
        // Covers a connection accepted while stop() runs: either stop() finds the descriptor in
        // the list and shuts it down, or the flag is seen here.
        if (m_stopping) {
            ::close(fd);
            return;
        }
        // The descriptor is listed before its thread starts, and the lock is held over both steps,
        // so forget() cannot run ahead of the entry it removes.
        m_openFds.push_back(fd);
        m_connections.emplace_back([this, fd] { serve(fd); });
    }
}

// Waits until fd has data (or was closed) or the server stops; false on stop.
bool LoopbackHttpServer::waitReadable(int fd) const {
    pollfd fds[2] = {{fd, POLLIN, 0}, {m_wake[0], POLLIN, 0}};
    for (;;) {
        int n = ::poll(fds, 2, -1);
        if (n < 0) continue;
        if (fds[1].revents) return false;
        // Errors and hang-ups count as readable as well; the caller's recv() then tells data from
        // the end of the connection.
        if (fds[0].revents) return true;
    }
}

// Sleeps up to ms unless the server stops first; false when it stopped.
bool LoopbackHttpServer::pause(int ms) {
    std::unique_lock<std::mutex> lock(m_mutex);
    // wait_for() returns the value of m_stopping, hence the negation. Notifications for new
    // requests only recheck the flag and do not shorten the pause.
    return !m_changed.wait_for(lock, std::chrono::milliseconds(ms), [this] { return m_stopping; });
}

// After the answer: reads until the client closes (at most a second), so that closing does not
// reset a connection whose client has not read the answer yet.
void LoopbackHttpServer::lingerUntilClosed(int fd) {
    char buf[1024];
    for (;;) {
        pollfd fds[2] = {{fd, POLLIN, 0}, {m_wake[0], POLLIN, 0}};
        // The 1000 ms start anew with each poll, so they limit how long the client may stay quiet.
        if (::poll(fds, 2, 1000) <= 0 || fds[1].revents) return;
        if (::recv(fd, buf, sizeof buf, 0) <= 0) return;
    }
}

bool LoopbackHttpServer::readRequest(int fd, HttpRecordedRequest& out) {
    std::string data;
    size_t headEnd;
    char buf[8192];
    // Searches all data again after each read, so a blank line split between two reads is still
    // found. The size is checked before reading: at exactly 65536 bytes one more read of up to
    // 8192 is allowed.
    while ((headEnd = data.find("\r\n\r\n")) == std::string::npos) {
        if (data.size() > kMaxHead || !waitReadable(fd)) return false;
        ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n <= 0) return false;
        data.append(buf, static_cast<size_t>(n));
    }
    std::istringstream head(data.substr(0, headEnd));
    std::string line, target, version;
    std::getline(head, line);
    std::istringstream requestLine(line);
    // Extraction stops at whitespace, which drops the trailing carriage return. "GET /a/b?x=1
    // HTTP/1.1" gives path "/a/b" and query "x=1".
    requestLine >> out.method >> target >> version;
    size_t q = target.find('?');
    out.path = target.substr(0, q);
    out.query = q == std::string::npos ? "" : target.substr(q + 1);
    while (std::getline(head, line)) {
        // The last header line has no carriage return, since the head was cut just before the
        // final blank line, so its presence is tested.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        size_t colon = line.find(':');
        if (colon == std::string::npos) continue;
        size_t v = line.find_first_not_of(" \t", colon + 1);
        out.headers.emplace_back(line.substr(0, colon), v == std::string::npos ? "" : line.substr(v));
    }
    // A request without Content-Length gets length 0 and is recorded with an empty body.
    size_t length = std::strtoul(out.header("Content-Length").c_str(), nullptr, 10);
    if (length > kMaxBody) return false;
    // A client that sent this header may hold its body back until the interim answer arrives, so
    // it must go out before the loop below waits for the body.
    if (lower(out.header("Expect")) == "100-continue") sendAll(fd, "HTTP/1.1 100 Continue\r\n\r\n");
    // The reads above may have gone past the head. With headEnd at 100 and 150 bytes read, 46
    // bytes of body are already here; the final resize drops what exceeds the length.
    out.body = data.substr(headEnd + 4);
    while (out.body.size() < length) {
        if (!waitReadable(fd)) return false;
        ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n <= 0) return false;
        out.body.append(buf, static_cast<size_t>(n));
    }
    out.body.resize(length);
    return true;
}

// One-time answers are moved out and used up, whatever the method; scripted ones are copied and
// serve again.
HttpAnswer LoopbackHttpServer::choose(const HttpRecordedRequest& request) {
    Handler handler;
    std::string folder;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto once = m_once.find(request.path);
        if (once != m_once.end() && !once->second.empty()) {
            HttpAnswer a = std::move(once->second.front());
            once->second.pop_front();
            return a;
        }
        handler = m_handler;
        folder = m_folder;
    }
    HttpAnswer answer;
    // Called without the mutex, so a handler may use the server's own methods without deadlock.
    // Several connection threads can be in it at once, so state it shares needs its own lock. What
    // it wrote to the answer is dropped when it returns false.
    if (handler && handler(request, answer)) return answer;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_scripts.find(request.method + " " + request.path);
        if (it == m_scripts.end()) it = m_scripts.find(" " + request.path);
        if (it != m_scripts.end()) return it->second;
    }
    std::string relative = request.path.empty() ? "" : request.path.substr(1);
    if (!folder.empty() && (request.method == "GET" || request.method == "HEAD") && safeRelative(relative)) {
        std::ifstream in(folder + relative, std::ios::binary);
        if (in) {
            std::ostringstream ss;
            ss << in.rdbuf();
            return HttpAnswer::ok(ss.str(), "application/octet-stream");
        }
    }
    return HttpAnswer::withStatus(404, "not found");
}

// A request is recorded before its answer is chosen, so waitForRequests() can return while the
// client still waits. Requests that could not be read in full are not recorded.
void LoopbackHttpServer::serve(int fd) {
    HttpRecordedRequest request;
    if (readRequest(fd, request)) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_requests.push_back(request);
        }
        m_changed.notify_all();
        HttpAnswer a = choose(request);
        // False when the server stopped during the delay; the connection is then closed without an
        // answer.
        bool go = a.delayMs <= 0 || pause(a.delayMs);
        if (go && a.mode == HttpAnswer::Mode::Silent) {
            // Hold on until the client gives up (its read returns 0) or the server stops.
            char buf[256];
            while (waitReadable(fd) && ::recv(fd, buf, sizeof buf, 0) > 0) {
            }
        } else if (go && a.mode != HttpAnswer::Mode::Close) {
            bool noBody = a.status == 204 || a.status == 304 || (a.status >= 100 && a.status < 200);
            std::string out = "HTTP/1.1 " + std::to_string(a.status) + " " + reason(a.status) + "\r\n";
            for (const auto& h : a.headers) out += h.first + ": " + h.second + "\r\n";
            // Announces the full size even for a cut body or HEAD. A 100-byte body with cutAfter
            // 40 says 100, sends 40 and ends, which the client can detect as truncated.
            if (!noBody) out += "Content-Length: " + std::to_string(a.body.size()) + "\r\n";
            out += "Connection: close\r\n\r\n";
            if (!noBody && request.method != "HEAD")
                out += a.mode == HttpAnswer::Mode::CutBody ? a.body.substr(0, a.cutAfter) : a.body;
            sendAll(fd, out);
            ::shutdown(fd, SHUT_WR);
            lingerUntilClosed(fd);
        }
    }
    // Reached on every path through this function, so each accepted descriptor is closed once,
    // here.
    forget(fd);
}

void LoopbackHttpServer::forget(int fd) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_openFds.erase(std::remove(m_openFds.begin(), m_openFds.end(), fd), m_openFds.end());
    ::close(fd);
}

}  // namespace testsupport
