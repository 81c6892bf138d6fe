/*
 * Shortens source paths for the log line of a failed bind and turns numbered member names into
 * array indexes. Shortened paths sit in one cache shared by the callers, under a lock. The index
 * parsing keeps no state.
 */
#include "Game/UI/QZ_LayoutBinding.h"

#include <cstring>
#include <map>
#include <mutex>

#include "platform/PlatformLog.h"

namespace QZ_LayoutBinding {

// The paths are computed once per file (the binding of hundreds of screens logs through here).
const char* sourcePath(const char* file) {
    // Keyed by address, not by text, so the string passed must keep its address and content for
    // the whole run, as a __FILE__ literal does.
    static std::map<const char*, std::string> cache;
    static std::mutex lock;
    if (!file) return "";
    std::lock_guard<std::mutex> guard(lock);
    auto it = cache.find(file);
    if (it != cache.end()) return it->second.c_str();
    std::string path(file);
    size_t start = path.rfind("Classes/");
    if (start != std::string::npos) path.erase(0, start);
    size_t dot = path.rfind('.');
    size_t slash = path.rfind('/');
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) path.erase(dot);
    // A game class is named "Classes/Game/<class>" whatever area folder holds its file.
    static const std::string kGame = "Classes/Game/";
    if (path.compare(0, kGame.size(), kGame) == 0) {
        size_t last = path.rfind('/');
        // For "Classes/Game/UI/QZ_Message" the last slash is at 15 and the prefix is 13 long, so 3
        // characters, "UI/", go.
        if (last >= kGame.size()) path.erase(kGame.size(), last + 1 - kGame.size());
    }
    // Entries are never erased or changed and map nodes do not move, so the pointer stays valid
    // after the lock is released.
    return cache.emplace(file, std::move(path)).first->second.c_str();
}

void logMissingMember(const char* file, const char* function, int line) {
    platform::logAssertPlace(sourcePath(file), function, line);
}

int numberedIndex(const std::string& name, const char* format, int first, int count) {
    const char* mark = format ? std::strstr(format, "%d") : nullptr;
    if (!mark || count <= 0) return -1;
    size_t prefixLen = static_cast<size_t>(mark - format);
    const char* suffix = mark + 2;
    size_t suffixLen = std::strlen(suffix);
    // At least one character must remain for the number; this also keeps the subtractions below
    // from wrapping.
    if (name.size() <= prefixLen + suffixLen) return -1;
    if (name.compare(0, prefixLen, format, prefixLen) != 0) return -1;
    if (name.compare(name.size() - suffixLen, suffixLen, suffix) != 0) return -1;
    size_t digits = name.size() - prefixLen - suffixLen;
    // Nine digits at most, since 999999999 still fits an int.
    if (digits > 9) return -1;
    int number = 0;
    for (size_t i = prefixLen; i < prefixLen + digits; ++i) {
        char c = name[i];
        if (c < '0' || c > '9') return -1;
        number = number * 10 + (c - '0');
    }
    // With "star%d", first 1 and count 5, "star3" gives 2, while "star0" and "star6" give -1.
    int index = number - first;
    return index >= 0 && index < count ? index : -1;
}

}  // namespace QZ_LayoutBinding
