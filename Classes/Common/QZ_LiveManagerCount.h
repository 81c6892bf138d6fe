// The process-wide count of live data managers that the loading layer creates and tears down.
#pragma once

#include <cstdint>
#include <functional>

// Every manager of the loading's first teardown group holds one Token: its construction raises
// the count and its destruction lowers it, wherever the manager is made (a screen may make one
// before the loading does). So the count is exactly the number of those managers alive, a
// teardown that destroyed them all leaves 0, and the 16-bit value never wraps. Main thread only.
class QZ_LiveManagerCount {
public:
    // Held by a manager under its class name, which the observer is told.
    class Token {
    public:
        explicit Token(const char* name) : m_name(name) { QZ_LiveManagerCount::raise(m_name); }
        ~Token() { QZ_LiveManagerCount::lower(m_name); }
        Token(const Token&) = delete;
        Token& operator=(const Token&) = delete;

    private:
        const char* m_name;
    };

    // Told of each counted manager made (true) or destroyed (false), in order; none by default.
    using Observer = std::function<void(const char* name, bool made)>;

    static uint16_t get() { return s_count; }
    static void setObserver(Observer observer) { s_observer = std::move(observer); }

private:
    static void raise(const char* name);
    static void lower(const char* name);
    inline static uint16_t s_count = 0;
    inline static Observer s_observer;
};
