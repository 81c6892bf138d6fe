#include "engine/FileUtils.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "engine/Log.h"

namespace engine {

namespace {

FileUtils* g_fileUtils = nullptr;

std::string withSlash(std::string p) {
    if (!p.empty() && p.back() != '/') p += '/';
    return p;
}

bool isRegularFile(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

FileUtils* FileUtils::getInstance() {
    if (!g_fileUtils) g_fileUtils = new FileUtils();
    return g_fileUtils;
}

void FileUtils::destroyInstance() {
    delete g_fileUtils;
    g_fileUtils = nullptr;
}

FileUtils::FileUtils() {
    m_searchPaths.push_back("");
    const char* home = std::getenv("HOME");
    m_writablePath = withSlash(std::string(home && *home ? home : "/tmp") + "/.qzgame");
}

void FileUtils::setResourceRoot(const std::string& root) { m_resourceRoot = withSlash(root); }

void FileUtils::setWritablePath(const std::string& path) {
    m_writablePath = withSlash(path.empty() ? std::string("./") : path);
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    m_searchPaths.clear();
    for (const auto& p : paths) addSearchPath(p);
    if (m_searchPaths.empty()) m_searchPaths.push_back("");
}

void FileUtils::addSearchPath(const std::string& path) {
    std::string p = path.empty() ? std::string() : withSlash(path);
    for (const auto& existing : m_searchPaths)
        if (existing == p) return;
    m_searchPaths.push_back(p);
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (name.empty()) return name;
    if (isAbsolutePath(name)) return name;
    std::string candidate = m_writablePath + name;
    if (isRegularFile(candidate)) return candidate;
    for (const auto& sp : m_searchPaths) {
        candidate = (isAbsolutePath(sp) ? sp : m_resourceRoot + sp) + name;
        if (isRegularFile(candidate)) return candidate;
    }
    return name;
}

bool FileUtils::isFileExist(const std::string& name) const {
    return isRegularFile(fullPathForFilename(name));
}

// Sized from the file, read straight into out: one copy of the bytes (a stream copy made three,
// which for a large table costs page faults and heap trimming).
bool FileUtils::getContents(const std::string& name, std::string& out) const {
    out.clear();
    std::string path = fullPathForFilename(name);
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st;
    bool ok = ::fstat(fd, &st) == 0 && !S_ISDIR(st.st_mode);
    if (ok && S_ISREG(st.st_mode) && st.st_size > 0) out.reserve(static_cast<size_t>(st.st_size));
    char chunk[16384];
    while (ok) {
        // Straight into out's reserved room when the size is known; a file that grew, or one
        // without a size (a pipe), goes on in chunks.
        size_t room = out.capacity() - out.size();
        ssize_t n;
        if (room >= sizeof chunk) {
            size_t have = out.size();
            out.resize(out.capacity());
            do {
                n = ::read(fd, &out[have], room);
            } while (n < 0 && errno == EINTR);
            out.resize(have + (n > 0 ? static_cast<size_t>(n) : 0));
        } else {
            do {
                n = ::read(fd, chunk, sizeof chunk);
            } while (n < 0 && errno == EINTR);
            if (n > 0) out.append(chunk, static_cast<size_t>(n));
        }
        if (n == 0) break;
        if (n < 0) ok = false;
    }
    ::close(fd);
    if (!ok) out.clear();
    return ok;
}

std::string FileUtils::getStringFromFile(const std::string& name) const {
    std::string s;
    getContents(name, s);
    return s;
}

bool FileUtils::createDirectories(const std::string& dir) {
    if (dir.empty()) return true;
    std::string partial;
    size_t pos = 0;
    while (pos != std::string::npos) {
        pos = dir.find('/', pos + 1);
        partial = dir.substr(0, pos);
        if (partial.empty()) continue;
        if (::mkdir(partial.c_str(), 0755) != 0 && errno != EEXIST) return false;
    }
    return true;
}

bool FileUtils::writeFileAtomically(const std::string& fullPath, const std::string& data) {
    return writeFileAtomically(fullPath, data, [](const std::string& path) {
        size_t slash = path.rfind('/');
        return slash == std::string::npos || createDirectories(path.substr(0, slash));
    });
}

// The temp file sits beside the target, so the rename stays on one file system and a reader
// sees the old file or the new one, never a part. The folder is made only when the temp file
// cannot be created, by the caller's maker, and the open is tried once more.
bool FileUtils::writeFileAtomically(const std::string& fullPath, const std::string& data,
                                    const std::function<bool(const std::string&)>& makeDirectories) {
    std::string tmp = fullPath + ".tmp" + std::to_string(::getpid());
    FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f && makeDirectories && makeDirectories(fullPath)) f = std::fopen(tmp.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(data.data(), 1, data.size(), f) == data.size();
    ok = (std::fflush(f) == 0) && ok;
    ok = (::fsync(::fileno(f)) == 0) && ok;
    ok = (std::fclose(f) == 0) && ok;
    if (!ok || std::rename(tmp.c_str(), fullPath.c_str()) != 0) {
        std::remove(tmp.c_str());
        return false;
    }
    return true;
}

bool FileUtils::removeFile(const std::string& fullPath) { return std::remove(fullPath.c_str()) == 0; }

bool FileUtils::exists(const std::string& fullPath) { return isRegularFile(fullPath); }

}  // namespace engine
