/*
 * Runs HTTP transfers on a pool of threads and brings each answer back to the main thread. send()
 * queues a retained request and starts the pool if there is none; a worker picks it up in
 * workerLoop(), perform() drives libcurl and fills the response, and a posted closure calls
 * deliver(). The mutex guards the queue, the running count and the stop flag, while the settings
 * that workers read are atomics. Workers use the client's members throughout, so shutdown() must
 * join them before the client goes.
 */
#include "engine/HttpClient.h"

#include <curl/curl.h>

#include <chrono>
#include <mutex>

#include "engine/Log.h"
#include "engine/MainThreadQueue.h"

namespace engine {

namespace {

HttpClient* g_client = nullptr;

// State of one transfer, passed to the curl callbacks as their user pointer. It lives on the stack
// of perform(), which outlasts the callbacks.
struct Transfer {
    HttpResponse* response;
    size_t maxBody;
    bool tooLarge = false;
    const std::atomic<bool>* abort;
};

size_t onBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    size_t n = size * count;
    std::string& body = t->response->responseData();
    // Checked before appending, so the body never exceeds the limit: with a limit of 10 and 8
    // bytes held, 2 more fit and 3 are refused.
    if (body.size() + n > t->maxBody) {
        t->tooLarge = true;
        return 0;  // breaks the transfer off
    }
    body.append(data, n);
    return n;
}

// Keeps the header lines of the last answer: a redirect or a "100 Continue" starts a new set.
size_t onHeader(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    size_t n = size * count;
    std::string line(data, n);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    auto& headers = t->response->responseHeaders();
    // The status line starts the new set but is not stored itself; the blank line that ends the
    // headers is skipped.
    if (line.compare(0, 5, "HTTP/") == 0) headers.clear();
    else if (!line.empty()) headers.push_back(std::move(line));
    // curl takes a count other than the one it passed in as a failure, so skipped lines report
    // their full length too.
    return n;
}

int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    // A non-zero result makes curl abandon the transfer; this is how shutdown() avoids waiting for
    // a slow server.
    return static_cast<Transfer*>(user)->abort->load() ? 1 : 0;
}

// Rounds to the nearest millisecond: 1.5 gives 1500. Zero or less gives 0, which curl reads as its
// own default, not as an immediate time-out.
long millis(double seconds) { return seconds > 0 ? static_cast<long>(seconds * 1000.0 + 0.5) : 0; }

}  // namespace

HttpClient* HttpClient::getInstance() {
    if (!g_client) g_client = new HttpClient();
    return g_client;
}

void HttpClient::destroyInstance() {
    if (!g_client) return;
    HttpClient* c = g_client;
    // Cleared first, so a getInstance() call made while requests are being released gets a new
    // client, not the one shutting down.
    g_client = nullptr;
    c->shutdown();
    c->release();
}

HttpClient::HttpClient() : m_self(this) {
    static std::once_flag once;
    // curl's global set-up must be done once, before the workers start using it.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

HttpClient::~HttpClient() { shutdown(); }

// May run twice, from destroyInstance() and again from the destructor; the second pass finds no
// workers and no queue.
void HttpClient::shutdown() {
    std::deque<HttpRequest*> dropped;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
        m_abort = true;
        dropped.swap(m_queue);
    }
    m_wake.notify_all();
    // Joined without the lock, because a worker finishing its transfer needs the mutex to lower
    // m_running.
    for (std::thread& t : m_workers) t.join();
    m_workers.clear();
    for (HttpRequest* r : dropped) {
        r->release();
        --m_pending;
    }
    m_idle.notify_all();
}

namespace {
HttpClient::Observer s_observer = nullptr;
}  // namespace

void HttpClient::setObserver(Observer observer) { s_observer = observer; }

void HttpClient::send(HttpRequest* request) {
    if (!request) return;
    if (s_observer) s_observer(request, nullptr);
    // Retained and counted before it is queued, since a worker may take it as soon as the lock is
    // free. A refusal below undoes both.
    request->retain();
    ++m_pending;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_stop) {
            log("HttpClient: send after shutdown refused (%s)", request->getTag().c_str());
            request->release();
            --m_pending;
            return;
        }
        m_queue.push_back(request);
        if (m_workers.empty())
            for (int i = 0; i < m_workerCount; ++i) m_workers.emplace_back([this] { workerLoop(); });
    }
    m_wake.notify_one();
}

bool HttpClient::waitForTransfers(double timeoutSeconds) {
    std::unique_lock<std::mutex> lock(m_mutex);
    // A worker lowers m_running after posting its answer, so an empty queue with nothing running
    // means the answers are already posted.
    return m_idle.wait_for(lock, std::chrono::duration<double>(timeoutSeconds),
                           [this] { return m_queue.empty() && m_running == 0; });
}

