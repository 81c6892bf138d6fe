#include "Common/LogSystem.h"

#include <cstdio>
#include <ctime>
#include <vector>

#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace {
const char* const kLevelNames[4] = {"Log", "Error", "Warning", "All"};
const char* const kRule = "----------------------------";
}  // namespace

// Level names by level; a level outside 0..3 reads as "Log".
const char* LogSystem::levelName(int level) { return kLevelNames[level < 0 || level > 3 ? 0 : level]; }

// Builds the four paths (writable folder + "qz_log_" + name + ".log") and deletes those files.
LogSystem::LogSystem() {
    const std::string dir = engine::FileUtils::getInstance()->getWritablePath();
    engine::FileUtils::createDirectories(dir);
    for (int i = 0; i < 4; ++i) {
        m_paths[i] = engine::formatString("%s%s%s.%s", dir.c_str(), "qz_log_", kLevelNames[i], "log");
        std::remove(m_paths[i].c_str());
    }
}

// The entry head: a rule, the local date, time and weekday in brackets, then "#<Level>#: ".
std::string LogSystem::calculateLogHeadDes(int level) {
    time_t now = time(nullptr);
    struct tm local;
    localtime_r(&now, &local);
    char when[64];
    size_t n = strftime(when, sizeof when, "----------------------------\n[%Y-%m-%d %X %A] \n#", &local);
    return std::string(when, n) + levelName(level) + "#: ";
}

// Appends the text to the file, opening and closing it at once.
void LogSystem::saveFile(const std::string& path, const std::string& text) {
    FILE* f = fopen(path.c_str(), "ab");
    if (!f) return;
    fwrite(text.data(), 1, text.size(), f);
    fclose(f);
}

void LogSystem::log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    logv(kLogTypeLog, format, args);
    va_end(args);
}

void LogSystem::log(int level, const char* format, ...) {
    va_list args;
    va_start(args, format);
    logv(level, format, args);
    va_end(args);
}

// One entry (head, message cut to kMaxMessage characters, closing rule) into the level's file and
// the common file. A level outside 0..2 counts as 0.
void LogSystem::logv(int level, const char* format, va_list args) {
    if (level < 0 || level > 2) level = kLogTypeLog;
    std::vector<char> message(kMaxMessage + 1, '\0');
    if (format) vsnprintf(message.data(), message.size(), format, args);
    std::string entry = calculateLogHeadDes(level) + message.data() + "\n" + kRule + "\n";
    saveFile(m_paths[level], entry);
    saveFile(m_paths[kLogTypeAll], entry);
}

// The whole file of the level; "" with the assertion line "cannot open file!" when it cannot be
// read (or the level names no file).
std::string LogSystem::queryLog(int level) const {
    FILE* f = (level >= 0 && level <= 3) ? fopen(m_paths[level].c_str(), "rb") : nullptr;
    if (!f) {
        ENGINE_ASSERT(false, "cannot open file!");
        return std::string();
    }
    std::string out;
    char block[4096];
    size_t n;
    while ((n = fread(block, 1, sizeof block, f)) > 0) out.append(block, n);
    fclose(f);
    return out;
}
