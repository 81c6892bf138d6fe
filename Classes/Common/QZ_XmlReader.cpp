#include "Common/QZ_XmlReader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

#include "Common/QZ_Aescypt.h"
#include "engine/FileUtils.h"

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

// Deciphers the bytes of a twin in place and parses them.
xmlDocPtr QZ_XmlReader::parseEnciphered(std::string& bytes) {
    QZ_Aescypt::decipher(reinterpret_cast<uint8_t*>(&bytes[0]), bytes.size());
    return parseMemory(bytes.data(), bytes.size());
}

namespace {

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

// Lets libxml2 read the file itself, in its own chunks, with parseMemory's options: no copy of
// the whole file is made (a fresh buffer of a large table costs as much again as its parse, in
// page faults). Null for a file that cannot be opened, is empty or does not parse.
xmlDocPtr QZ_XmlReader::parseFile(const std::string& path, bool enciphered) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat st;
    xmlDocPtr doc = nullptr;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0 && st.st_size <= INT_MAX) {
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
        if (xmlDocPtr doc = parseFile(files->fullPathForFilename(twin), true)) return doc;
    }
    return parseFile(files->fullPathForFilename(name), false);
}
