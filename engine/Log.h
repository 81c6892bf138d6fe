// The engine's log function, the assertion line and the one sink that both log paths write to.
#pragma once

#include <cstdarg>
#include <functional>
#include <string>

namespace engine {

enum class LogSource { Engine, Platform };

// Levels of the platform log (the Android priorities).
enum LogLevel { LOG_VERBOSE = 2, LOG_DEBUG = 3, LOG_INFO = 4, LOG_WARN = 5, LOG_ERROR = 6, LOG_FATAL = 7 };

struct LogRecord {
    LogSource source = LogSource::Engine;
    int level = LOG_DEBUG;
    std::string tag;   // empty for the engine's log function
    std::string text;  // the formatted line, without a trailing newline
};

// The engine's log function: printf-style, one line.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logv(const char* format, va_list args);

// Writes a record to the sink: every listener gets it, then the console unless muted.
void writeLog(const LogRecord& record);

// The active level: lines below it are dropped before they are formatted (the engine's own lines
// are LOG_DEBUG). LOG_VERBOSE, everything, by default.
void setLogLevel(int level);
int logLevel();
// Whether a line of that level would reach anyone: at or above the active level, and the console
// echoes or a listener listens. The log functions ask first and format nothing otherwise.
bool logWanted(int level);

// Listeners see every line from any thread; tests install one through LogCapture.
using LogListener = std::function<void(const LogRecord&)>;
int addLogListener(LogListener listener);
void removeLogListener(int id);
// Console echo of log lines (stderr); the runner's --quiet turns it off.
void setConsoleLogging(bool on);
bool consoleLogging();

// Logs "Assert failed: <message>" with the place; never aborts.
void engineAssertFailed(const char* message, const char* file, int line);

// printf into a std::string.
std::string formatString(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string formatStringV(const char* format, va_list args);

}  // namespace engine

#define ENGINE_ASSERT(cond, msg)                                          \
    do {                                                                  \
        if (!(cond)) ::engine::engineAssertFailed((msg), __FILE__, __LINE__); \
    } while (0)

// Fail-soft guard: logs file, line and the failed condition, then returns the given value.
#define ENGINE_CHECK_RETURN(cond, ...)                                                   \
    do {                                                                                 \
        if (!(cond)) {                                                                   \
            ::engine::log("check failed: %s (%s:%d)", #cond, __FILE__, __LINE__);        \
            return __VA_ARGS__;                                                          \
        }                                                                                \
    } while (0)
