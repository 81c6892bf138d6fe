/*
 * Formats log lines and hands them to the listeners and to stderr. The log functions first ask
 * logWanted, which reads atomics without locking, then format the text and pass a record to
 * writeLog. The sink's mutex guards the listener list and console flag, whose atomic mirrors must
 * be updated with them.
 */
#include "engine/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <utility>
#include <vector>

namespace engine {

namespace {

struct Sink {
    std::mutex mutex;
    std::vector<std::pair<int, LogListener>> listeners;
    int nextId = 1;
    bool console = true;
};

Sink& sink() {
    static Sink* s = new Sink();  // never destroyed: threads may log during exit
    return *s;
}

// Read without the sink's lock by every log call (any thread); written under it.
std::atomic<int> g_level{LOG_VERBOSE};
std::atomic<bool> g_console{true};
std::atomic<int> g_listeners{0};

}  // namespace

void setLogLevel(int level) { g_level.store(level, std::memory_order_relaxed); }

int logLevel() { return g_level.load(std::memory_order_relaxed); }

// With the active level at 4, a line of level 3 is refused; a muted console with no listeners
// refuses every level.
bool logWanted(int level) {
    return level >= g_level.load(std::memory_order_relaxed) &&
           (g_console.load(std::memory_order_relaxed) || g_listeners.load(std::memory_order_relaxed) > 0);
}

// Tries a stack buffer first: 511 characters fit, 512 need the second pass. The first pass works
// on a copy because vsnprintf uses up its argument list, and args must still be intact for the
// second.
std::string formatStringV(const char* format, va_list args) {
    if (!format) return std::string();
    char stackBuf[512];
    va_list copy;
    va_copy(copy, args);
    int n = vsnprintf(stackBuf, sizeof stackBuf, format, copy);
    va_end(copy);
    if (n < 0) return std::string();
    if (static_cast<size_t>(n) < sizeof stackBuf) return std::string(stackBuf, static_cast<size_t>(n));
    // One extra character makes room for the terminator that vsnprintf writes; the resize below
    // drops it again.
    std::string out(static_cast<size_t>(n) + 1, '\0');
    vsnprintf(&out[0], out.size(), format, args);
    out.resize(static_cast<size_t>(n));
    return out;
}

std::string formatString(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string s = formatStringV(format, args);
    va_end(args);
    return s;
}

// Listeners run from a snapshot with the lock released, so they may log, add or remove listeners
// without deadlock. One removed meanwhile can still receive this record. The level is not checked
// here.
void writeLog(const LogRecord& record) {
    Sink& s = sink();
    std::vector<LogListener> snapshot;
    bool console;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        snapshot.reserve(s.listeners.size());
        for (auto& l : s.listeners) snapshot.push_back(l.second);
        console = s.console;
    }
    for (auto& l : snapshot) l(record);
    if (console) {
        if (record.source == LogSource::Platform)
            fprintf(stderr, "[%d/%s] %s\n", record.level, record.tag.c_str(), record.text.c_str());
        else
            fprintf(stderr, "%s\n", record.text.c_str());
    }
}

void logv(const char* format, va_list args) {
    if (!logWanted(LOG_DEBUG)) return;
    LogRecord r;
    r.source = LogSource::Engine;
    r.level = LOG_DEBUG;
    r.text = formatStringV(format, args);
    while (!r.text.empty() && r.text.back() == '\n') r.text.pop_back();
    writeLog(r);
}

void log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    logv(format, args);
    va_end(args);
}

int addLogListener(LogListener listener) {
    Sink& s = sink();
    std::lock_guard<std::mutex> lock(s.mutex);
    // Ids start at 1 and are not reused after a removal, so an old id cannot remove a newer
    // listener.
    int id = s.nextId++;
    s.listeners.emplace_back(id, std::move(listener));
    g_listeners.store(static_cast<int>(s.listeners.size()), std::memory_order_relaxed);
    return id;
}

void removeLogListener(int id) {
    Sink& s = sink();
    std::lock_guard<std::mutex> lock(s.mutex);
    for (auto it = s.listeners.begin(); it != s.listeners.end(); ++it) {
        if (it->first == id) {
            s.listeners.erase(it);
            g_listeners.store(static_cast<int>(s.listeners.size()), std::memory_order_relaxed);
            return;
        }
    }
}

void setConsoleLogging(bool on) {
    Sink& s = sink();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.console = on;
    g_console.store(on, std::memory_order_relaxed);
}

bool consoleLogging() {
    Sink& s = sink();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.console;
}

void engineAssertFailed(const char* message, const char* file, int line) {
    log("Assert failed: %s", message ? message : "");
    log("  at %s:%d", file ? file : "?", line);
}

}  // namespace engine
