// Collects every log line (engine and platform) while alive; tests search it.
#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "engine/Log.h"

namespace testsupport {

class LogCapture {
public:
    explicit LogCapture(bool muteConsole = true);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<engine::LogRecord> records() const;
    std::vector<std::string> lines() const;  // texts only
    // True when some line contains the fragment.
    bool contains(const std::string& fragment) const;
    int count(const std::string& fragment) const;
    // Waits (on a condition) until `times` lines contain the fragment; false on time-out.
    bool waitFor(const std::string& fragment, int times = 1, int timeoutMs = 5000) const;
    void clear();

private:
    int countLocked(const std::string& fragment) const;

    mutable std::mutex m_mutex;
    mutable std::condition_variable m_added;
    std::vector<engine::LogRecord> m_records;
    int m_id = 0;
    bool m_restoreConsole = false;
};

}  // namespace testsupport
