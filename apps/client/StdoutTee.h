// A copy of everything the runner prints on its standard output, line by line, while it still goes
// to the console.
#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// While started, the standard output is a pipe that a thread reads: each line is written on to the
// original output and kept. takeLines() hands over the lines printed since the last call, all of
// them: it flushes the output and waits until the thread has read up to that point. Main thread
// calls only; the printing itself may come from any thread.
class StdoutTee {
public:
    StdoutTee() = default;
    ~StdoutTee() { stop(); }
    StdoutTee(const StdoutTee&) = delete;
    StdoutTee& operator=(const StdoutTee&) = delete;

    // False (and nothing changed) when the pipe cannot be made.
    bool start();
    // The output goes back to the console; lines not taken are dropped.
    void stop();
    std::vector<std::string> takeLines();

private:
    void readLoop();

    int m_console = -1;  // the original standard output
    int m_read = -1;
    std::thread m_reader;
    std::mutex m_mutex;
    std::condition_variable m_marked;
    std::vector<std::string> m_lines;
    unsigned long m_marksSent = 0;
    unsigned long m_marksSeen = 0;
};
