#include "Common/QZ_XmlReader.h"

#include <climits>

#include "Common/QZ_Aescypt.h"
#include "Common/SettingKeys.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"

// The twin of a table: the text after the last "." replaced by "xb" ("a.b/c" gives "a.xb", as
// the twins are named). A name without "." has no twin: "" then.
std::string QZ_XmlReader::twinName(const std::string& name) {
    size_t dot = name.rfind('.');
    if (dot == std::string::npos) return std::string();
    return name.substr(0, dot + 1) + "xb";
}

// Parses bytes as "utf-8", recovering from errors, quietly (a broken table is the caller's empty
// table, not console noise). Null when nothing could be parsed.
xmlDocPtr QZ_XmlReader::parseMemory(const char* bytes, size_t size) {
    if (!bytes || size == 0 || size > static_cast<size_t>(INT_MAX)) return nullptr;
    return xmlReadMemory(bytes, static_cast<int>(size), nullptr, "utf-8",
                         XML_PARSE_RECOVER | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
}

namespace {

// An XML text starts, after an optional byte-order mark and white space, with "<". Bytes that
// were deciphered with another key than the one they were made with do not (the recovering
// parser would still make a document of them).
bool looksLikeXml(const std::string& text) {
    size_t i = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\r' || text[i] == '\n')) ++i;
    return i < text.size() && text[i] == '<';
}

}  // namespace

// Deciphers the bytes of a twin in place and parses them; null when they do not decipher to XML.
xmlDocPtr QZ_XmlReader::parseEnciphered(std::string& bytes) {
    QZ_Aescypt::decipher(reinterpret_cast<uint8_t*>(&bytes[0]), bytes.size());
    if (!looksLikeXml(bytes)) return nullptr;
    return parseMemory(bytes.data(), bytes.size());
}

namespace {

// A twin that does not read while the key setting is not the shipped key: the twins are made
// with the shipped key, so every one of them fails. Said once per key value, with the setting's
// name, so a wrong setting is not a silent fall back to the plain tables.
void reportTwinFailure(const std::string& twin) {
    static int reportedKey = -1;
    const int key = QZ_Aescypt::key();
    if (key == SettingKeys::kFileCipherKeyValue || key == reportedKey) return;
    reportedKey = key;
    engine::log("QZ_XmlReader: %s does not read with the setting %s=%d; the .xb twins are enciphered with the "
                "shipped key %d, so every twin fails and only plain tables are read",
                twin.c_str(), SettingKeys::kFileCipherKey, key, SettingKeys::kFileCipherKeyValue);
}

}  // namespace

// The parsed table, which the caller frees, or null when no form of it can be read. The twin is
// looked up through the file utilities, which also try the name as given, so it is found in the
// writable folder, the search paths or as a plain path; it is deciphered and parsed. When there
// is no twin, or it does not parse, the plain file is read the same way. A name without "." has
// no twin, so its plain file is read directly (deciphering it would give garbage).
xmlDocPtr QZ_XmlReader::readXml(const char* name) {
    if (!name || !*name) return nullptr;
    engine::FileUtils* files = engine::FileUtils::getInstance();
    std::string bytes;
    std::string twin = twinName(name);
    if (!twin.empty() && files->getContents(twin, bytes)) {
        if (xmlDocPtr doc = parseEnciphered(bytes)) return doc;
        reportTwinFailure(twin);
    }
    if (!files->getContents(name, bytes)) return nullptr;
    return parseMemory(bytes.data(), bytes.size());
}
