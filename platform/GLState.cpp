#include "platform/GLState.h"

#include <deque>
#include <mutex>

#include "engine/DrawPrimitives.h"

namespace platform {

namespace {

struct Recorder {
    std::mutex mutex;
    GLState::Counters counters;
    std::deque<const char*> calls;

    void note(int GLState::Counters::*counter, const char* name) {
        std::lock_guard<std::mutex> lock(mutex);
        ++(counters.*counter);
        if (calls.size() >= 64) calls.pop_front();
        calls.push_back(name);
    }
};

Recorder& recorder() {
    static Recorder r;
    return r;
}

}  // namespace

// Counted, and the engine's drawing state (colour, line width, point size) back to its defaults.
void GLState::reinitDrawingPrimitives() {
    recorder().note(&Counters::drawingPrimitivesReinits, "reinitDrawingPrimitives");
    engine::DrawPrimitives::restoreDefaults();
}

void GLState::invalidateStateCache() { recorder().note(&Counters::stateCacheInvalidations, "invalidateStateCache"); }

void GLState::reloadDefaultShaders() { recorder().note(&Counters::shaderReloads, "reloadDefaultShaders"); }

void GLState::reloadAllTextures() { recorder().note(&Counters::textureReloads, "reloadAllTextures"); }

void GLState::restoreDefaultSettings() {
    recorder().note(&Counters::defaultSettingsRestores, "restoreDefaultSettings");
}

GLState::Counters GLState::counters() {
    std::lock_guard<std::mutex> lock(recorder().mutex);
    return recorder().counters;
}

std::string GLState::transcript() {
    std::lock_guard<std::mutex> lock(recorder().mutex);
    std::string out;
    for (const char* c : recorder().calls) {
        if (!out.empty()) out += ' ';
        out += c;
    }
    return out;
}

void GLState::resetCounters() {
    std::lock_guard<std::mutex> lock(recorder().mutex);
    recorder().counters = Counters();
    recorder().calls.clear();
}

}  // namespace platform