// Each worker takes the oldest request, runs it and posts the answer. The worker's references
// go to the main thread: the request's to the response (while the worker still holds that), the
// response's to the queue. Once posted the worker touches neither, so the last release of the
// response, the request and the request's target (often a screen) happens on the main thread.
void HttpClient::workerLoop() {
    for (;;) {
        HttpRequest* request = nullptr;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stop || !m_queue.empty(); });
            // Tested before the queue, so a stop wins over waiting requests; shutdown() takes
            // those out and releases them.
            if (m_stop) return;
            request = m_queue.front();
            m_queue.pop_front();
            ++m_running;
        }
        auto* response = new HttpResponse(request);  // retains the request
        perform(request, response);
        request->release();  // the response, which only this worker holds yet, keeps it
        // A weak reference travels with the answer, so an answer that outlives the client is
        // discarded instead of calling into it.
        WeakRef<HttpClient> client = m_self;
        MainThreadQueue::getInstance()->postAdopt(response, [client, response] {
            if (HttpClient* c = client.get()) c->deliver(response);
        });
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            --m_running;
        }
        m_idle.notify_all();
    }
}

// Runs one transfer and fills the response. Called on a worker; reads the request only.
void HttpClient::perform(HttpRequest* request, HttpResponse* response) {
    CURL* curl = curl_easy_init();
    if (!curl) {
        response->setErrorBuffer("cannot start a transfer");
        return;
    }
    // The size limit is read once here, so a change during the transfer affects later ones.
    Transfer t{response, m_maxResponseSize.load(), false, &m_abort};
    char errorText[CURL_ERROR_SIZE] = {0};
    // A positive time-out on the request wins over the client's default.
    double connect = request->getConnectTimeout() > 0 ? request->getConnectTimeout() : m_connectTimeout.load();
    double total = request->getTimeout() > 0 ? request->getTimeout() : m_timeout.load();

    curl_easy_setopt(curl, CURLOPT_URL, request->getUrl().c_str());
    // Keeps curl from using signals for time-outs, which do not work reliably with several
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, millis(connect));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, millis(total));
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, onHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &t);
    // curl calls the progress function only with this switched off; without it m_abort would go
    // unnoticed.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &t);

    const std::string& body = request->getRequestData();
    switch (request->getRequestType()) {
        case HttpRequest::Type::Get: curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L); break;
        case HttpRequest::Type::Post:
        case HttpRequest::Type::Put:
        case HttpRequest::Type::Delete:
            // PUT and DELETE reuse the POST body options with the method name replaced.
            if (request->getRequestType() != HttpRequest::Type::Post)
                curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, HttpRequest::typeName(request->getRequestType()));
            // A DELETE with an empty body sets no body options, while an empty POST or PUT still
            // sends a body of length 0.
            if (request->getRequestType() != HttpRequest::Type::Delete || !body.empty()) {
                // The explicit size lets the body contain zero bytes. curl does not copy the data,
                // so the request must stay retained until the transfer ends.
                curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
                curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.data());
            }
            break;
    }
    curl_slist* headers = nullptr;
    for (const std::string& h : request->getHeaders()) headers = curl_slist_append(headers, h.c_str());
    // curl keeps just the pointer, so the list is freed after the transfer.
    if (headers) curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);

    CURLcode rc = curl_easy_perform(curl);
    long code = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &code);
    response->setResponseCode(code);
    // Tested first, because breaking off in onBody() also makes curl report a write error, which
    // would hide the real cause.
    if (t.tooLarge) {
        response->setErrorBuffer(formatString("response larger than %zu bytes", t.maxBody));
    } else if (rc != CURLE_OK) {
        // curl may leave the buffer empty, in which case the general text for the code is used.
        response->setErrorBuffer(errorText[0] ? errorText : curl_easy_strerror(rc));
    } else if (code < 200 || code > 299) {
        // The transfer itself worked, so the body and headers of, say, a 404 stay in the response.
        response->setErrorBuffer(formatString("HTTP status %ld", code));
    } else {
        response->setSucceed(true);
    }
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
}

// Main thread: hands the answer to the request's selector, then to its function.
void HttpClient::deliver(HttpResponse* response) {
    // Lowered before the handlers run, so a handler that reads pendingCount() no longer sees its
    // own request in it.
    --m_pending;
    HttpRequest* request = response->getHttpRequest();
    if (!request) return;
    if (s_observer) s_observer(request, response);
    if (request->getTarget() && request->getSelector())
        (request->getTarget()->*(request->getSelector()))(this, response);
    if (request->getCallback()) request->getCallback()(this, response);
}

}  // namespace engine
