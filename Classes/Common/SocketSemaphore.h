// The counting semaphore that wakes the send thread (a POSIX unnamed semaphore).
#pragma once

#include <semaphore.h>

// Shared by the threads of one connection; destroyed when the last of them lets it go.
class SocketSemaphore {
public:
    SocketSemaphore();
    ~SocketSemaphore();
    SocketSemaphore(const SocketSemaphore&) = delete;
    SocketSemaphore& operator=(const SocketSemaphore&) = delete;

    bool valid() const { return m_valid; }
    void post();
    // Waits for a post; false (errno set) on an error other than an interruption.
    bool wait();

private:
    sem_t m_sem;
    bool m_valid = false;
};
