// The answer to one HttpRequest: success, HTTP status, error text, body and header lines.
#pragma once

#include <string>
#include <vector>

#include "engine/HttpRequest.h"
#include "engine/Ref.h"

namespace engine {

// Filled on a worker thread, then only read on the main thread. Holds its request (and so the
// request's answer target) until it is destroyed.
class HttpResponse : public Ref {
public:
    explicit HttpResponse(HttpRequest* request);
    ~HttpResponse() override;

    HttpRequest* getHttpRequest() const { return m_request; }
    // True only when the exchange completed with a 2xx status. A 304 or 404 answer is not a
    // success but still carries its status (and body).
    bool isSucceed() const { return m_succeed; }
    // The last HTTP status received; 0 when no answer came (refused, time-out before an answer).
    long getResponseCode() const { return m_code; }
    // Why it did not succeed: the transfer error, or "HTTP status N"; empty on success.
    const std::string& getErrorBuffer() const { return m_error; }
    // The body bytes received (what arrived, also when a transfer broke off).
    const std::string& getResponseData() const { return m_body; }
    // Header lines of the final answer as "Name: value", in the order received.
    const std::vector<std::string>& getResponseHeaders() const { return m_headers; }
    // The value of the first header of that name (any case); empty when absent.
    std::string getResponseHeader(const std::string& name) const;

    // Filled by the client.
    void setSucceed(bool ok) { m_succeed = ok; }
    void setResponseCode(long code) { m_code = code; }
    void setErrorBuffer(const std::string& error) { m_error = error; }
    std::string& responseData() { return m_body; }
    std::vector<std::string>& responseHeaders() { return m_headers; }

private:
    HttpRequest* m_request;
    bool m_succeed = false;
    long m_code = 0;
    std::string m_error;
    std::string m_body;
    std::vector<std::string> m_headers;
};

}  // namespace engine
