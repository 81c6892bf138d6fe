#include "Common/QZ_TextMgr.h"

#include <cstring>

#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace {
const std::string kEmpty;
}

// Replaces every occurrence of oldText, scanning on after each inserted text, so inserted text
// is never looked at again. An empty oldText changes nothing.
std::string& replace_all_distinct(std::string& text, const std::string& oldText, const std::string& newText) {
    if (oldText.empty()) return text;
    for (size_t pos = text.find(oldText); pos != std::string::npos; pos = text.find(oldText, pos + newText.size()))
        text.replace(pos, oldText.size(), newText);
    return text;
}

QZ_TextMgr* QZ_TextMgr::sharedQZ_TextMgr() {
    static QZ_TextMgr instance;
    return &instance;
}

// Empties the table and reads the language file of the code through the file utilities; a
// missing file leaves the table empty.
void QZ_TextMgr::loadText(const std::string& code) {
    m_texts.clear();
    std::string bytes;
    if (!engine::FileUtils::getInstance()->getContents(fileName(code), bytes)) return;
    loadTextFromBytes(bytes.data(), bytes.size());
}

// Adds the entries of a language file's bytes. Each line ended by a line feed that holds "=" is an
// entry: the key is everything before the first "=" and the value everything after it, cut at its
// first carriage return, with each backslash-n made a line feed; nothing is trimmed. A later line
// of a key replaces an earlier one; a last line without a line feed is not read.
void QZ_TextMgr::loadTextFromBytes(const char* bytes, size_t size) {
    if (!bytes) return;
    const char* p = bytes;
    const char* end = bytes + size;
    while (p < end) {
        const char* lf = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(end - p)));
        if (!lf) break;
        const char* eq = static_cast<const char*>(std::memchr(p, '=', static_cast<size_t>(lf - p)));
        if (eq) {
            const char* cr = static_cast<const char*>(std::memchr(eq + 1, '\r', static_cast<size_t>(lf - eq - 1)));
            std::string value(eq + 1, cr ? cr : lf);
            replace_all_distinct(value, "\\n", "\n");
            m_texts[std::string(p, eq)] = std::move(value);
        }
        p = lf + 1;
    }
}

// The key's text, valid until the next load; "" with the log line "find <key>" for a missing key.
const std::string& QZ_TextMgr::getText(const std::string& key) {
    const auto& texts = sharedQZ_TextMgr()->m_texts;
    auto it = texts.find(key);
    if (it != texts.end()) return it->second;
    engine::log("find %s", key.c_str());
    return kEmpty;
}
