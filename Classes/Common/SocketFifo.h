// The socket layer's queues of messages: first in, first out, over reused segments.
#pragma once

#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

#include "Common/SocketMemory.h"

// A queue of plain values (pointers) in fixed segments taken from SocketMemory and given back as
// they empty, so pushing and popping never reach the heap and the queue never moves what it
// holds as it grows (a deque reallocated its map, a large allocation, in the middle of a tick).
// A producer that fills a queue another one drains keeps spare segments with keepSpare(). Not
// thread-safe: its owner's mutex guards it.
template <class T>
class SocketFifo {
    static_assert(std::is_trivially_copyable<T>::value, "plain values only");

public:
    static constexpr size_t kSegmentBytes = 4096;

    SocketFifo() = default;
    ~SocketFifo() { clear(); }
    SocketFifo(const SocketFifo&) = delete;
    SocketFifo& operator=(const SocketFifo&) = delete;

    bool empty() const { return m_size == 0; }
    size_t size() const { return m_size; }
    T& front() { return m_head->items()[m_headAt]; }

    void push_back(T value) {
        if (!m_tail || m_tailAt == kPerSegment) addSegment();
        m_tail->items()[m_tailAt++] = value;
        ++m_size;
    }
    void pop_front() {
        ++m_headAt;
        --m_size;
        if (m_size == 0) {
            reset();
        } else if (m_headAt == kPerSegment) {
            Segment* next = m_head->next;
            giveSegment(m_head);
            m_head = next;
            m_headAt = 0;
        }
    }
    // Empties the queue (its values are the caller's to release first).
    void clear() {
        while (m_head) {
            Segment* next = m_head->next;
            giveSegment(m_head);
            m_head = next;
        }
        m_tail = nullptr;
        m_headAt = m_tailAt = 0;
        m_size = 0;
    }
    void swap(SocketFifo& other) {
        std::swap(m_head, other.m_head);
        std::swap(m_tail, other.m_tail);
        std::swap(m_headAt, other.m_headAt);
        std::swap(m_tailAt, other.m_tailAt);
        std::swap(m_size, other.m_size);
    }
    // Calls fn on every value, front first.
    template <class Fn>
    void forEach(Fn fn) {
        size_t at = m_headAt;
        for (Segment* s = m_head; s; s = s->next, at = 0) {
            size_t end = s == m_tail ? m_tailAt : kPerSegment;
            for (; at < end; ++at) fn(s->items()[at]);
        }
    }
    // Drops every value pred accepts (pred releases what it drops), keeping the order of the rest.
    template <class Pred>
    void removeIf(Pred pred) {
        Segment* to = m_head;
        size_t toAt = m_headAt, kept = 0;
        forEach([&](T& value) {
            if (pred(value)) return;
            if (toAt == kPerSegment) {
                to = to->next;
                toAt = 0;
            }
            to->items()[toAt++] = value;
            ++kept;
        });
        if (kept == 0) {
            clear();
            return;
        }
        for (Segment* s = to->next; s;) {
            Segment* next = s->next;
            giveSegment(s);
            s = next;
        }
        to->next = nullptr;
        m_tail = to;
        m_tailAt = toAt;
        m_size = kept;
    }

    // Makes sure n segments are free for the queues, making them on the calling thread.
    static void keepSpare(size_t n) { SocketMemory::keepFree(kSegmentBytes, n); }

private:
    // A block of kSegmentBytes: the link, then the values.
    struct Segment {
        Segment* next;
        T* items() { return reinterpret_cast<T*>(reinterpret_cast<char*>(this) + kItemsAt); }
    };
    static constexpr size_t kItemsAt = (sizeof(Segment*) + alignof(T) - 1) / alignof(T) * alignof(T);
    static constexpr size_t kPerSegment = (kSegmentBytes - kItemsAt) / sizeof(T);

    void addSegment() {
        Segment* s = new (SocketMemory::take(kSegmentBytes)) Segment{nullptr};
        if (m_tail) m_tail->next = s;
        else m_head = s;
        m_tail = s;
        m_tailAt = 0;
    }
    static void giveSegment(Segment* s) { SocketMemory::give(s, kSegmentBytes); }
    // The last value went: the one segment left is given back too.
    void reset() {
        giveSegment(m_head);
        m_head = m_tail = nullptr;
        m_headAt = m_tailAt = 0;
    }

    Segment* m_head = nullptr;
    Segment* m_tail = nullptr;
    size_t m_headAt = 0;  // the front's index in m_head
    size_t m_tailAt = 0;  // the next free index in m_tail
    size_t m_size = 0;
};
