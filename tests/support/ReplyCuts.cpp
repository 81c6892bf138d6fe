/*
 * Replays one reply cut at each possible length and reports every field whose value does not fit
 * the cut.
 */
#include "support/ReplyCuts.h"

namespace testsupport {

namespace {

// The wire bytes of one field alone (a frame's bytes after its 5-byte head).
std::vector<uint8_t> fieldBytes(const CutField& f) {
    // The frame's number does not matter, because the head is dropped below.
    WireFrame frame(0);
    f.write(frame);
    std::vector<uint8_t> all = frame.bytes();
    return std::vector<uint8_t>(all.begin() + 5, all.end());
}

}  // namespace

SerBuffer bufferOf(const std::vector<uint8_t>& bytes) {
    SerBuffer b;
    for (uint8_t v : bytes) b.WriteUINT8(v);
    return b;
}

std::string checkReplyCuts(const ReplyCutCase& c) {
    std::vector<uint8_t> body;
    std::vector<size_t> ends;  // where each field ends in the body
    for (const CutField& f : c.fields) {
        std::vector<uint8_t> bytes = fieldBytes(f);
        body.insert(body.end(), bytes.begin(), bytes.end());
        ends.push_back(body.size());
    }
    std::string report;
    for (size_t cut = 0; cut <= body.size(); ++cut) {
        // Old values are restored before each cut, or values from the previous delivery would hide
        // a field that was not written. Passive fields have no setter.
        for (const CutField& f : c.fields)
            if (f.setOld) f.setOld();
        c.deliver(std::vector<uint8_t>(body.begin(), body.begin() + static_cast<std::ptrdiff_t>(cut)));
        for (size_t i = 0; i < c.fields.size(); ++i) {
            const CutField& f = c.fields[i];
            // For fields of 1, 4 and 2 bytes the ends are 1, 5 and 7: a cut at 5 expects the first
            // two new and the third old.
            const std::string& expected = ends[i] <= cut ? f.newValue : f.oldValue;
            std::string got = f.value();
            if (got != expected)
                report += c.name + " cut at " + std::to_string(cut) + " of " + std::to_string(body.size()) + ": " +
                          f.name + " is " + got + ", expected " + expected + "\n";
        }
    }
    return report;
}

}  // namespace testsupport
