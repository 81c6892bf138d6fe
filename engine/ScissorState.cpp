#include "engine/ScissorState.h"

#include <deque>

#include "engine/Log.h"

namespace engine {

namespace {

constexpr size_t kMaxCalls = 256;

struct State {
    bool enabled = false;
    Rect rect;
    std::deque<ScissorState::Call> calls;

    void note(ScissorState::CallKind kind, const Rect& r) {
        if (calls.size() >= kMaxCalls) calls.pop_front();
        calls.push_back({kind, r});
    }
};

State& state() {
    static State s;
    return s;
}

}  // namespace

void ScissorState::enable() {
    state().enabled = true;
    state().note(CallKind::Enable, Rect());
}

void ScissorState::disable() {
    state().enabled = false;
    state().note(CallKind::Disable, Rect());
}

void ScissorState::setRect(float x, float y, float width, float height) {
    state().rect = Rect(x, y, width, height);
    state().note(CallKind::Rect, state().rect);
}

bool ScissorState::isEnabled() { return state().enabled; }

Rect ScissorState::getRect() { return state().rect; }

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
            case CallKind::Rect:
                out += formatString("rect(%g,%g,%g,%g)", c.rect.origin.x, c.rect.origin.y, c.rect.size.width,
                                    c.rect.size.height);
                break;
        }
    }
    return out;
}

void ScissorState::reset() {
    state() = State();
}

}  // namespace engine
