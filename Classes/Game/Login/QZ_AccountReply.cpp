#include "Game/Login/QZ_AccountReply.h"

#include <json/json.h>

#include <climits>
#include <memory>

#include "engine/HttpResponse.h"

namespace {

// JSON holds no raw control character, least of all NUL, which the reader takes for the end of
// the text: "{"result":0}" NUL "<html>" would read as that object alone.
bool hasNulByte(const std::string& body) { return body.find('\0') != std::string::npos; }

// JSON has no "/" outside its strings; the reader accepts comments even when told not to, so a
// body with one is refused here.
bool hasSlashOutsideStrings(const std::string& body) {
    bool inString = false;
    for (size_t i = 0; i < body.size(); ++i) {
        char c = body[i];
        if (inString) {
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '/') {
            return true;
        }
    }
    return false;
}

// A JSON integer token (not a real, not a text), of either signedness.
bool isIntegerToken(const Json::Value& v) { return v.type() == Json::intValue || v.type() == Json::uintValue; }

}  // namespace

QZ_AccountReply QZ_AccountReply::fromResponse(const engine::HttpResponse* response) {
    if (!response) return QZ_AccountReply();
    return fromParts(response->isSucceed(), response->getResponseCode(), response->getResponseData());
}

// The body must be exactly one JSON object in strict JSON: nothing but white space after it (a
// proxy's page appended to a reply is not a reply, nor is one behind a NUL byte), no comments, no single quotes, and no key
// twice (which of two "result"s counts would be a guess, so such a body is refused). The reader's
// own errors (deep nesting is refused by an exception) count as an unreadable body too.
QZ_AccountReply QZ_AccountReply::fromParts(bool succeeded, long status, const std::string& body) {
    QZ_AccountReply reply;
    reply.m_reached = succeeded && status == 200;
    if (!reply.m_reached) return reply;
    reply.m_body = body;
    Json::CharReaderBuilder builder;
    Json::CharReaderBuilder::strictMode(&builder.settings_);
    builder["stackLimit"] = 200;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value root;
    bool parsed = false;
    try {
        parsed = reader->parse(body.data(), body.data() + body.size(), &root, nullptr);
    } catch (const std::exception&) {
        parsed = false;
    }
    if (!parsed || !root.isObject() || hasSlashOutsideStrings(body) || hasNulByte(body)) return reply;
    reply.m_parsed = true;
    reply.m_root = std::move(root);
    int64_t result = 0;
    if (reply.integer("result", result) && result >= INT_MIN && result <= INT_MAX) {
        reply.m_hasResult = true;
        reply.m_result = static_cast<int>(result);
    }
    return reply;
}

const Json::Value* QZ_AccountReply::member(const char* key) const {
    if (!m_parsed) return nullptr;
    return m_root.find(key, key + std::char_traits<char>::length(key));
}

bool QZ_AccountReply::text(const char* key, std::string& out) const {
    const Json::Value* v = member(key);
    if (!v || !v->isString()) return false;
    out = v->asString();
    return true;
}

std::string QZ_AccountReply::text(const char* key) const {
    std::string out;
    text(key, out);
    return out;
}

bool QZ_AccountReply::integer(const char* key, int64_t& out) const {
    const Json::Value* v = member(key);
    if (!v || !isIntegerToken(*v)) return false;
    if (v->type() == Json::uintValue && !v->isInt64()) return false;  // beyond 64-bit signed
    out = v->asInt64();
    return true;
}

bool QZ_AccountReply::decimalText(const char* key, int64_t& out) const {
    std::string s;
    return text(key, s) && parseDecimal(s, out);
}

bool QZ_AccountReply::parseDecimal(const std::string& text, int64_t& out) {
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    size_t digits = text.size() - i;
    if (digits == 0 || digits > 18) return false;
    int64_t value = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        value = value * 10 + (text[i] - '0');
    }
    out = negative ? -value : value;
    return true;
}

std::string QZ_AccountReply::maskedBody() const {
    if (!m_parsed) return std::to_string(m_body.size()) + " bytes, not a JSON object";
    Json::Value copy = m_root;
    for (const char* key : {"password", "login_ticket", "loginkey"})
        if (copy.isMember(key)) copy[key] = "***";
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "";
    return Json::writeString(writer, copy);
}
