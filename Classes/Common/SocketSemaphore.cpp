/*
 * Wraps a POSIX semaphore that starts at zero, so a post made before the wait is counted, not
 * lost.
 */
#include "Common/SocketSemaphore.h"

#include <cerrno>

SocketSemaphore::SocketSemaphore() { m_valid = sem_init(&m_sem, 0, 0) == 0; }

SocketSemaphore::~SocketSemaphore() {
    if (m_valid) sem_destroy(&m_sem);
}

void SocketSemaphore::post() {
    if (m_valid) sem_post(&m_sem);
}

bool SocketSemaphore::wait() {
    if (!m_valid) return false;
    for (;;) {
        if (sem_wait(&m_sem) == 0) return true;
        if (errno != EINTR) return false;
    }
}
