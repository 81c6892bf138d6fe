/*
 * Standard output is swapped for a pipe, and a reader thread copies each finished line to the
 * saved console descriptor and into m_lines. takeLines() sends a mark down the same pipe: pipes
 * keep order, so once the reader counts it, the output written before it has been handled. m_mutex
 * guards the lines and both mark counters, which the two threads share.
 */
#include "StdoutTee.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>

namespace {

// What the tee writes to itself to know the reader has caught up, then a newline; never shown.
constexpr char kMark[] = "\x1eqzclient-tee-mark";

// A write may accept only part of the data, so the rest is retried; an error or a zero return
// drops what remains.
void writeAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n <= 0) return;
        data += n;
        size -= static_cast<size_t>(n);
    }
}

}  // namespace

bool StdoutTee::start() {
    if (m_read >= 0) return true;
    // Text still buffered from before the switch would otherwise come out in the pipe.
    std::fflush(stdout);
    int fds[2];
    if (::pipe(fds) != 0) return false;
    int console = ::dup(STDOUT_FILENO);
    if (console < 0 || ::dup2(fds[1], STDOUT_FILENO) < 0) {
        if (console >= 0) ::close(console);
        ::close(fds[0]);
        ::close(fds[1]);
        return false;
    }
    ::close(fds[1]);
    m_console = console;
    m_read = fds[0];
    m_reader = std::thread(&StdoutTee::readLoop, this);
    return true;
}

// Putting the console back closes the pipe's last writer: the reader drains it and ends.
void StdoutTee::stop() {
    if (m_read < 0) return;
    std::fflush(stdout);
    ::dup2(m_console, STDOUT_FILENO);
    // The thread uses both descriptors until it ends, so they are closed only after the join.
    if (m_reader.joinable()) m_reader.join();
    ::close(m_read);
    ::close(m_console);
    m_read = m_console = -1;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_marked.notify_all();
}

std::vector<std::string> StdoutTee::takeLines() {
    std::vector<std::string> out;
    if (m_read < 0) return out;
    // The mark bypasses stdio's buffer, so unflushed text would arrive behind it.
    std::fflush(stdout);
    unsigned long mark;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        mark = ++m_marksSent;
    }
    std::string markLine = std::string(kMark) + "\n";
    writeAll(STDOUT_FILENO, markLine.data(), markLine.size());
    std::unique_lock<std::mutex> lock(m_mutex);
    // Comparing counts keeps a late mark from an earlier timed-out call from ending this wait:
    // mark 1 does not satisfy call 2. After two seconds it takes whatever has arrived.
    m_marked.wait_for(lock, std::chrono::seconds(2), [&] { return m_marksSeen >= mark; });
    out.swap(m_lines);
    return out;
}

// A mark may follow a line printed without its newline: that part goes on and starts the next line.
void StdoutTee::readLoop() {
    std::string pending, carry;
    char buffer[4096];
    for (;;) {
        ssize_t n = ::read(m_read, buffer, sizeof buffer);
        if (n <= 0) break;
        pending.append(buffer, static_cast<size_t>(n));
        size_t start = 0;
        for (size_t nl; (nl = pending.find('\n', start)) != std::string::npos; start = nl + 1) {
            std::string line = pending.substr(start, nl - start);
            size_t at = line.find(kMark);
            if (at != std::string::npos) {
                // With "ab" printed before the mark and "c\n" after it, the console gets "ab" now
                // and "c\n" later, while m_lines gets "abc" once.
                writeAll(m_console, line.data(), at);
                carry += line.substr(0, at);
                std::lock_guard<std::mutex> lock(m_mutex);
                ++m_marksSeen;
                m_marked.notify_all();
                continue;
            }
            writeAll(m_console, pending.data() + start, nl - start + 1);
            std::lock_guard<std::mutex> lock(m_mutex);
            m_lines.push_back(carry + line);
            carry.clear();
        }
        // An unfinished line stays for the next read to complete.
        pending.erase(0, start);
    }
    if (!pending.empty()) writeAll(m_console, pending.data(), pending.size());
}
