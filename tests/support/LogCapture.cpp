/*
 * Keeps a copy of each log record in memory from construction to destruction, under one mutex, so
 * lines logged on other threads can be searched and awaited.
 */
#include "support/LogCapture.h"

#include <chrono>

namespace testsupport {

LogCapture::LogCapture(bool muteConsole) {
    m_id = engine::addLogListener([this](const engine::LogRecord& r) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_records.push_back(r);
        m_added.notify_all();
    });
    // Mutes only when the console is on, so the destructor restores just what this object changed.
    if (muteConsole && engine::consoleLogging()) {
        engine::setConsoleLogging(false);
        m_restoreConsole = true;
    }
}

LogCapture::~LogCapture() {
    // Removed first, because the callback uses this object's members.
    engine::removeLogListener(m_id);
    if (m_restoreConsole) engine::setConsoleLogging(true);
}

std::vector<engine::LogRecord> LogCapture::records() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_records;
}

std::vector<std::string> LogCapture::lines() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<std::string> out;
    out.reserve(m_records.size());
    for (const auto& r : m_records) out.push_back(r.text);
    return out;
}

bool LogCapture::contains(const std::string& fragment) const { return count(fragment) > 0; }

int LogCapture::count(const std::string& fragment) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return countLocked(fragment);
}

bool LogCapture::waitFor(const std::string& fragment, int times, int timeoutMs) const {
    std::unique_lock<std::mutex> lock(m_mutex);
    // The wait releases the mutex so the listener can append. Lines collected earlier count too,
    // so it may return at once.
    return m_added.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                            [&] { return countLocked(fragment) >= times; });
}

// The caller holds m_mutex. A line counts once, however often it contains the fragment.
int LogCapture::countLocked(const std::string& fragment) const {
    int n = 0;
    for (const auto& r : m_records)
        if (r.text.find(fragment) != std::string::npos) ++n;
    return n;
}

void LogCapture::clear() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_records.clear();
}

}  // namespace testsupport
