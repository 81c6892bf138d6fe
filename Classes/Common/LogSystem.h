// A small file log: timestamped entries in one file per level and in a common file.
#pragma once

#include <cstdarg>
#include <string>

// Levels of an entry; kLogTypeAll is the common file that every entry also goes to.
enum kmLogType { kLogTypeLog = 0, kLogTypeError = 1, kLogTypeWarning = 2, kLogTypeAll = 3 };

// Writes "qz_log_<Level>.log" files in the writable folder; each run starts with empty files.
// No locking: each entry opens, appends and closes its files.
class LogSystem {
public:
    static constexpr size_t kMaxMessage = 16383;

    LogSystem();

    void log(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void log(int level, const char* format, ...) __attribute__((format(printf, 3, 4)));
    void logv(int level, const char* format, va_list args);

    static std::string calculateLogHeadDes(int level);
    static void saveFile(const std::string& path, const std::string& text);
    std::string queryLog(int level) const;

    const std::string& getPath(int level) const { return m_paths[level < 0 || level > 3 ? 0 : level]; }
    static const char* levelName(int level);

private:
    std::string m_paths[4];
};
