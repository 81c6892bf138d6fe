// The scissor test as drawing code sets it: recorded, so clipping can be checked headless.
#pragma once

#include <string>
#include <vector>

#include "engine/Geometry.h"

namespace engine {

// One process-wide scissor state (there is one drawing surface); rectangles are world space in design
// points. Two ways to drive it, which nest:
// - enable(), setRect(), disable(): the raw test, as the clipping windows set it;
// - push(rect) / pop(): a clipping node's scope; the pushed rectangle is cut to the one in force
//   (when the test is on) and pop() puts back the whole state from before the push.
// Every call is kept in order (the last 256) for tests. Main thread only.
class ScissorState {
public:
    enum class CallKind { Enable, Rect, Disable, Push, Pop };
    struct Call {
        CallKind kind;
        Rect rect;  // Rect: as set; Push: the rectangle in force after it
    };

    static void enable();
    static void disable();
    static void setRect(float x, float y, float width, float height);
    static void setRect(const Rect& rect) { setRect(rect.origin.x, rect.origin.y, rect.size.width, rect.size.height); }

    static void push(const Rect& rect);
    // A pop without a push is logged and ignored.
    static void pop();
    static int depth();
    // Pushes since the last reset.
    static int pushCount();

    static bool isEnabled();
    // The last rectangle set or pushed (kept while disabled, as the real test keeps it).
    static Rect getRect();
    // The rectangle in force: getRect() while enabled, else the zero rectangle.
    static Rect current();

    static std::vector<Call> calls();
    // "enable rect(x,y,w,h) push(x,y,w,h) pop disable ...", the calls since the last reset.
    static std::string transcript();
    // Disabled, empty rectangle, no pushes and no calls.
    static void reset();
};

}  // namespace engine
