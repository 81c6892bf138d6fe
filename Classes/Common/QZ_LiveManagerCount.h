// The process-wide count of live data managers that the loading layer creates and tears down.
#pragma once

#include <cstdint>

// Every manager of the loading's first teardown group holds one Token: its construction raises
// the count and its destruction lowers it, wherever the manager is made (a screen may make one
// before the loading does). So the count is exactly the number of those managers alive, a
// teardown that destroyed them all leaves 0, and the 16-bit value never wraps. Main thread only.
class QZ_LiveManagerCount {
public:
    class Token {
    public:
        Token() { QZ_LiveManagerCount::raise(); }
        ~Token() { QZ_LiveManagerCount::lower(); }
        Token(const Token&) = delete;
        Token& operator=(const Token&) = delete;
    };

    static uint16_t get() { return s_count; }

private:
    static void raise();
    static void lower();
    inline static uint16_t s_count = 0;
};
