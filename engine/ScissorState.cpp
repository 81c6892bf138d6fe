#include "engine/ScissorState.h"

#include <algorithm>
#include <deque>

#include "engine/Log.h"

namespace engine {

namespace {

constexpr size_t kMaxCalls = 256;

struct Saved {
    bool enabled;
    Rect rect;
};

struct State {
    bool enabled = false;
    Rect rect;
    std::vector<Saved> stack;
    int pushes = 0;
    std::deque<ScissorState::Call> calls;

    void note(ScissorState::CallKind kind, const Rect& r = Rect()) {
        if (calls.size() >= kMaxCalls) calls.pop_front();
        calls.push_back({kind, r});
    }
};

State& state() {
    static State s;
    return s;
}

Rect intersect(const Rect& a, const Rect& b) {
    float minX = std::max(a.getMinX(), b.getMinX());
    float minY = std::max(a.getMinY(), b.getMinY());
    float maxX = std::min(a.getMaxX(), b.getMaxX());
    float maxY = std::min(a.getMaxY(), b.getMaxY());
    return Rect(minX, minY, std::max(0.0f, maxX - minX), std::max(0.0f, maxY - minY));
}

std::string rectText(const char* name, const Rect& r) {
    return formatString("%s(%g,%g,%g,%g)", name, r.origin.x, r.origin.y, r.size.width, r.size.height);
}

}  // namespace

void ScissorState::enable() {
    state().enabled = true;
    state().note(CallKind::Enable);
}

void ScissorState::disable() {
    state().enabled = false;
    state().note(CallKind::Disable);
}

void ScissorState::setRect(float x, float y, float width, float height) {
    state().rect = Rect(x, y, width, height);
    state().note(CallKind::Rect, state().rect);
}

void ScissorState::push(const Rect& rect) {
    State& s = state();
    s.stack.push_back({s.enabled, s.rect});
    s.rect = s.enabled ? intersect(s.rect, rect) : rect;
    s.enabled = true;
    ++s.pushes;
    s.note(CallKind::Push, s.rect);
}

void ScissorState::pop() {
    State& s = state();
    if (s.stack.empty()) {
        log("ScissorState: pop without a push");
        return;
    }
    s.enabled = s.stack.back().enabled;
    s.rect = s.stack.back().rect;
    s.stack.pop_back();
    s.note(CallKind::Pop);
}

int ScissorState::depth() { return static_cast<int>(state().stack.size()); }

int ScissorState::pushCount() { return state().pushes; }

bool ScissorState::isEnabled() { return state().enabled; }

Rect ScissorState::getRect() { return state().rect; }

Rect ScissorState::current() { return state().enabled ? state().rect : Rect::ZERO; }

std::vector<ScissorState::Call> ScissorState::calls() {
    return std::vector<Call>(state().calls.begin(), state().calls.end());
}

std::string ScissorState::transcript() {
    std::string out;
    for (const Call& c : state().calls) {
        if (!out.empty()) out += ' ';
        switch (c.kind) {
            case CallKind::Enable: out += "enable"; break;
            case CallKind::Disable: out += "disable"; break;
            case CallKind::Rect: out += rectText("rect", c.rect); break;
            case CallKind::Push: out += rectText("push", c.rect); break;
            case CallKind::Pop: out += "pop"; break;
        }
    }
    return out;
}

void ScissorState::reset() { state() = State(); }

}  // namespace engine
