// One HTTP request of the engine's HTTP client: method, address, body, headers, tag and answer target.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/Selectors.h"

namespace engine {

class HttpClient;
class HttpResponse;

// Built on the main thread and handed to HttpClient::send; not changed after it was sent.
// It holds a counted reference to its answer target from setResponseCallback until it is itself
// destroyed, which happens on the main thread after the answer was delivered (or dropped).
class HttpRequest : public Ref {
public:
    enum class Type { Get, Post, Put, Delete };
    using Callback = std::function<void(HttpClient* client, HttpResponse* response)>;

    HttpRequest() = default;
    ~HttpRequest() override;
    ENGINE_CREATE_FUNC(HttpRequest)
    bool init() { return true; }

    void setRequestType(Type type) { m_type = type; }
    Type getRequestType() const { return m_type; }
    void setUrl(const std::string& url) { m_url = url; }
    const std::string& getUrl() const { return m_url; }
    // The body sent with POST and PUT (and with DELETE when not empty); bytes, not text.
    void setRequestData(const char* data, size_t size) { m_body.assign(data ? data : "", data ? size : 0); }
    void setRequestData(std::string body) { m_body = std::move(body); }
    const std::string& getRequestData() const { return m_body; }
    // A label the answer handler reads back to tell its requests apart.
    void setTag(const std::string& tag) { m_tag = tag; }
    const std::string& getTag() const { return m_tag; }
    // Header lines as "Name: value".
    void setHeaders(std::vector<std::string> headers) { m_headers = std::move(headers); }
    void addHeader(const std::string& line) { m_headers.push_back(line); }
    const std::vector<std::string>& getHeaders() const { return m_headers; }

    // The answer goes to (target->*selector)(client, response) on the main thread. The target is
    // retained until this request is destroyed; a previous target is released.
    void setResponseCallback(Ref* target, SEL_HttpResponse selector);
    // A function answer, called after the selector when both are set.
    void setResponseCallback(Callback callback) { m_callback = std::move(callback); }
    Ref* getTarget() const { return m_target; }
    SEL_HttpResponse getSelector() const { return m_selector; }
    const Callback& getCallback() const { return m_callback; }

    // Time-outs in seconds; 0 takes the client's. Connect bounds the connection set-up, the
    // total bounds the whole exchange.
    void setConnectTimeout(double seconds) { m_connectTimeout = seconds; }
    double getConnectTimeout() const { return m_connectTimeout; }
    void setTimeout(double seconds) { m_timeout = seconds; }
    double getTimeout() const { return m_timeout; }

    static const char* typeName(Type type);

private:
    Type m_type = Type::Get;
    std::string m_url;
    std::string m_body;
    std::string m_tag;
    std::vector<std::string> m_headers;
    Ref* m_target = nullptr;
    SEL_HttpResponse m_selector = nullptr;
    Callback m_callback;
    double m_connectTimeout = 0;
    double m_timeout = 0;
};

}  // namespace engine
