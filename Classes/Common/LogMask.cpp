/*
 * Rewrites query strings and JSON texts so that the values of named keys read "***". The query
 * form scans the text once and copies what it does not mask unchanged. The JSON form parses the
 * text and writes it anew, so spacing may differ from the input.
 */
#include "Common/LogMask.h"

#include <json/json.h>
#include <strings.h>

#include <memory>

const char* const LogMask::kMask = "***";

// Finds each "key=" that starts a query field (at the text's start or after "?", "&" or ";")
// and replaces its value up to the next "&" (or the end).
std::string LogMask::query(const std::string& text, std::initializer_list<const char*> keys) {
    std::string out;
    out.reserve(text.size());
    size_t pos = 0;
    while (pos < text.size()) {
        bool fieldStart = pos == 0 || text[pos - 1] == '?' || text[pos - 1] == '&' || text[pos - 1] == ';';
        bool masked = false;
        if (fieldStart) {
            for (const char* key : keys) {
                size_t n = std::char_traits<char>::length(key);
                // The length test comes first so that text[pos + n] exists. The "=" right after
                // the key keeps "sid" from matching "sidx=1".
                if (text.size() - pos > n && strncasecmp(text.c_str() + pos, key, n) == 0 && text[pos + n] == '=') {
                    out.append(text, pos, n + 1);
                    out += kMask;
                    size_t end = text.find('&', pos + n + 1);
                    // Stops on the "&" itself, which the next pass copies; the position after it
                    // then counts as a field start.
                    pos = end == std::string::npos ? text.size() : end;
                    masked = true;
                    break;
                }
            }
        }
        if (!masked) out += text[pos++];
    }
    return out;
}

std::string LogMask::json(const std::string& text, std::initializer_list<const char*> keys) {
    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value root;
    bool parsed = false;
    try {  // the reader refuses deep nesting by throwing
        parsed = reader->parse(text.data(), text.data() + text.size(), &root, nullptr);
    } catch (const std::exception&) {
        parsed = false;
    }
    if (!parsed || !root.isObject()) return kMask;
    // Without the isMember test, root[key] would add a member the text never had.
    for (const char* key : keys)
        if (root.isMember(key)) root[key] = kMask;
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "";
    return Json::writeString(writer, root);
}
