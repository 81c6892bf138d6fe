/*
 * Holds a counted reference to its request and looks up header values by name.
 */
#include "engine/HttpResponse.h"

#include <strings.h>

namespace engine {

HttpResponse::HttpResponse(HttpRequest* request) : m_request(request) { safeRetain(m_request); }

HttpResponse::~HttpResponse() { safeRelease(m_request); }

std::string HttpResponse::getResponseHeader(const std::string& name) const {
    for (const std::string& line : m_headers) {
        size_t colon = line.find(':');
        // The colon must sit right after the name: "Content-Type: x" has it at 12, so
        // "content-type" matches and "Content" (7) does not. Lines without a colon are skipped.
        if (colon != name.size() || strncasecmp(line.c_str(), name.c_str(), colon) != 0) continue;
        size_t start = line.find_first_not_of(" \t", colon + 1);
        return start == std::string::npos ? std::string() : line.substr(start);
    }
    return std::string();
}

}  // namespace engine
