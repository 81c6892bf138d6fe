// A reply of the account server or the update-check server, read with the types of its keys.
#pragma once

#include <cstdint>
#include <string>

#include <json/value.h>

namespace engine {
class HttpResponse;
}

// Read once from the HTTP answer; nothing here throws or asserts on what the server sends:
// - reached(): the exchange ended with HTTP status 200;
// - the body reads only when it is exactly one JSON object: no bytes after it but white space, no
//   NUL byte anywhere, no comments, no key given twice;
// - hasResult(): reached, the body is a JSON object and its "result" is a JSON integer. For the
//   exchanges with a result code anything else is a failed exchange (a body that cannot be read
//   would otherwise read as result 0, a success);
// - a key of another type than its own reads as absent: text() for strings, integer() for JSON
//   integers, decimalText() for strings holding a whole decimal integer.
class QZ_AccountReply {
public:
    QZ_AccountReply() = default;
    static QZ_AccountReply fromResponse(const engine::HttpResponse* response);
    // The same from the parts of an answer (tests, fuzzing).
    static QZ_AccountReply fromParts(bool succeeded, long status, const std::string& body);

    bool reached() const { return m_reached; }
    bool hasResult() const { return m_hasResult; }
    // The result code; meaningful only with hasResult().
    int result() const { return m_result; }
    const std::string& body() const { return m_body; }

    bool text(const char* key, std::string& out) const;
    // "" when absent or not a string.
    std::string text(const char* key) const;
    bool integer(const char* key, int64_t& out) const;
    bool decimalText(const char* key, int64_t& out) const;

    // The body with its secrets ("password", "login_ticket") masked, for log lines.
    std::string maskedBody() const;

    // True for a whole decimal integer text (an optional sign and 1 to 18 digits).
    static bool parseDecimal(const std::string& text, int64_t& out);

private:
    const Json::Value* member(const char* key) const;

    bool m_reached = false;
    bool m_parsed = false;  // the body is a JSON object
    bool m_hasResult = false;
    int m_result = 0;
    std::string m_body;
    Json::Value m_root;
};
