/*
 * Keeps one process-wide list of text lines that is appended to only while the switch is on, and
 * reads it back whole or joined.
 */
#include "engine/DrawRecorder.h"

namespace engine {

namespace {
std::vector<std::string>& store() {
    static std::vector<std::string> lines;
    return lines;
}
// A recorder left on by mistake must not grow without bound.
constexpr size_t kMaxLines = 100000;
}  // namespace

bool DrawRecorder::s_enabled = false;

void DrawRecorder::setEnabled(bool enabled) { s_enabled = enabled; }

void DrawRecorder::record(std::string line) {
    // At the limit new lines are dropped and the older ones kept; switching off leaves the
    // recorded lines until clear().
    if (!s_enabled || store().size() >= kMaxLines) return;
    store().push_back(std::move(line));
}

const std::vector<std::string>& DrawRecorder::lines() { return store(); }

std::string DrawRecorder::transcript() {
    std::string out;
    for (const auto& l : store()) {
        if (!out.empty()) out += '\n';
        out += l;
    }
    return out;
}

void DrawRecorder::clear() { store().clear(); }

}  // namespace engine
