#include "platform/PlatformLog.h"

namespace platform {

void logPrintV(int level, const char* tag, const char* format, va_list args) {
    if (!engine::logWanted(level)) return;
    engine::LogRecord r;
    r.source = engine::LogSource::Platform;
    r.level = level;
    r.tag = tag ? tag : "";
    r.text = engine::formatStringV(format, args);
    while (!r.text.empty() && r.text.back() == '\n') r.text.pop_back();
    engine::writeLog(r);
}

void logPrint(int level, const char* tag, const char* format, ...) {
    va_list args;
    va_start(args, format);
    logPrintV(level, tag, format, args);
    va_end(args);
}

const char* const kAssertTag = "engine assert";

void logAssertPlace(const char* source, const char* function, int line) {
    logPrint(engine::LOG_ERROR, kAssertTag, "%s function:%s line:%d", source ? source : "", function ? function : "",
             line);
}

void assertFailedAt(const char* message, const char* source, const char* function, int line) {
    engine::log("Assert failed: %s", message ? message : "");
    logAssertPlace(source, function, line);
}

}  // namespace platform
