// The scissor test of the stand-in renderer, kept as state: clipping nodes push and pop rectangles.
#pragma once

#include <string>

#include "engine/Geometry.h"

namespace engine {

// Nothing is drawn headless, so clipping is a stack of world rectangles (design points): a pushed
// rectangle is cut to the one in force, and popping restores it. Tests read the current state and a
// transcript of the calls.
class ScissorState {
public:
    // Enables the test with rect intersected with the rectangle in force (if any).
    static void push(const Rect& rect);
    static void pop();
    static bool isEnabled();
    static Rect current();
    static int depth();
    // Number of pushes since the last reset.
    static int pushCount();
    // "push(x,y,w,h) pop ..." since the last reset (the last 64 calls).
    static std::string transcript();
    static void reset();
};

}  // namespace engine
