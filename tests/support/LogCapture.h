// Collects every log line (engine and platform) while alive; tests search it.
#pragma once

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
    void clear();

private:
    mutable std::mutex m_mutex;
    std::vector<engine::LogRecord> m_records;
    int m_id = 0;
    bool m_restoreConsole = false;
};

}  // namespace testsupport
