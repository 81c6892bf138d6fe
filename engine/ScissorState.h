// The scissor test as drawing code sets it: recorded, so clipping can be checked headless.
#pragma once

#include <string>
#include <vector>

#include "engine/Geometry.h"

namespace engine {

// One process-wide scissor state (there is one drawing surface). Rectangles are world space in
// design points, as the clipping nodes compute them; every call is also kept in order (the last
// 256) for tests. Main thread only.
class ScissorState {
public:
    enum class CallKind { Enable, Rect, Disable };
    struct Call {
        CallKind kind;
        Rect rect;  // for CallKind::Rect
    };

    static void enable();
    static void disable();
    static void setRect(float x, float y, float width, float height);
    static void setRect(const Rect& rect) { setRect(rect.origin.x, rect.origin.y, rect.size.width, rect.size.height); }

    static bool isEnabled();
    // The last rectangle set (kept while disabled, as the real test keeps it).
    static Rect getRect();

    static std::vector<Call> calls();
    // "enable rect(x,y,w,h) disable ...", the calls since the last reset.
    static std::string transcript();
    // Disabled, empty rectangle, no calls.
    static void reset();
};

}  // namespace engine
