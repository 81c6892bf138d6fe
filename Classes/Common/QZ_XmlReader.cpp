#include "Common/QZ_XmlReader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>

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

bool isXmlSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// An XML text starts, after an optional byte-order mark and white space, with "<". Bytes that
// were deciphered with another key than the one they were made with do not (the recovering
// parser would still make a document of them).
bool looksLikeXml(const std::string& text) {
    size_t i = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    while (i < text.size() && isXmlSpace(text[i])) ++i;
    return i < text.size() && text[i] == '<';
}

// The same test on a twin file, deciphered from its start without moving the file's offset:
// read on until the first byte that is neither the mark nor white space.
bool twinLooksLikeXml(int fd) {
    char chunk[512];
    off_t at = 0;
    for (;;) {
        ssize_t n = ::pread(fd, chunk, sizeof chunk, at);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        QZ_Aescypt::decipher(reinterpret_cast<uint8_t*>(chunk), static_cast<size_t>(n));
        size_t i = 0;
        if (at == 0 && n >= 3 && std::memcmp(chunk, "\xEF\xBB\xBF", 3) == 0) i = 3;
        while (i < static_cast<size_t>(n) && isXmlSpace(chunk[i])) ++i;
        if (i < static_cast<size_t>(n)) return chunk[i] == '<';
        at += n;
    }
}

// A twin that is there but does not read while the key setting is not the shipped key: the
// twins are made with the shipped key, so every one of them fails. Said once per key value, with
// the setting's name, so a wrong setting is not a silent fall back to the plain tables.
void reportTwinFailure(const std::string& twin, const std::string& path) {
    static int reportedKey = -1;
    const int key = QZ_Aescypt::key();
    if (key == SettingKeys::kFileCipherKeyValue || key == reportedKey) return;
    struct stat st;
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return;
    reportedKey = key;
    engine::log("QZ_XmlReader: %s does not read with the setting %s=%d; the .xb twins are enciphered with the "
                "shipped key %d, so every twin fails and only plain tables are read",
                twin.c_str(), SettingKeys::kFileCipherKey, key, SettingKeys::kFileCipherKeyValue);
}

// What libxml2's reads pull from: an open file, deciphered chunk by chunk for a twin.
struct FileInput {
    int fd;
    bool enciphered;
};

int readChunk(void* context, char* buffer, int len) {
    auto* in = static_cast<FileInput*>(context);
    ssize_t n;
    do {
        n = ::read(in->fd, buffer, static_cast<size_t>(len));
    } while (n < 0 && errno == EINTR);
    if (n > 0 && in->enciphered) QZ_Aescypt::decipher(reinterpret_cast<uint8_t*>(buffer), static_cast<size_t>(n));
    return n < 0 ? -1 : static_cast<int>(n);
}

int keepOpen(void*) { return 0; }  // the reader closes the file itself

}  // namespace

// Deciphers the bytes of a twin in place and parses them; null when they do not decipher to XML.
xmlDocPtr QZ_XmlReader::parseEnciphered(std::string& bytes) {
    QZ_Aescypt::decipher(reinterpret_cast<uint8_t*>(&bytes[0]), bytes.size());
    if (!looksLikeXml(bytes)) return nullptr;
    return parseMemory(bytes.data(), bytes.size());
}

// Lets libxml2 read the file itself, in its own chunks, with parseMemory's options: no copy of
// the whole file is made (a fresh buffer of a large table costs as much again as its parse, in
// page faults). Null for a file that cannot be opened, is empty or does not parse, and for a twin
// that does not decipher to XML.
xmlDocPtr QZ_XmlReader::parseFile(const std::string& path, bool enciphered) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat st;
    xmlDocPtr doc = nullptr;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0 && st.st_size <= INT_MAX &&
        (!enciphered || twinLooksLikeXml(fd))) {
        FileInput in{fd, enciphered};
        doc = xmlReadIO(readChunk, keepOpen, &in, nullptr, "utf-8",
                        XML_PARSE_RECOVER | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    }
    ::close(fd);
    return doc;
}

// The parsed table, which the caller frees, or null when no form of it can be read. The twin is
// looked up through the file utilities, which also try the name as given, so it is found in the
// writable folder, the search paths or as a plain path; it is deciphered and parsed. When there
// is no twin, or it does not parse, the plain file is read the same way. A name without "." has
// no twin, so its plain file is read directly (deciphering it would give garbage).
xmlDocPtr QZ_XmlReader::readXml(const char* name) {
    if (!name || !*name) return nullptr;
    engine::FileUtils* files = engine::FileUtils::getInstance();
    std::string twin = twinName(name);
    if (!twin.empty()) {
        std::string path = files->fullPathForFilename(twin);
        if (xmlDocPtr doc = parseFile(path, true)) return doc;
        reportTwinFailure(twin, path);
    }
    return parseFile(files->fullPathForFilename(name), false);
}

std::string QZ_XmlReader::rootAttribute(const std::string& name, const char* attribute) {
    QZ_XmlDoc doc = load(name);
    xmlNode* top = root(doc);
    if (!top) return std::string();
    for (xmlAttr* a = top->properties; a; a = a->next) {
        if (xmlStrcmp(a->name, reinterpret_cast<const xmlChar*>(attribute)) != 0) continue;
        std::string text;
        if (xmlChar* value = xmlNodeListGetString(doc.get(), a->children, 1)) {
            text = reinterpret_cast<const char*>(value);
            xmlFree(value);
        }
        return text;
    }
    return std::string();
}
