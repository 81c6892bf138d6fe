/*
 * Keeps one process-wide stack of clip rectangles, each already cut to the one below it, so the
 * top alone is the clip in force and pop has nothing to recompute. Pushes and pops must pair up,
 * and reset drops the stack along with the log and the push count.
 */
#include "engine/ScissorState.h"

#include <algorithm>
#include <deque>
#include <vector>

#include "engine/Log.h"

namespace engine {

namespace {
struct State {
    std::vector<Rect> stack;
    std::deque<std::string> calls;
    int pushes = 0;
};
State& state() {
    static State s;
    return s;
}
constexpr size_t kMaxCalls = 64;

void note(std::string call) {
    State& s = state();
    if (s.calls.size() == kMaxCalls) s.calls.pop_front();
    s.calls.push_back(std::move(call));
}

Rect intersect(const Rect& a, const Rect& b) {
    float minX = std::max(a.getMinX(), b.getMinX());
    float minY = std::max(a.getMinY(), b.getMinY());
    float maxX = std::min(a.getMaxX(), b.getMaxX());
    float maxY = std::min(a.getMaxY(), b.getMaxY());
    // (0,0,100,100) with (50,50,100,100) gives (50,50,50,50). Rectangles that do not meet get a
    // size of 0 instead of a negative one.
    return Rect(minX, minY, std::max(0.0f, maxX - minX), std::max(0.0f, maxY - minY));
}
}  // namespace

void ScissorState::push(const Rect& rect) {
    State& s = state();
    Rect r = s.stack.empty() ? rect : intersect(s.stack.back(), rect);
    // Pushed even when nothing is left of it, so that the matching pop removes this entry and not
    // an outer one.
    s.stack.push_back(r);
    ++s.pushes;
    note(formatString("push(%g,%g,%g,%g)", r.origin.x, r.origin.y, r.size.width, r.size.height));
}

void ScissorState::pop() {
    State& s = state();
    if (s.stack.empty()) {
        log("ScissorState: pop without a push");
        return;
    }
    s.stack.pop_back();
    note("pop");
}

bool ScissorState::isEnabled() { return !state().stack.empty(); }

// Rect::ZERO here means no clipping; isEnabled tells that apart from a clip that has shrunk to
// nothing.
Rect ScissorState::current() { return state().stack.empty() ? Rect::ZERO : state().stack.back(); }

int ScissorState::depth() { return static_cast<int>(state().stack.size()); }

int ScissorState::pushCount() { return state().pushes; }

std::string ScissorState::transcript() {
    std::string out;
    for (const auto& c : state().calls) {
        if (!out.empty()) out += ' ';
        out += c;
    }
    return out;
}

void ScissorState::reset() { state() = State(); }

}  // namespace engine
