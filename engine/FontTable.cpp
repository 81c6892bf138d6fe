/*
 * Looks a font name up by linear search in a fixed table. The name decides just the weight, as the
 * family is the same for a hit and a miss.
 */
#include "engine/FontTable.h"

namespace engine {

namespace {

struct Entry {
    const char* name;
    bool bold;
};

// The names the phone's fonts went by in layouts and code.
constexpr Entry kTable[] = {
    {"Arial", false},
    {"ArialMT", false},
    {"Arial-BoldMT", true},
    {"Arial Bold", true},
    {"Helvetica", false},
    {"Helvetica-Bold", true},
    {"Marker Felt", false},
    {"Thonburi", false},
    {"STHeitiSC-Medium", false},
    {"STHeitiSC-Light", false},
    {"Heiti SC", false},
    {"Microsoft YaHei", false},
    {"SimHei", false},
    {"FZCuYuan-M03S", false},
    {"DroidSansFallback", false},
};

}  // namespace

FontTable::Face FontTable::faceFor(const std::string& fontName) {
    for (const Entry& e : kTable)
        if (fontName == e.name) return Face{kFamily, e.bold};
    // Matching is exact and case-sensitive: "Arial Bold" gives bold, "arial bold" ends here as
    // regular.
    return Face{kFamily, false};
}

}  // namespace engine
